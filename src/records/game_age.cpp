// Game_DoSet_Age: an age applied to the running scene.
#include "records/game_age.h"

#include <optional>

#include "diplomacy/country_scr.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using tabula::Sprite;

namespace {

// The pictures of one family that the age puts on the region panel and the markers.
struct FamilyPictures {
    // The sprites are held by value, but the two lists are references into the hub, so a
    // FamilyPictures must not outlive the LooksHub it was made from.
    Sprite troop_type[3];
    const std::vector<Sprite>& infantry_icos;
    const std::vector<Sprite>& infantry_colors;
    Sprite ship;
    Sprite ship_color;
};

// Picks one family's members out of the hub. The last family leaves the switch with a break and is
// returned below it, so that each path through the function ends in a return.
FamilyPictures pictures_of(const LooksHub& h, AgeFamily f) {
    switch (f) {
        case AgeFamily::Y2021:
            return {{h.G_2021_TroopType_1_ico, h.G_2021_TroopType_2_ico, h.G_2021_TroopType_3_ico},
                    h.G_2021_Infantry_All_icos, h.G_2021_Infantry_All_colors, h.G_2021_Ship_All_ico, h.G_2021_Ship_All_color};
        case AgeFamily::Y1945:
            return {{h.G_1945_TroopType_1_ico, h.G_1945_TroopType_2_ico, h.G_1945_TroopType_3_ico},
                    h.G_1945_Infantry_All_icos, h.G_1945_Infantry_All_colors, h.G_1945_Ship_All_ico, h.G_1945_Ship_All_color};
        case AgeFamily::Y1914:
            return {{h.G_1914_TroopType_1_ico, h.G_1914_TroopType_2_ico, h.G_1914_TroopType_3_ico},
                    h.G_1914_Infantry_All_icos, h.G_1914_Infantry_All_colors, h.G_1914_Ship_All_ico, h.G_1914_Ship_All_color};
        case AgeFamily::Y1800:
            return {{h.G_1800_TroopType_1_ico, h.G_1800_TroopType_2_ico, h.G_1800_TroopType_3_ico},
                    h.G_1800_Infantry_All_icos, h.G_1800_Infantry_All_colors, h.G_1800_Ship_All_ico, h.G_1800_Ship_All_color};
        case AgeFamily::Y400:
            return {{h.G_400_TroopType_1_ico, h.G_400_TroopType_2_ico, h.G_400_TroopType_3_ico},
                    h.G_400_Infantry_All_icos, h.G_400_Infantry_All_colors, h.G_400_Ship_All_ico, h.G_400_Ship_All_color};
        case AgeFamily::Ym200:
            break;
    }
    return {{h.G_m200_TroopType_1_ico, h.G_m200_TroopType_2_ico, h.G_m200_TroopType_3_ico},
            h.G_m200_Infantry_All_icos, h.G_m200_Infantry_All_colors, h.G_m200_Ship_All_ico, h.G_m200_Ship_All_color};
}

// Element i of a table, when the table reaches that far (the preparation sizes them).
void put(std::vector<int>& table, std::size_t i, int value) {
    // A shorter table does not grow and the value is dropped: a wall price table of two entries
    // takes entry 1 and ignores 2 and 3. Tables therefore need their size before the age is
    // applied.
    if (i < table.size()) table[i] = value;
}
void put(tabula::StrArray& flags, std::size_t i, tabula::Str value) {
    if (i < flags.size()) flags[i] = value;
}

// A null target is skipped, so a marker or slot without this picture does not stop the loops that
// call it.
void set_sprite(tabula::Image* image, Sprite s) {
    if (image) image->sprite = s;
}
void set_sprite(tabula::WorldSprite* r, Sprite s) {
    if (r) r->sprite = s;
}

}  // namespace

// Applies everything that follows from the age, in one pass over the hub. A string that is none of
// the seven ages is still stored; it counts as not modern, lights no mark and leaves the pictures
// and the recruit prices of types 2 and 3 as they were. The other tables are written whatever the
// age. A second call also resets the technology flags, so buttons opened or blocked in between
// lose that state.
void RecordsHub::Game_DoSet_Age(tabula::Str _WhatAGE) {
    GamePlayScr& h = hub();
    // Null for an unknown year, which is why later uses test it. "1700" gives mark 4, the Y1800
    // pictures and modern false.
    const GameAge* age = game_age(_WhatAGE.view());

    // The game's age.
    if (h.MyData) h.MyData->Game_GameAge = _WhatAGE;

    // Troop-type emblems of the region panel's troop view and of the hire panel's switches.
    const std::optional<FamilyPictures> pictures =
        age ? std::optional<FamilyPictures>(pictures_of(h, age->family)) : std::nullopt;
    // Both lists take the same three emblems in the same order; a list with fewer than three
    // entries is filled as far as it goes.
    if (pictures)
        for (std::vector<tabula::Image*>* list : {&h.CH_P_Troops_3_Slots_Title_Img, &h.CH_P_HireTroops_Switch_Butts_Icons})
            for (std::size_t t = 0; t < 3 && t < list->size(); ++t) set_sprite((*list)[t], pictures->troop_type[t]);

    // The wall button: hidden in a modern age, with the button beside it in the second place.
    const bool modern = age && age->modern;
    // Set in both directions, so that going from a modern age to an older one brings the button
    // back.
    if (h.CTR_P_Funds_2_UpgradeWall_Butt) h.CTR_P_Funds_2_UpgradeWall_Butt->set_active(!modern);
    // With the wall button shown, the movable button belongs in the first place; with it hidden,
    // in the second.
    tabula::Layout* place = modern ? h.CTR_P_Funds_2_ButtonTransform_2 : h.CTR_P_Funds_2_ButtonTransform_1;
    if (h.CTR_P_Funds_2_MoveableButton && place) {
        // The button and its two places lie under one parent: taking the place's anchoring puts the
        // button where the place is.
        tabula::Layout& button = *h.CTR_P_Funds_2_MoveableButton;
        // The size is not taken over, so the button keeps its own dimensions in either place.
        button.anchor_min = place->anchor_min;
        button.anchor_max = place->anchor_max;
        button.pivot = place->pivot;
        button.offset = place->offset;
    }

    // The age's mark in the arcade panel.
    for (tabula::Image* mark : h.ARC_P_Age_Marks)
        if (mark) mark->node()->set_active(false);
    // The marks were all switched off just above, so at most one is lit here. The bounds test
    // covers a panel with fewer marks than ages.
    if (age && static_cast<std::size_t>(age->mark) < h.ARC_P_Age_Marks.size())
        if (tabula::Image* mark = h.ARC_P_Age_Marks[static_cast<std::size_t>(age->mark)]) mark->node()->set_active(true);

    // The general of every army marker and the picture of every fleet marker.
    if (pictures) {
        // The first picture of the list stands for the general. An empty list gives an empty
        // sprite, which replaces the picture of the age before instead of leaving it on the
        // markers.
        const Sprite general = pictures->infantry_icos.empty() ? Sprite{} : pictures->infantry_icos[0];
        const Sprite general_color = pictures->infantry_colors.empty() ? Sprite{} : pictures->infantry_colors[0];
        // No check is made for an army in the region, so markers without one are given the new
        // picture too.
        for (RegScr* r : h.Regs_Scrs) {
            if (!r) continue;
            set_sprite(r->Army_General_Ico, general);
            set_sprite(r->Army_General_Ico_Color, general_color);
        }
        // Sea markers use the same two field names as regions, but receive the ship pictures.
        for (SeaScr* s : h.Seas_Scrs) {
            if (!s) continue;
            set_sprite(s->Army_General_Ico, pictures->ship);
            set_sprite(s->Army_General_Ico_Color, pictures->ship_color);
        }
    }

    // Technologies: every button of a line blocked, then those in play opened.
    std::size_t line_length = 0;
    // The first country's record gives the length for all seven lines, so the country records must
    // be filled before this call. Without one the length stays 0: nothing is blocked, yet the
    // openings below still run.
    if (!h.Ctrs_Scrs.empty() && h.Ctrs_Scrs[0] && h.Ctrs_Scrs[0]->MyData)
        line_length = h.Ctrs_Scrs[0]->MyData->Ctr_Tech_Army_Line_1.size();
    // Pointers to the hub's own arrays, so that the loops below change the hub and not copies.
    tabula::StrArray* army[3] = {&h.TCK_P_TButts_Army_1_Line_IsBlocked, &h.TCK_P_TButts_Army_2_Line_IsBlocked,
                                 &h.TCK_P_TButts_Army_3_Line_IsBlocked};
    tabula::StrArray* region[4] = {&h.TCK_P_TButts_Region_1_Line_IsBlocked, &h.TCK_P_TButts_Region_2_Line_IsBlocked,
                                   &h.TCK_P_TButts_Region_3_Line_IsBlocked, &h.TCK_P_TButts_Region_4_Line_IsBlocked};
    // Blocking has to come before opening, since the other way round it would close the starting
    // technologies again.
    for (std::size_t i = 0; i < line_length; ++i) {
        for (tabula::StrArray* line : army) put(*line, i, tabula::kYES);
        for (tabula::StrArray* line : region) put(*line, i, tabula::kYES);
    }
    // The openings come to 3 on each army line, 2 on each of the first three region lines and 1 on
    // the fourth: 9 + 6 + 1 = 16 buttons, if the arrays are long enough.
    for (tabula::StrArray* line : army)
        for (std::size_t i = 0; i < 3; ++i) put(*line, i, tabula::kNO);
    for (int l = 0; l < 3; ++l)
        for (std::size_t i = 0; i < 2; ++i) put(*region[l], i, tabula::kNO);
    put(*region[3], 0, tabula::kNO);

    // Balance tables: yields, prices and upkeep; only the recruit prices of troop types 2 and 3
    // depend on the age.
    put(h.Profit_Buildings_1_Types_Gold, 0, 48);
    put(h.Profit_Buildings_1_Types_Gold, 1, 72);
    put(h.Profit_Buildings_2_Types_Food, 0, 12);
    put(h.Profit_Buildings_2_Types_Food, 1, 18);
    put(h.Profit_Buildings_3_Types_Recruits, 0, 50);
    put(h.Profit_Buildings_3_Types_Recruits, 1, 75);
    // Each building kind yields one resource. The other two are set to zero explicitly, so that no
    // earlier value stays in the tables.
    for (std::vector<int>* none : {&h.Profit_Buildings_1_Types_Food, &h.Profit_Buildings_1_Types_Recruits,
                                   &h.Profit_Buildings_2_Types_Gold, &h.Profit_Buildings_2_Types_Recruits,
                                   &h.Profit_Buildings_3_Types_Gold, &h.Profit_Buildings_3_Types_Food}) {
        put(*none, 0, 0);
        put(*none, 1, 0);
    }
    h.Profit_Trade_Gold = 24;
    h.Profit_Trade_Food = 6;
    h.Profit_Technologies_1_Gold = 32;
    h.Profit_Technologies_2_Gold = 64;
    h.Profit_Technologies_1_Food = 8;
    h.Profit_Technologies_2_Food = 16;
    h.Profit_Technologies_1_Recruits = 6;
    h.Profit_Technologies_2_Recruits = 12;
    // The two leading zeros only make the array index equal to the bonus code: code 4 reads the
    // fifth entry, 3. The loop starts at 2 and leaves entries 0 and 1 of the hub's table alone.
    static constexpr int kBonusPrices[12] = {0, 0, 2, 3, 3, 3, 1, 2, 1, 2, 1, 2};  // by bonus code 2..11
    for (std::size_t code = 2; code <= 11; ++code) put(h.Price_Ads_Bonuses, code, kBonusPrices[code]);
    h.Profit_Ads_Bonus_Gold_1 = 1500;
    h.Profit_Ads_Bonus_Gold_2 = 5000;
    h.Profit_Ads_Bonus_Food_1 = 150;
    h.Profit_Ads_Bonus_Food_2 = 500;
    h.Profit_Ads_Bonus_Recruits_1 = 500;
    h.Profit_Ads_Bonus_Recruits_2 = 1500;
    // Region, barrack and garrison prices begin at entry 2, wall and port prices at entry 1; the
    // entries below those are not written here.
    put(h.Price_Up_Region_Lvls, 2, 200);
    put(h.Price_Up_Barrack_Lvls, 2, 200);
    put(h.Price_Up_Barrack_Lvls, 3, 400);
    put(h.Price_Up_Garrison_Lvls, 2, 200);
    put(h.Price_Up_Garrison_Lvls, 3, 400);
    put(h.Price_Up_Wall_Lvls, 1, 100);
    put(h.Price_Up_Wall_Lvls, 2, 200);
    put(h.Price_Up_Wall_Lvls, 3, 400);
    put(h.Price_Up_Port_Lvls, 1, 100);
    h.Price_Army_Gold = 120;
    h.Price_Army_Recruits = 100;
    put(h.Price_Troops_1_Types_Gold, 0, 120);
    put(h.Price_Troops_1_Types_Gold, 1, 160);
    put(h.Price_Troops_1_Types_Gold, 2, 220);
    put(h.Price_Troops_2_Types_Gold, 0, 180);
    put(h.Price_Troops_2_Types_Gold, 1, 220);
    put(h.Price_Troops_3_Types_Gold, 0, 260);
    put(h.Price_Troops_3_Types_Gold, 1, 320);
    // Each hire slot gets the same price within a troop type. For types 1, 2 and 3 that is 100, 16
    // and 8 in "1914", and 100, 50 and 16 in "1700".
    for (std::size_t k = 0; k < h.CH_P_HireTroopsSlots_GOB.size(); ++k) {
        put(h.Price_Troops_1_Types_Recruits, k, kRecruitPriceType1);
        if (age) {
            put(h.Price_Troops_2_Types_Recruits, k, age->modern ? kRecruitPriceType2Modern : kRecruitPriceType2Older);
            put(h.Price_Troops_3_Types_Recruits, k, age->modern ? kRecruitPriceType3Modern : kRecruitPriceType3Older);
        }
    }
    put(h.Price_Buildings_1_Types, 0, 200);
    put(h.Price_Buildings_1_Types, 1, 300);
    put(h.Price_Buildings_2_Types, 0, 200);
    put(h.Price_Buildings_2_Types, 1, 300);
    put(h.Price_Buildings_3_Types, 0, 150);
    put(h.Price_Buildings_3_Types, 1, 250);
    // Type 1 has three entries and types 2 and 3 have two, hence the two loops; the upkeep is 32
    // gold and 8 food throughout.
    for (std::size_t t = 0; t < 3; ++t) {
        put(h.Cost_Troops_1_Types_Gold, t, 32);
        put(h.Cost_Troops_1_Types_Food, t, 8);
    }
    for (std::size_t t = 0; t < 2; ++t) {
        put(h.Cost_Troops_2_Types_Gold, t, 32);
        put(h.Cost_Troops_3_Types_Gold, t, 32);
        put(h.Cost_Troops_2_Types_Food, t, 8);
        put(h.Cost_Troops_3_Types_Food, t, 8);
    }
    h.Cost_100_Recruits_Gold = 16;
    h.Cost_100_Recruits_Food = 4;

    // Every text again: the building and country names follow the age.
    if (h._LanguageScr) h._LanguageScr->ManualStart();
}
