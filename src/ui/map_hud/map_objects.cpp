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
}

void SeaScr::remap(const tabula::CloneMap& map) { remap_marker(*this, map); }
