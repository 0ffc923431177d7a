/*
 * Gathers what the menu texts read from the other parts into one view. The lists are passed by
 * address and stay the menu's own, so the view must not outlive the menu object.
 */
#include "menu/main_menu_scr.h"

MenuTextsView MainMenuScr::MenuTexts_View() {
    MenuTextsView v;
    v.Data_SaveLoadPath = Data_SaveLoadPath;
    v.Game_GameVersion = Game_GameVersion;
    v.NG_R_Countries_Filter_Selected = NG_R_Countries_Filter_Selected;
    v.NG_M_Map_Selected = NG_M_Map_Selected;
    v.NG_M_Scenario_Selected = NG_M_Scenario_Selected;
    v.NG_HasBeenEdited = NG_HasBeenEdited;
    // Only the size of the roster is passed on, not its renderers.
    v.Ctrs_Flags_and_Colors_Count = Ctrs_Flags_and_Colors.size();
    v.Game_UrgentNote_Txt = Game_UrgentNote_Txt;
    v.NG_M_Map_Buttons_Names = &NG_M_Map_Buttons_Names;
    for (int map = 0; map < kMenuMapCount; ++map) {
        std::vector<ScenarioNameFields>& out = v.Map_Scenarios[static_cast<std::size_t>(map)];
        for (const std::shared_ptr<DataClass_Scenario>& s : *Map_Scenarios(map)) {
            if (s == nullptr) {
                // A null scenario still takes an entry, so index i in the view remains slot i of
                // the map.
                out.push_back({});
            } else {
                // These addresses point into the scenario record, so they hold only while that
                // record lives; after records are replaced, take a new view.
                out.push_back({&s->Scenario_Name, &s->Teams_Names});
            }
        }
    }
    v.Teams_Names = &Teams_Names;
    v.NG_T_Teams_List_TB_Names = &NG_T_Teams_List_TB_Names;
    v.NG_M_Scenario_Buttons_Names = &NG_M_Scenario_Buttons_Names;
    v.NG_R_Search_InpitField = NG_R_Search_InpitField;
    v.NG_T_Search_InpitField = NG_T_Search_InpitField;
    v.NG_P_Search_InpitField = NG_P_Search_InpitField;
    v.WAI_P_Text = WAI_P_Text;
    v.Ctrs_Names = &Ctrs_Names;
    v.NG_R_List_CB_Names = &NG_R_List_CB_Names;
    v.NG_T_Ctrs_List_CB_Names = &NG_T_Ctrs_List_CB_Names;
    v.NG_T_Ctrs_Add_List_CB_Names = &NG_T_Ctrs_Add_List_CB_Names;
    v.NG_P_List_CB_Names = &NG_P_List_CB_Names;
    v.NG_P_Added_List_CB_Names = &NG_P_Added_List_CB_Names;
    return v;
}
