// The text members of the menu scene, in one list that declares both sides of the menu's language fill:
// the members of MenuTexts (the menu's labels and the strings that menu code reads) and the fields of
// MenuTextData (one language's texts, which the fills copy into them).
//
// The includer defines the four macros and includes this file, which undefines them at its end.
//   MENU_LABEL(name)                 MenuTexts: tabula::Text* name (a label of the scene; null = the
//                                    scene has none).  MenuTextData: const char* name.
//   MENU_LABELS(name, count)         MenuTexts: std::vector<tabula::Text*> name, label i gets text i.
//                                    MenuTextData: std::array<const char*, count> name.
//   MENU_SLOT(name)                  MenuTexts: tabula::Str name.  MenuTextData: const char* name.
//   MENU_TABLE(name, capacity, n)    MenuTexts: std::vector<tabula::Str> name of `capacity` entries,
//                                    indexed by a code of the menu.  MenuTextData: std::array<const
//                                    char*, n> name, the entries 0..n-1; a null entry is never written.
// A null text in MenuTextData is not written: its label or string keeps what it holds. The full fills
// (English, Russian, Spanish) leave the same texts null; the Turkish data sets only its labels.
//
// The list follows the order in which a full fill writes the members. MenuTextData instances are
// written with designated initialisers, which must follow it too.

// ---- Search headers of the three country lists that can be searched ----------------------------
MENU_LABELS(T_Search_P_NoFound_Ts, 3)
MENU_LABELS(T_Search_P_Results_Ts, 3)
MENU_LABELS(T_Search_P_Other_Ts, 3)

// ---- Warnings of the menu's warning line -------------------------------------------------------
// 0: the tapped save slot is empty; 1: the slot's file is missing (followed by the save folder and a
// line feed when the fill runs); 2: the slot's summary names no map of the game; 3: a stored scenario
// of the map chosen cannot be read and is not offered. Each ends with a line feed once composed.
MENU_TABLE(T_WRM_P_WarminTexts_Ss, 12, 4)

// ---- Main buttons and the new-game tabs ---------------------------------------------------------
MENU_LABELS(T_MB_BTs, 6)  // load game, new game, tutorial, settings, advertising note, quit
MENU_LABELS(T_NG_BTs, 5)  // tabs Map, Regions, Teams, Balance, Player

// ---- Settings panel -----------------------------------------------------------------------------
MENU_LABEL(T_SP_Title_Settings_T)
MENU_LABEL(T_SP_Title_Language_T)
MENU_LABEL(T_SP_Title_Confirms_T)
MENU_LABELS(T_SP_Confirms_BTs, 6)
MENU_LABEL(T_SP_Title_SFX_T)
MENU_LABELS(T_SP_SFX_BTs, 2)
MENU_LABEL(T_SP_Title_Other_T)
MENU_LABELS(T_SP_Other_BTs, 2)
MENU_LABEL(T_SP_Accept_BT)

// ---- Load panel (its slot labels are composed: MenuTexts::T_LG_Slots_BTs) ------------------------
MENU_LABEL(T_LG_Title_Load_T)
MENU_LABEL(T_LG_Accept_BT)

// ---- Version button states, news and questions buttons ------------------------------------------
MENU_LABEL(T_UpgradeChecking_BT)
MENU_LABEL(T_UpgradeTryAgain_BT)
MENU_LABEL(T_UpgradeAvailable_BT)
MENU_LABEL(T_UpgradeLastInstalled_BT)  // opens the info topic "LastUpdate_Note"
MENU_LABEL(T_Development_News_BT)
MENU_LABEL(T_Development_Answers_BT)   // opens the info topic "FAQ"

// ---- News panel (its link buttons: MenuTexts::T_DNS_P_Button_BTs) -------------------------------
MENU_LABEL(T_DNS_P_MainTitle_T)
MENU_LABEL(T_DNS_P_Accept_BT)
MENU_LABEL(T_DNS_P_NotLoaded_Description_T)
MENU_LABEL(T_DNS_P_NotLoaded_TryAgain_BT)
MENU_LABEL(T_DNS_P_NotLoaded_Connecting_BT)

// ---- Information dialog (its extra lines per topic: kMenuInfoTopicExtraLines) --------------------
// Entries by info topic: 0 "Ads_Note", 1 "NG_M", 2 "NG_R", 3 "NG_T", 4 "NG_B", 5 "NG_P",
// 7 "LastUpdate_Note" (its text is followed by the build's version text and "</color>"), 8 "FAQ".
MENU_LABEL(T_INF_P_Accept_BT)
MENU_TABLE(T_INF_P_Titles_Ss, 16, 9)
MENU_TABLE(T_INF_P_Texts_Ss, 16, 9)

// ---- Confirmation dialog ------------------------------------------------------------------------
MENU_LABEL(T_SUR_P_Title_Sure)
MENU_LABEL(T_SUR_P_Yes_BT)
MENU_LABEL(T_SUR_P_No_BT)
MENU_LABEL(T_SUR_P_Cancel_BT)
MENU_LABEL(T_SUR_P_GoToScenario_BT)
MENU_LABEL(T_SUR_P_DontSaveTheScenario_BT)
// 0 the unsaved scenario; 1 "MB_Tutorial"; 2 "MB_Quit"; 3 "SAV_P_Load"; 4 "NG_M_Delete_Scenario";
// 5 "NG_T_Team_Delete"; 6 "NG_T_Team_DeleteFromAttitudes"; 7 opening a link (the link follows).
MENU_TABLE(T_SUR_P_Asks_Texts_Ss, 32, 8)

// ---- Map tab ------------------------------------------------------------------------------------
MENU_LABEL(T_NG_M_Title_Map_T)
MENU_LABEL(T_NG_M_Title_Scenario_T)
MENU_LABELS(T_NG_M_Center_BTs, 5)  // Play, Edit, Save, Save as new, Delete

// ---- Regions tab (its list title: MenuTexts::T_NG_R_Title_Countries_T) ---------------------------
MENU_TABLE(T_NG_R_Title_Countries_MapsFilterNames_Ss, 8, 3)  // by country filter 0..2
MENU_LABEL(T_NG_R_Title_Map_T)
MENU_LABELS(T_NG_R_Right_BTs, 2)  // click functions: map painting, armies

// ---- Teams tab ----------------------------------------------------------------------------------
MENU_LABEL(T_NG_T_Title_Teams_T)
MENU_LABEL(T_NG_T_CreateTeam_BT)
MENU_LABEL(T_NG_T_AddCountry_BT)
MENU_LABEL(T_NG_T_DeleteTeam_BT)
MENU_LABEL(T_NG_T_Title_AddCountries_T)
MENU_LABEL(T_NG_T_AC_AddMarked_BT)
MENU_LABEL(T_NG_T_AC_Cancel_BT)
MENU_LABEL(T_NG_T_Title_AttiBetween_T)
MENU_LABEL(T_NG_T_Atti_War_BT)
MENU_LABEL(T_NG_T_Atti_Alliacne_BT)
MENU_LABEL(T_NG_T_Atti_Trade_BT)
MENU_LABEL(T_NG_T_Atti_Pact_BT)
MENU_LABEL(T_NG_T_Atti_Pass_BT)
MENU_LABEL(T_NG_T_Title_AttiWithOther_T)
MENU_LABEL(T_NG_T_AddTeam_BT)
MENU_LABEL(T_NG_T_Title_AddTeams_T)
MENU_LABEL(T_NG_T_AT_AddMarked_BT)
MENU_LABEL(T_NG_T_AT_Cancel_BT)

// ---- Balance tab --------------------------------------------------------------------------------
MENU_LABEL(T_NG_B_Title_GameDifficult_T)
MENU_LABELS(T_NG_B_GameDifficult_BTs, 3)  // "Easy", "Middle", "Hard"
MENU_LABEL(T_NG_B_Title_TotalWar_T)
MENU_LABELS(T_NG_B_TotalWar_BTs, 2)       // teams at war, every country at war
MENU_LABEL(T_NG_B_Title_AI_T)
MENU_LABELS(T_NG_B_AI_BTs, 3)             // the countdowns Game_AI_Mark_1 .. Game_AI_Mark_3
MENU_LABEL(T_NG_B_Title_Age_T)

// ---- Player tab ---------------------------------------------------------------------------------
MENU_LABEL(T_NG_P_Title_Countries_T)
MENU_LABEL(T_NG_P_Title_Selected_T)
MENU_LABEL(T_NG_P_Title_Center_T)
MENU_LABEL(T_NG_P_Start_BT)
MENU_LABEL(T_NG_P_PlayeAsSpectator_BT)

// ---- Single text slots --------------------------------------------------------------------------
MENU_SLOT(T_OTH_Txt_Find_S)        // placeholder of a search field (the fill also sets it, see there)
MENU_SLOT(T_OTH_Txt_MyScenario_S)  // name of a scenario saved as new: text + (scenario slot - 9)
MENU_SLOT(T_OTH_Txt_Team_S)        // name of a created team: text + team slot
MENU_SLOT(T_OTH_Txt_SoonUpdate_Title_S)  // title of the info topic "SoonUpdate"
MENU_SLOT(T_OTH_Txt_SoonUpdate_Text_S)   // its text (the topic has no table entry)

#undef MENU_LABEL
#undef MENU_LABELS
#undef MENU_SLOT
#undef MENU_TABLE
