// The text members of the gameplay scene, in one list that declares both sides of the language fill:
// the members of LanguageScr (the scene's labels and the strings that code reads) and the fields of
// GameTexts (one language's texts, which LanguageScr::ManualStart copies into them).
//
// The includer defines the six macros and includes this file, which undefines them at its end.
//   TEXT_LABEL(name)                 LanguageScr: tabula::Text* name (a label of the scene; null = the
//                                    scene has none).  GameTexts: const char* name.
//   TEXT_LABELS(name, count)         LanguageScr: std::vector<tabula::Text*> name, label i gets text i.
//                                    GameTexts: std::array<const char*, count> name.
//   TEXT_SLOT(name)                  LanguageScr: tabula::Str name.  GameTexts: const char* name.
//   TEXT_TABLE(name, capacity, n)    LanguageScr: std::vector<tabula::Str> name of `capacity` entries,
//                                    indexed by a code of the game.  GameTexts: std::array<const char*, n>
//                                    name, the entries 0..n-1; a null entry is one the fill never writes.
//   HUB_LABEL(name)                  a label of the gameplay hub that the fill writes (LanguageHubView).
//   HUB_LABELS(name, count)          an array of such labels.
// A null text in GameTexts is not written: its label or string keeps what it holds.
//
// GameTexts instances are written with designated initialisers, which must follow this order.

// ---- Warnings, questions and message slots ------------------------------------------------------
TEXT_TABLE(WRM_P_WarminTexts_Ss, 64, 18)  // by warning index; every entry ends with a line feed
TEXT_TABLE(SUR_P_Asks_Texts_Ss, 64, 47)   // by question index of the question key (question_index)
TEXT_SLOT(SUR_P_MainTitle_S)
TEXT_SLOT(SUR_P_VassaliseAs_S)
TEXT_SLOT(ATK_P_VassaliseAs_S)
TEXT_SLOT(YTR_P_Description_S)
TEXT_SLOT(GVD_P_YouWon_S)
TEXT_SLOT(GVD_P_AnotherWon_S)
TEXT_SLOT(GVD_P_YouLost_S)
TEXT_SLOT(SAV_P_Title_Save_S)
TEXT_SLOT(SAV_P_Title_Load_S)
TEXT_SLOT(CH_P_TechnologyRequired_S)
TEXT_SLOT(CH_P_Buildings_UpgradeRequired_S)
TEXT_SLOT(DIO_P_Result_Accepted_S)
TEXT_SLOT(DIO_P_Result_Rejected_S)
TEXT_SLOT(DIO_P_Result_Sent_S)
TEXT_SLOT(DIO_P_Result_YouHaveNoRegs_S)
TEXT_SLOT(DIO_P_IJoinWar_Title_S)
TEXT_SLOT(DIO_P_YouJoinWar_Title_S)
TEXT_SLOT(DIO_P_RegionsTransfer_Title_S)
TEXT_SLOT(DIO_P_RegionsAsk_Title_S)
TEXT_SLOT(DIO_P_Resources_Title_Send_Gold_S)
TEXT_SLOT(DIO_P_Resources_Title_Send_Food_S)
TEXT_SLOT(DIO_P_Resources_Title_Send_Recruits_S)
TEXT_SLOT(DIO_P_Resources_Title_Ask_Gold_S)
TEXT_SLOT(DIO_P_Resources_Title_Ask_Food_S)
TEXT_SLOT(DIO_P_Resources_Title_Ask_Recruits_S)
TEXT_SLOT(OTH_Txt_Find_S)
TEXT_SLOT(OTH_Txt_Autosaving_S)
TEXT_SLOT(OTH_Txt_I_declare_War_On_S)
TEXT_SLOT(OTH_Txt_You_declare_War_On_S)
TEXT_SLOT(OTH_Txt_Send_Technology_S)
TEXT_SLOT(OTH_Txt_Ask_Technology_S)
TEXT_SLOT(OTH_Txt_YouCanSeeTheRegionsOnTheMap_S)
TEXT_SLOT(OTH_Txt_DependsOn_S)
TEXT_SLOT(OTH_Txt_WasSentAsThreat_S)
TEXT_SLOT(OTH_Txt_CountryNoLongerExist_S)
TEXT_SLOT(OTH_Txt_NotAvailableInThisAge_S)
TEXT_SLOT(OTH_Txt_YouDontHaveRegions_S)
TEXT_SLOT(OTH_Txt_ArcadeModeWillBeTurnedOff_S)

// ---- Diplomacy message tables -------------------------------------------------------------------
TEXT_TABLE(DIO_OffersButtons_Names_Ss, 64, 26)                        // by Offer_Kind_Index 0..25
TEXT_TABLE(DVE_P_Offers_And_Asks_Names_solo_Ss, 32, 28)               // by Offer_Kind_Index 0..27
TEXT_TABLE(DVE_P_Offers_And_Asks_Names_Ss, 32, 21)                    // list rows 2..20
TEXT_TABLE(DVE_P_AcceptedRejected_Names_Ss, 32, 22)                   // answer rows 2..21
TEXT_TABLE(DVE_P_Terminated_Names_Ss, 32, 10)                         // rows 1 and 6..9
TEXT_TABLE(DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss, 64, 34)   // by Offer_Reason_ID 0..33
TEXT_TABLE(DVE_P_Events_Messages_Ss, 16, 7)                           // by event message index 0..6
TEXT_TABLE(NWS_P_Issues_Ss, 8, 4)                                     // by news kind 0..3
TEXT_SLOT(DVE_P_TheyOffer_Title_S)
TEXT_SLOT(DVE_P_TheyAsk_Title_S)
TEXT_SLOT(DVE_P_TheyThreaten_Title_S)
TEXT_SLOT(DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S)
TEXT_SLOT(DVE_P_MAP_Regions_you_get_S)
TEXT_SLOT(DVE_P_MAP_Regions_you_own_S)
TEXT_SLOT(DVE_P_MAP_Regions_they_get_S)
TEXT_SLOT(DVE_P_MAP_Regions_they_own_S)

// ---- Information dialog and game notes ----------------------------------------------------------
// (The extra lines of the info topics are the same in every language: kInfoTopicExtraLines.)
TEXT_TABLE(INF_P_Titles_Ss, 32, 13)  // by info topic index 0..12
TEXT_TABLE(INF_P_Texts_Ss, 32, 13)   // by info topic index 0..12
TEXT_LABEL(INF_P_Accept_BT)
TEXT_LABEL(TNT_P_MainTitle_T)
TEXT_LABEL(TNT_P_MainButton_BT)
TEXT_LABELS(TNT_P_Titles_Ts, 12)
TEXT_LABELS(TNT_P_Descriptions_Ts, 12)

// ---- Technology and advert bonus texts ----------------------------------------------------------
HUB_LABEL(TCK_P_TButt_Army_Main_Txt)
HUB_LABEL(TCK_P_TButt_Region_Main_Txt)
HUB_LABELS(TCK_P_TButts_Army_1_Line_Txts, 3)
HUB_LABELS(TCK_P_TButts_Army_2_Line_Txts, 3)
HUB_LABELS(TCK_P_TButts_Army_3_Line_Txts, 3)
HUB_LABELS(TCK_P_TButts_Region_1_Line_Txts, 2)
HUB_LABELS(TCK_P_TButts_Region_2_Line_Txts, 3)
HUB_LABELS(TCK_P_TButts_Region_3_Line_Txts, 3)
HUB_LABELS(TCK_P_TButts_Region_4_Line_Txts, 1)
TEXT_SLOT(TCK_P_Tree_Description_Army_Main_S)
TEXT_SLOT(TCK_P_Tree_Description_Region_Main_S)
TEXT_TABLE(TCK_P_Tree_Description_Army_1_Line_Ss, 24, 3)
TEXT_TABLE(TCK_P_Tree_Description_Army_2_Line_Ss, 24, 3)
TEXT_TABLE(TCK_P_Tree_Description_Army_3_Line_Ss, 24, 3)
TEXT_TABLE(TCK_P_Tree_Description_Region_1_Line_Ss, 24, 2)
TEXT_TABLE(TCK_P_Tree_Description_Region_2_Line_Ss, 24, 3)
TEXT_TABLE(TCK_P_Tree_Description_Region_3_Line_Ss, 24, 3)
TEXT_TABLE(TCK_P_Tree_Description_Region_4_Line_Ss, 24, 1)
TEXT_TABLE(ADS_P_Bonuses_Names_Ss, 16, 12)         // by bonus code 2..11
TEXT_TABLE(ADS_P_Bonuses_Descriptions_Ss, 16, 12)  // by bonus code 2..11
TEXT_TABLE(ADS_P_Bonuses_CantBeGot_Ss, 16, 12)     // by bonus code 2..11
TEXT_SLOT(ADS_P_Bonuses_Price_S)
TEXT_SLOT(ADS_P_Bonuses_1_Viewing_S)
TEXT_SLOT(ADS_P_Bonuses_2_Viewings_S)
TEXT_SLOT(ADS_P_Bonuses_3_Viewings_S)
TEXT_SLOT(ADS_P_Bonuses_4_Viewings_S)
TEXT_SLOT(ADS_P_Bonuses_5plus_Viewings_S)

// ---- Panel labels -------------------------------------------------------------------------------
// Country search lists
TEXT_LABELS(Search_P_NoFound_Ts, 2)
TEXT_LABELS(Search_P_Results_Ts, 2)
TEXT_LABELS(Search_P_Other_Ts, 2)
// Turn report
TEXT_LABEL(TRN_P_TurnBoost_BT)
// Region panel
TEXT_LABEL(CH_P_TroopsBlock_T)
TEXT_LABEL(CH_P_CancelMove_BT)
// Vassal chooser
TEXT_LABEL(VSL_P_MainTitle_T)
// Confirmation dialog
TEXT_LABEL(SUR_P_Accept_BT)
TEXT_LABEL(SUR_P_Yes_BT)
TEXT_LABEL(SUR_P_No_BT)
TEXT_LABEL(SUR_P_Cancel_BT)
TEXT_LABEL(SUR_P_Cancel2_BT)
TEXT_LABEL(SUR_P_AskMoveArmy_BT)
TEXT_LABEL(SUR_P_AskArmyPass_BT)
TEXT_LABEL(SUR_P_Negotiations_BT)
// Your-turn card
TEXT_LABEL(YTR_P_Play_BT)
// Attack dialog
TEXT_LABEL(ATK_P_TitleVictory_T)
TEXT_LABEL(ATK_P_TitleDefeat_T)
TEXT_LABEL(ATK_P_Attack_BT)
TEXT_LABEL(ATK_P_Cancel_BT)
TEXT_LABEL(ATK_P_Accept_BT)
TEXT_LABEL(ATK_P_Conquer_BT)
// Events list
TEXT_LABEL(EVL_P_Accept_All_BT)
TEXT_LABEL(EVL_P_Reject_All_BT)
TEXT_LABEL(EVL_P_Clean_Unimportant_BT)
TEXT_LABEL(EVL_P_Clean_All_BT)
// Inbox dialog and its region map
TEXT_LABEL(DVE_P_Title_TheirMessages_T)
TEXT_LABEL(DVE_P_Title_TheyAccepted_T)
TEXT_LABEL(DVE_P_Title_TheyRejected_T)
TEXT_LABEL(DVE_P_Accept_BT)
TEXT_LABEL(DVE_P_ShowRegionsOnMap_BT)
TEXT_LABEL(DVE_P_Reject_BT)
TEXT_LABEL(DVE_P_ShowRegionsOnMap2_BT)
TEXT_LABEL(DVE_P_MAP_Title_T)
TEXT_LABEL(DVE_P_MAP_Accept_BT)
// Pause panel
TEXT_LABELS(PAU_P_MainButtons_Ts, 10)
TEXT_LABELS(PAU_P_LeftTitles_Ts, 7)
TEXT_LABELS(PAU_P_RightTitles_Ts, 6)
// Save slots
TEXT_LABEL(SAV_P_Accept_BT)
// Settings
TEXT_LABEL(SP_Title_Settings_T)
TEXT_LABEL(SP_Title_Language_T)
TEXT_LABEL(SP_Title_Confirms_T)
TEXT_LABELS(SP_Confirms_BTs, 6)
TEXT_LABEL(SP_Title_SFX_T)
TEXT_LABELS(SP_SFX_BTs, 2)
TEXT_LABEL(SP_Title_Other_T)
TEXT_LABELS(SP_Other_BTs, 2)
TEXT_LABEL(SP_Accept_BT)
// End-of-game dialog
TEXT_LABEL(GVD_P_Title_Victory_T)
TEXT_LABEL(GVD_P_Title_Defeat_T)
TEXT_LABEL(GVD_P_Continue_BT)
TEXT_LABEL(GVD_P_ContinueAsSpectator_BT)
TEXT_LABEL(GVD_P_Menu_BT)
// Advert bonus panel
TEXT_LABEL(ADS_P_Title_Viewings_T)
TEXT_LABEL(ADS_P_Title_Bonuses_T)
TEXT_LABEL(ADS_P_Note_T)
TEXT_LABEL(ADS_P_Button_Initialize_BT)
TEXT_LABEL(ADS_P_Button_Connection_BT)
TEXT_LABEL(ADS_P_Button_Failed_BT)
TEXT_LABEL(ADS_P_Button_Prepare_BT)
TEXT_LABEL(ADS_P_Button_Watch_BT)
TEXT_LABEL(ADS_P_Button_Get_BT)
TEXT_LABEL(ADS_P_Button_Got_BT)
// Arcade mode panel
TEXT_LABEL(ARC_P_Title_T)
TEXT_LABEL(ARC_P_Title_Age_T)
TEXT_LABELS(ARC_P_Marks_Ts, 8)
TEXT_LABEL(ARC_P_Accept_BT)
TEXT_LABELS(ARC_P_AdditionalButtons_Ts, 10)
// Country panel
TEXT_LABEL(CTR_P_Title_Economy_T)
TEXT_LABEL(CTR_P_Title_Actions_T)
TEXT_LABEL(CTR_P_Title_Recruits_T)
TEXT_LABEL(CTR_P_Title_Buildings_T)
TEXT_LABEL(CTR_P_Title_Diplomacy_T)
TEXT_LABEL(CTR_P_Title_SpendingFunds_T)
TEXT_LABEL(CTR_P_Title_DoingActions_T)
TEXT_LABEL(CTR_P_Title_Economy_CostsArmy_T)
TEXT_LABEL(CTR_P_Title_Economy_CostsRecruits_T)
TEXT_LABEL(CTR_P_Title_Economy_ProfitNextTurn_T)
TEXT_LABEL(CTR_P_Button_Economy_DontReceiveRecruits_BT)
TEXT_LABELS(CTR_P_Buttons_Actions_BTs, 4)
TEXT_LABELS(CTR_P_Buttons_Recruits_BTs, 9)
TEXT_LABELS(CTR_P_Buttons_Buildings_BTs, 4)
TEXT_LABELS(CTR_P_Buttons_Diplomacy_BTs, 8)
TEXT_LABELS(CTR_P_Buttons_DoingActions_BTs, 9)
TEXT_LABEL(CTR_P_LAP_Negotiations_BT)
TEXT_LABEL(CTR_P_LAP_Close_BT)
// News tab
TEXT_LABEL(NWS_P_MainTitle_T)
TEXT_LABEL(NWS_P_NoNews_T)
// Technology tree
TEXT_LABEL(TCK_P_MainTitle_T)
TEXT_LABEL(TCK_P_Research_BT)
TEXT_LABEL(TCK_P_StopResearch_BT)
TEXT_LABEL(TCK_P_Researched_BT)
TEXT_LABEL(TCK_P_AnotherResearching_BT)
TEXT_LABEL(TCK_P_Note_Title_T)
TEXT_LABEL(TCK_P_Note_Description_T)
// Diplomacy list
TEXT_LABEL(DIL_P_HintTitle_BT)
TEXT_LABEL(DIL_P_Negotiations_BT)
// Offer panel
TEXT_LABEL(DIO_P_CA_LAP_Negotiations_BT)
TEXT_LABEL(DIO_P_CA_LAP_Close_BT)
TEXT_LABEL(DIO_P_CP_LAP_Negotiations_BT)
TEXT_LABEL(DIO_P_CP_LAP_Close_BT)
TEXT_LABEL(DIO_P_Add_BT)
TEXT_LABEL(DIO_P_Send_BT)
TEXT_LABEL(DIO_P_Require_BT)
TEXT_LABEL(DIO_P_Offers_Title_T)
TEXT_LABEL(DIO_P_Regions_Confirm_BT)
TEXT_LABEL(DIO_P_Technology_Title_T)
TEXT_LABEL(DIO_P_Resources_Confirm_BT)
TEXT_LABEL(DIO_P_Resources_Cancel_BT)
// World map
TEXT_LABEL(MAP_P_Map_Title_T)
TEXT_LABEL(MAP_P_Note_Title_T)
TEXT_LABEL(MAP_P_Note_Description_T)
TEXT_LABEL(MAP_P_Country_Negotiatins_BT)
TEXT_LABEL(MAP_P_LAP_Negotiatins_BT)
TEXT_LABEL(MAP_P_LAP_Close_BT)

#undef TEXT_LABEL
#undef TEXT_LABELS
#undef TEXT_SLOT
#undef TEXT_TABLE
#undef HUB_LABEL
#undef HUB_LABELS
