// Rows of troop slots: the squads of an army, a fleet or a garrison drawn with the pictures of the age,
// the owner's uniform colour and their ranks, in the region panel (with the hire slot of an army) and
// on the two sides of the attack dialog (with the country cards and the defender's wall).
#include "military/troops.h"
#include "platform/ui.h"
#include "records/game_age.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

namespace {

using Sprites = std::vector<tabula::Sprite>;

// The icon and colour arrays of the three troop types of an age; empty for an age outside the seven.
struct TroopPictures {
    const Sprites* icons[3] = {};
    const Sprites* colours[3] = {};
    tabula::Sprite headers[3] = {};  // the type icons of the headers
};

TroopPictures pictures_of_age(const GamePlayScr& h, std::string_view year) {
    const GameAge* age = game_age(year);
    if (!age) return {};
    switch (age->family) {
        case AgeFamily::Y2021:
            return {{&h.G_2021_Infantry_All_icos, &h.G_2021_Artillery_All_icos, &h.G_2021_Tank_All_icos},
                    {&h.G_2021_Infantry_All_colors, &h.G_2021_Artillery_All_colors, &h.G_2021_Tank_All_colors},
                    {h.G_2021_TroopType_1_ico, h.G_2021_TroopType_2_ico, h.G_2021_TroopType_3_ico}};
        case AgeFamily::Y1945:
            return {{&h.G_1945_Infantry_All_icos, &h.G_1945_Artillery_All_icos, &h.G_1945_Tank_All_icos},
                    {&h.G_1945_Infantry_All_colors, &h.G_1945_Artillery_All_colors, &h.G_1945_Tank_All_colors},
                    {h.G_1945_TroopType_1_ico, h.G_1945_TroopType_2_ico, h.G_1945_TroopType_3_ico}};
        case AgeFamily::Y1914:
            return {{&h.G_1914_Infantry_All_icos, &h.G_1914_Artillery_All_icos, &h.G_1914_Tank_All_icos},
                    {&h.G_1914_Infantry_All_colors, &h.G_1914_Artillery_All_colors, &h.G_1914_Tank_All_colors},
                    {h.G_1914_TroopType_1_ico, h.G_1914_TroopType_2_ico, h.G_1914_TroopType_3_ico}};
        case AgeFamily::Y1800:
            return {{&h.G_1800_Infantry_All_icos, &h.G_1800_Cavalry_All_icos, &h.G_1800_Artillery_All_icos},
                    {&h.G_1800_Infantry_All_colors, &h.G_1800_Cavalry_All_colors, &h.G_1800_Artillery_All_colors},
                    {h.G_1800_TroopType_1_ico, h.G_1800_TroopType_2_ico, h.G_1800_TroopType_3_ico}};
        case AgeFamily::Y400:
            return {{&h.G_400_Infantry_All_icos, &h.G_400_Cavalry_All_icos, &h.G_400_Trebuchet_All_icos},
                    {&h.G_400_Infantry_All_colors, &h.G_400_Cavalry_All_colors, &h.G_400_Trebuchet_All_colors},
                    {h.G_400_TroopType_1_ico, h.G_400_TroopType_2_ico, h.G_400_TroopType_3_ico}};
        case AgeFamily::Ym200:
            return {{&h.G_m200_Infantry_All_icos, &h.G_m200_Cavalry_All_icos, &h.G_m200_Trebuchet_All_icos},
                    {&h.G_m200_Infantry_All_colors, &h.G_m200_Cavalry_All_colors, &h.G_m200_Trebuchet_All_colors},
                    {h.G_m200_TroopType_1_ico, h.G_m200_TroopType_2_ico, h.G_m200_TroopType_3_ico}};
    }
    return {};
}

std::size_t length(const Sprites* s) { return s ? s->size() : 0; }

template <class T>
T* entry(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

void show(tabula::Image* image, bool on) {
    if (image) image->node()->set_active(on);
}

int filled(const tabula::StrArray& slots) {
    int n = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) n += slots[i] != tabula::kNull ? 1 : 0;
    return n;
}

// One row of troop slots: the slot objects with their troop pictures, colour overlays and rank images.
struct Row {
    const std::vector<tabula::Node*>& slots;
    const std::vector<tabula::Image*>& troops;
    const std::vector<tabula::Image*>& colours;
    const std::vector<tabula::Image*>& ranks;
};

TroopPictures pictures_of_game(const GamePlayScr& h) { return pictures_of_age(h, h.MyData ? h.MyData->Game_GameAge.view() : std::string_view{}); }

// The squads of a row: each filled slot shown with the picture of the first tier that matches,
// searched within the icon arrays, in the owner's uniform colour; then the ranks (null for a garrison).
void draw_squads(const GamePlayScr& h, const Row& row, const tabula::StrArray& slots, const std::vector<int>* ranks, int owner) {
    const std::size_t n = row.slots.size();
    const TroopPictures pictures = pictures_of_game(h);
    const tabula::Color* uniform =
        owner >= 0 && static_cast<std::size_t>(owner) < h.Ctrs_UniformColors.size() ? &h.Ctrs_UniformColors[static_cast<std::size_t>(owner)] : nullptr;
    for (std::size_t i = 0; i < n && i < slots.size(); ++i) {
        const tabula::Str key = slots[i];
        if (key == tabula::kNull) continue;
        hub_objects::show(row.slots[i], true);
        tabula::Image* troop = entry(row.troops, i);
        tabula::Image* colour = entry(row.colours, i);
        show(troop, true);
        show(colour, true);
        if (colour && uniform) colour->color = *uniform;
        bool found = false;
        for (std::size_t r = 0; r < n && !found; ++r)
            for (std::size_t t = 0; t < 3 && !found; ++t) {
                if (r >= length(pictures.icons[t]) || key.view() != "TroopType_" + std::to_string(t + 1) + "_" + std::to_string(r)) continue;
                found = true;
                if (troop) troop->sprite = (*pictures.icons[t])[r];
                if (colour && r < length(pictures.colours[t])) colour->sprite = (*pictures.colours[t])[r];
            }
    }
    if (ranks && h.G_Troops_Rangs_icons)
        for (std::size_t j = 0; j < n && j < ranks->size(); ++j) {
            const int v = (*ranks)[j];
            if (v < 0 || static_cast<std::size_t>(v) >= h.G_Troops_Rangs_icons->size()) continue;
            // Rank 0 has no picture: an image without one would draw as a plain square.
            if (tabula::Image* rank = entry(row.ranks, j)) {
                rank->sprite = (*h.G_Troops_Rangs_icons)[static_cast<std::size_t>(v)];
                show(rank, !rank->sprite.none());
            }
        }
}

// The unit a side of the attack dialog shows, with its counts by troop type.
struct Shown {
    const tabula::StrArray* slots = nullptr;
    const std::vector<int>* ranks = nullptr;
    int counts[3] = {};
};

Shown army_of(const RegScr& r) {
    return {&r.Army_Mydata->Army_TroopSlots, &r.Army_Mydata->Army_TroopRangs, {r.Army_TroopType_1_Amt, r.Army_TroopType_2_Amt, r.Army_TroopType_3_Amt}};
}
Shown garrison_of(const RegScr& r) {
    return {&r.MyData->Reg_GarrisonSlots, nullptr, {r.Reg_Garrison_TroopType_1_Amt, r.Reg_Garrison_TroopType_2_Amt, r.Reg_Garrison_TroopType_3_Amt}};
}
Shown fleet_of(const SeaScr& s) {
    return {&s.Army_Mydata->Army_TroopSlots, &s.Army_Mydata->Army_TroopRangs, {s.Army_TroopType_1_Amt, s.Army_TroopType_2_Amt, s.Army_TroopType_3_Amt}};
}

}  // namespace

void RegionPanelHub::TroopSlots_DoShowTroops_InUI(tabula::Str _Panel, tabula::Str _Kind, tabula::Str _Side, int _ID, int _Owner) {
    GamePlayScr& h = hub();
    if (_Panel == "AttackPanel") {
        h.ATK_P_DoShowSide(_Side, _ID, _Owner);
        return;
    }
    if (_Panel != "ChoicePanel") return;
    const std::size_t n = CH_P_TroopSlots_GOB.size();
    for (std::size_t i = 0; i < n; ++i) {
        hub_objects::show(CH_P_TroopSlots_GOB[i], false);
        if (tabula::Outline* o = entry(CH_P_TroopSlots_OutLines, i)) o->enabled = false;
        hub_objects::show(entry(CH_P_TroopSlots_Hire_Icons, i), false);
        show(entry(CH_P_TroopSlots_Troop_Icons, i), false);
        show(entry(CH_P_TroopSlots_Colors, i), false);
        show(entry(CH_P_TroopSlots_Rangs, i), false);
    }

    // The unit's slots and ranks, and its counts by troop type.
    Shown unit;
    if (_Kind == kinds::kArmy || _Kind == kinds::kGarrison) {
        const RegScr* r = hub_objects::region(h, _ID);
        if (!r) return;
        unit = _Kind == kinds::kArmy ? army_of(*r) : garrison_of(*r);
    } else if (_Kind == kinds::kShip) {
        const SeaScr* s = hub_objects::sea(h, _ID);
        if (!s) return;
        unit = fleet_of(*s);
    } else {
        return;
    }
    for (std::size_t t = 0; t < 3; ++t)
        if (tabula::Text* c = entry(CH_P_Troops_3_Slots_Title_Txt, t)) c->text = std::to_string(unit.counts[t]);

    // The hire slot: the first empty place of an army the player may hire into; a fleet's is hidden
    // with its slot (squads are hired onto a fleet elsewhere).
    const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    const bool arcade_2 = h.ARC_P_Marks_Bools.size() > 2 && h.ARC_P_Marks_Bools[2];
    if (_Kind == kinds::kArmy && (_Owner == current || arcade_2)) {
        const RegScr* selected = hub_objects::region(h, h.WhatWasSelected_ID);
        const std::size_t k = selected ? static_cast<std::size_t>(filled(selected->Army_Mydata->Army_TroopSlots)) : n;
        if (k < n) {
            hub_objects::show(CH_P_TroopSlots_GOB[k], true);
            hub_objects::show(entry(CH_P_TroopSlots_Hire_Icons, k), true);
        }
    } else if (_Kind == kinds::kShip) {
        const SeaScr* selected = hub_objects::sea(h, h.WhatWasSelected_ID);
        const std::size_t k = selected ? static_cast<std::size_t>(filled(selected->Army_Mydata->Army_TroopSlots)) : n;
        if (k < n) {
            hub_objects::show(CH_P_TroopSlots_GOB[k], false);
            hub_objects::show(entry(CH_P_TroopSlots_Hire_Icons, k), true);
        }
    }
    draw_squads(h, {CH_P_TroopSlots_GOB, CH_P_TroopSlots_Troop_Icons, CH_P_TroopSlots_Colors, CH_P_TroopSlots_Rangs}, *unit.slots, unit.ranks, _Owner);
}

void MapHudHub::ATK_P_DoShowSide(tabula::Str _Side, int _ID, int _Owner) {
    GamePlayScr& h = hub();
    const bool attacker = _Side == "Attacker";
    if (!attacker && _Side != "Defender") return;
    const Row row = attacker ? Row{ATK_P_AS_TroopSlots_GOB, ATK_P_AS_TroopSlots_Troop_Icons, ATK_P_AS_TroopSlots_Colors, ATK_P_AS_TroopSlots_Rangs}
                             : Row{ATK_P_DS_TroopSlots_GOB, ATK_P_DS_TroopSlots_Troop_Icons, ATK_P_DS_TroopSlots_Colors, ATK_P_DS_TroopSlots_Rangs};
    const std::vector<tabula::Node*>& lost = attacker ? ATK_P_AS_TroopSlots_Lost : ATK_P_DS_TroopSlots_Lost;
    for (std::size_t i = 0; i < row.slots.size(); ++i) {
        hub_objects::show(row.slots[i], false);
        show(entry(row.ranks, i), false);
        hub_objects::show(entry(lost, i), false);
    }

    // The attacker is the moving unit; the defender what the move attacks.
    Shown unit;
    const RegScr* r = hub_objects::region(h, _ID);
    const SeaScr* s = hub_objects::sea(h, _ID);
    const tabula::Str what = attacker ? kinds::place_of(WhatWasSelectedLast_Previous) : ArmyMoving_WhaTIsAttacked;
    if ((what == kinds::kRegion || what == kinds::kArmy) && r) unit = army_of(*r);
    else if (what == kinds::kGarrison && r) unit = garrison_of(*r);
    else if ((what == kinds::kSea || what == kinds::kShip) && s) unit = fleet_of(*s);
    else return;
    if (attacker) ATK_P_AS_Owner = _Owner;

    tabula::Image* circle = attacker ? ATK_P_AS_Circle : ATK_P_DS_Circle;
    if (circle) circle->color = attacker ? h.Col_CountryCircle_Ally_Green : h.Col_CountryCircle_Enemy_Red;
    if (tabula::Image* flag = attacker ? ATK_P_AS_Flag : ATK_P_DS_Flag)
        if (const tabula::WorldSprite* f = hub_objects::at(h.Ctrs_Flags_and_Colors, _Owner)) flag->sprite = f->sprite;
    if (tabula::Text* name = attacker ? ATK_P_AS_Name : ATK_P_DS_Name)
        name->text = _Owner >= 0 && static_cast<std::size_t>(_Owner) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(_Owner)].str() : std::string();
    const TroopPictures pictures = pictures_of_game(h);
    tabula::Image* icons[3] = {attacker ? ATK_P_AS_TroopType_1_Icon : ATK_P_DS_TroopType_1_Icon, attacker ? ATK_P_AS_TroopType_2_Icon : ATK_P_DS_TroopType_2_Icon,
                               attacker ? ATK_P_AS_TroopType_3_Icon : ATK_P_DS_TroopType_3_Icon};
    tabula::Text* counts[3] = {attacker ? ATK_P_AS_TroopType_1_Txt : ATK_P_DS_TroopType_1_Txt, attacker ? ATK_P_AS_TroopType_2_Txt : ATK_P_DS_TroopType_2_Txt,
                               attacker ? ATK_P_AS_TroopType_3_Txt : ATK_P_DS_TroopType_3_Txt};
    tabula::Image* bar_icons[3] = {ATK_P_SuccesSlider_1_Ico, ATK_P_SuccesSlider_2_Ico, ATK_P_SuccesSlider_3_Ico};
    for (std::size_t t = 0; t < 3; ++t) {
        if (icons[t]) icons[t]->sprite = pictures.headers[t];
        if (counts[t]) counts[t]->text = std::to_string(unit.counts[t]);
        if (attacker && bar_icons[t]) bar_icons[t]->sprite = pictures.headers[t];
    }

    if (!attacker) {
        // The wall: in a wall age, for a garrison or an army on the land of a country at war with the
        // attacker (a guest army fights without it).
        const GameAge* age = h.MyData ? game_age(h.MyData->Game_GameAge.view()) : nullptr;
        const bool wall_age = age && !age->modern;
        bool wall = false;
        if (wall_age && r && what == kinds::kGarrison) wall = true;
        if (wall_age && r && what == kinds::kArmy)
            wall = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(ATK_P_AS_Owner, r->MyData->Reg_CurrentOwner) == "war";
        if (ATK_P_DS_TroopType_4_Icon) hub_objects::show(ATK_P_DS_TroopType_4_Icon->node(), wall);
        if (ATK_P_DS_TroopType_4_Txt) {
            hub_objects::show(ATK_P_DS_TroopType_4_Txt->node(), wall);
            if (r && (what == kinds::kArmy || what == kinds::kGarrison)) ATK_P_DS_TroopType_4_Txt->text = std::to_string(r->MyData->Reg_Wall_Lvl);
        }
    }
    draw_squads(h, row, *unit.slots, unit.ranks, _Owner);
}
