// The troop slots of the region panel: the squads of an army, a fleet or a garrison drawn with the
// pictures of the age, the owner's uniform colour and their ranks, with the hire slot of an army.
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
};

TroopPictures pictures_of_age(const GamePlayScr& h, std::string_view year) {
    const GameAge* age = game_age(year);
    if (!age) return {};
    switch (age->family) {
        case AgeFamily::Y2021:
            return {{&h.G_2021_Infantry_All_icos, &h.G_2021_Artillery_All_icos, &h.G_2021_Tank_All_icos},
                    {&h.G_2021_Infantry_All_colors, &h.G_2021_Artillery_All_colors, &h.G_2021_Tank_All_colors}};
        case AgeFamily::Y1945:
            return {{&h.G_1945_Infantry_All_icos, &h.G_1945_Artillery_All_icos, &h.G_1945_Tank_All_icos},
                    {&h.G_1945_Infantry_All_colors, &h.G_1945_Artillery_All_colors, &h.G_1945_Tank_All_colors}};
        case AgeFamily::Y1914:
            return {{&h.G_1914_Infantry_All_icos, &h.G_1914_Artillery_All_icos, &h.G_1914_Tank_All_icos},
                    {&h.G_1914_Infantry_All_colors, &h.G_1914_Artillery_All_colors, &h.G_1914_Tank_All_colors}};
        case AgeFamily::Y1800:
            return {{&h.G_1800_Infantry_All_icos, &h.G_1800_Cavalry_All_icos, &h.G_1800_Artillery_All_icos},
                    {&h.G_1800_Infantry_All_colors, &h.G_1800_Cavalry_All_colors, &h.G_1800_Artillery_All_colors}};
        case AgeFamily::Y400:
            return {{&h.G_400_Infantry_All_icos, &h.G_400_Cavalry_All_icos, &h.G_400_Trebuchet_All_icos},
                    {&h.G_400_Infantry_All_colors, &h.G_400_Cavalry_All_colors, &h.G_400_Trebuchet_All_colors}};
        case AgeFamily::Ym200:
            return {{&h.G_m200_Infantry_All_icos, &h.G_m200_Cavalry_All_icos, &h.G_m200_Trebuchet_All_icos},
                    {&h.G_m200_Infantry_All_colors, &h.G_m200_Cavalry_All_colors, &h.G_m200_Trebuchet_All_colors}};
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

}  // namespace

void RegionPanelHub::TroopSlots_DoShowTroops_InUI(tabula::Str _Panel, tabula::Str _Kind, tabula::Str, int _ID, int _Owner) {
    GamePlayScr& h = hub();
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
    const tabula::StrArray* slots = nullptr;
    const std::vector<int>* ranks = nullptr;
    int counts[3] = {};
    if (_Kind == kinds::kArmy || _Kind == kinds::kGarrison) {
        const RegScr* r = hub_objects::region(h, _ID);
        if (!r) return;
        if (_Kind == kinds::kArmy) {
            slots = &r->Army_Mydata->Army_TroopSlots;
            ranks = &r->Army_Mydata->Army_TroopRangs;
            counts[0] = r->Army_TroopType_1_Amt, counts[1] = r->Army_TroopType_2_Amt, counts[2] = r->Army_TroopType_3_Amt;
        } else {
            slots = &r->MyData->Reg_GarrisonSlots;
            counts[0] = r->Reg_Garrison_TroopType_1_Amt, counts[1] = r->Reg_Garrison_TroopType_2_Amt;
            counts[2] = r->Reg_Garrison_TroopType_3_Amt;
        }
    } else if (_Kind == kinds::kShip) {
        const SeaScr* s = hub_objects::sea(h, _ID);
        if (!s) return;
        slots = &s->Army_Mydata->Army_TroopSlots;
        ranks = &s->Army_Mydata->Army_TroopRangs;
        counts[0] = s->Army_TroopType_1_Amt, counts[1] = s->Army_TroopType_2_Amt, counts[2] = s->Army_TroopType_3_Amt;
    } else {
        return;
    }
    for (std::size_t t = 0; t < 3; ++t)
        if (tabula::Text* c = entry(CH_P_Troops_3_Slots_Title_Txt, t)) c->text = std::to_string(counts[t]);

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

    // The squads: the picture of the first tier that matches, searched within the icon arrays.
    const TroopPictures pictures = pictures_of_age(h, h.MyData ? h.MyData->Game_GameAge.view() : std::string_view{});
    const tabula::Color* uniform =
        _Owner >= 0 && static_cast<std::size_t>(_Owner) < h.Ctrs_UniformColors.size() ? &h.Ctrs_UniformColors[static_cast<std::size_t>(_Owner)] : nullptr;
    for (std::size_t i = 0; i < n && i < slots->size(); ++i) {
        const tabula::Str key = (*slots)[i];
        if (key == tabula::kNull) continue;
        hub_objects::show(CH_P_TroopSlots_GOB[i], true);
        tabula::Image* troop = entry(CH_P_TroopSlots_Troop_Icons, i);
        tabula::Image* colour = entry(CH_P_TroopSlots_Colors, i);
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
    // Ranks, of armies and fleets only.
    if (ranks && h.G_Troops_Rangs_icons)
        for (std::size_t j = 0; j < n && j < ranks->size(); ++j) {
            const int v = (*ranks)[j];
            if (v < 0 || static_cast<std::size_t>(v) >= h.G_Troops_Rangs_icons->size()) continue;
            // Rank 0 has no picture: an image without one would draw as a plain square.
            if (tabula::Image* rank = entry(CH_P_TroopSlots_Rangs, j)) {
                rank->sprite = (*h.G_Troops_Rangs_icons)[static_cast<std::size_t>(v)];
                show(rank, !rank->sprite.none());
            }
        }
}
