/*
 * Keeps the map objects of regions and seas in step with the game records. When an object is
 * cloned, its scene pointers are passed through the clone map, with the marker's five handled by
 * one template for both classes. The marker's look and its move sign are redrawn from the unit's
 * record by two more shared templates, which the public methods merely call. The neighbour refresh
 * instead writes from the map into the owner's country record, adding to what is already there.
 */
#include "diplomacy/country_scr.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace {

// The army or ship marker and its icons, named alike in both objects.
template <class Scr>
void remap_marker(Scr& s, const tabula::CloneMap& map) {
    s.Army_Army_GOB = map(s.Army_Army_GOB);
    s.Army_Flag = map(s.Army_Flag);
    s.Army_General_Ico = map(s.Army_General_Ico);
    s.Army_General_Ico_Color = map(s.Army_General_Ico_Color);
    s.Army_MoveAvailable_Ico = map(s.Army_MoveAvailable_Ico);
}

}  // namespace

// Covers the scene pointers only: the hub pointer, the records and the adjacency lists are not
// touched here. A new scene pointer needs its own line, or it keeps its old value.
void RegScr::remap(const tabula::CloneMap& map) {
    Reg_City = map(Reg_City);
    Reg_Flag_Circle = map(Reg_Flag_Circle);
    Reg_Flag_Ico = map(Reg_Flag_Ico);
    Reg_Town = map(Reg_Town);
    remap_marker(*this, map);
    B_Title_GOB = map(B_Title_GOB);
    B_Title_Ico_1 = map(B_Title_Ico_1);
    B_Title_Ico_2 = map(B_Title_Ico_2);
    B_Title_Ico_3 = map(B_Title_Ico_3);
    B_Title_Ico_4 = map(B_Title_Ico_4);
    A_Title_GOB = map(A_Title_GOB);
    A_Title_Stack_Transform = map(A_Title_Stack_Transform);
    Reg_Moving_Point = map(Reg_Moving_Point);
}

void SeaScr::remap(const tabula::CloneMap& map) {
    remap_marker(*this, map);
    Sea_Moving_Point = map(Sea_Moving_Point);
    A_Title_GOB = map(A_Title_GOB);
    A_Title_Stack_Transform = map(A_Title_Stack_Transform);
}

namespace {

// The owner's look on a marker: the flag, and the uniform colour on the general icon.
template <class Scr>
void marker_owner_look(Scr& s) {
    if (!s.MainScr || !s.Army_Mydata) return;
    const GamePlayScr& h = *s.MainScr;
    const int owner = s.Army_Mydata->Army_CurrentOwner;
    if (owner < 0) return;
    const auto o = static_cast<std::size_t>(owner);
    // Flag and uniform colour are bounded by their own lists, so a country missing from one still
    // gets the other.
    if (s.Army_Flag && o < h.Ctrs_Flags_and_Colors.size() && h.Ctrs_Flags_and_Colors[o])
        s.Army_Flag->sprite = h.Ctrs_Flags_and_Colors[o]->sprite;
    if (s.Army_General_Ico_Color && o < h.Ctrs_UniformColors.size()) s.Army_General_Ico_Color->color = h.Ctrs_UniformColors[o];
}

template <class Scr>
void marker_move_sign(Scr& s) {
    if (!s.Army_MoveAvailable_Ico) return;
    // Anything missing gives false, so the sign is hidden instead of keeping its last state.
    const bool mine = s.MainScr && s.MainScr->MyData && s.Army_Mydata &&
                      s.Army_Mydata->Army_CurrentOwner == s.MainScr->MyData->Game_Player_Currenting &&
                      s.Army_Mydata->Army_MovePoints > 0;
    s.Army_MoveAvailable_Ico->node()->set_active(mine);
}

}  // namespace

void RegScr::Army_HasBeen_Hired_or_Moved() { marker_owner_look(*this); }
void RegScr::Army_HasBeen_MoveAvaiableIco_OnOff() { marker_move_sign(*this); }
void SeaScr::Ship_HasBeen_Hired_or_Moved() { marker_owner_look(*this); }
void SeaScr::Ship_HasBeen_MoveAvaiableIco_OnOff() { marker_move_sign(*this); }

// Only adds: nothing here zeroes the counters or marks, so a second call on the same region counts
// its borders twice.
void RegScr::Reg_Do_RefreshNeighbors() {
    if (!MainScr || !MyData) return;
    const GamePlayScr& h = *MainScr;
    const int c = MyData->Reg_CurrentOwner;
    CountryScr* owner = hub_objects::country(h, c);
    if (!owner) return;
    DataClass_Ctr& mine = *owner->MyData;
    for (const std::vector<int>* list : {&Neighbors_Ints, &Far_Neighbors_Ints})
        for (int n : *list) {
            // List entries are id + 1, so entry 5 reads Regs_Scrs[4].
            const RegScr* other = hub_objects::at(h.Regs_Scrs, n - 1);
            if (!other || !other->MyData) continue;
            const int o = other->MyData->Reg_CurrentOwner;
            const auto j = static_cast<std::size_t>(o);
            if (o == c || o < 0 || j >= mine.Octrs_IsMyNeighbor.size()) continue;
            // Counts borders, not countries: two neighbouring regions of country 3 and one of
            // country 5 add 3 here but mark two countries.
            ++owner->Ctr_LandNeighbors_Amt;
            mine.Octrs_IsMyNeighbor[j] = tabula::kYES;
            if (j < mine.Octrs_War.size() && mine.Octrs_War[j] == tabula::kYES) ++owner->Ctr_LandNeighbors_Enemies_Amt;
        }
}
