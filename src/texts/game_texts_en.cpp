// English texts of the gameplay scene.
//
// Written in the order of GameTexts (texts/game_texts.h, texts/game_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/game_texts.h"

const GameTexts kGameTextsEN{
    // ---- Texts written by loops, building names by age, wait overlay ----------------------------
    .CH_P_Upgrade_Button = "Upgrade",
    .CH_P_Upgrade_MaxLevel = "Max level",
    .CH_P_Troops_UpgradeRequired = "Barrack level required",
    .SAV_P_Slot_Autosave = "Autosave",
    .SAV_P_Slot_Prefix = "Slot ",
    .Buildings_2021 = {.Type_1 = {"Trade\nCenter", "Bank"}, .Type_2 = {"Farm", "Factory"}, .Type_3 = {"Military\nAcademy", "Military\nBase"}},
    .Buildings_1945 = {.Type_1 = {"Market", "Bank"}, .Type_2 = {"Farm", "Factory"}, .Type_3 = {"Military\nAcademy", "Military\nBase"}},
    .Buildings_1914 = {.Type_1 = {"Market", "Bank"}, .Type_2 = {"Mill", "Farm"}, .Type_3 = {"Military\nCamp", "Military\nAcademy"}},
    .Buildings_1800 = {.Type_1 = {"Golden\nMine", "Market"}, .Type_2 = {"Mill", "Farm"}, .Type_3 = {"Military\nCamp", "Military\nAcademy"}},
    .WAI_P_Text = "Loading...",

    // ---- Warnings, questions and message slots ---------------------------------------------------
    // Every warning ends with a line feed. Warning 14 is followed by the save folder and a line feed.
    .WRM_P_WarminTexts_Ss = {
        /*  0 */ "The army has already the maximal number of troops\n",
        /*  1 */ "The region has no free slots for the new buildings\n",
        /*  2 */ "You have to upgrade barrack's level of the region to unlock this troop\n",
        /*  3 */ "You have to upgrade the region's level to unlock this slot\n",
        /*  4 */ "Null\n",
        /*  5 */ "You need to research the technology to upgrade the upgrade\n",
        /*  6 */ "This upgrade has already reached the max level\n",
        /*  7 */ "You can't transfer all regions, the country must have at least one region\n",
        /*  8 */ "You can't ask all regions, the country must have at least one region\n",
        /*  9 */ "You don't have enough gold\n",
        /* 10 */ "You don't have enough food\n",
        /* 11 */ "You don't have enough recruits\n",
        /* 12 */ "The army does not have move points,\nwait for the next turn\n",
        /* 13 */ "Empty slot\n",
        /* 14 */ "The save file is not found in:\n",
        /* 15 */ "The advertising is not ready, or there are Internet connection problems\n",
        /* 16 */ "The advertising was skipped\n",
        /* 17 */ "You don't have enough viewings\n",
    },
    .SUR_P_Asks_Texts_Ss = {
        /*  0 CompleteTurn */ "Complete turn?\n"
            "Before complete the turn, <color=#E6E6E6>check</color>:\n\n"
            " - <color=#E6E6E6>Technologies</color>, <color=#E6E6E6>economy</color>, <color=#E6E6E6>diplomacy</color>\n"
            " - <color=#E6E6E6>Armies</color>, <color=#E6E6E6>troops</color>, <color=#E6E6E6>borders</color>\n"
            " - <color=#E6E6E6>Buildings</color>, <color=#E6E6E6>upgrades</color>, <color=#E6E6E6>resources</color>",
        /*  1 CH_P_Upgrade_Region_Lvl */ "Upgrade the level of region?\n\nThis will unlock new buildings slots",
        /*  2 CH_P_Upgrade_Barrack_Lvl */ "Upgrade the level of barrack?\n\nThis will allow you to hire better troops squads",
        /*  3 CH_P_Upgrade_Garrison_Lvl */ "Upgrade the level of garrison?\n\nThis will improve the garrison squads in the region",
        /*  4 CH_P_Upgrade_Wall_Lvl */ "Upgrade the level of wall?\n\nThis will improve the defense of the region.",
        /*  5 CH_P_Upgrade_Port_Lvl */ "Upgrade the level of port?\n\nThis will allow your armies to enter the sea",
        /*  6 CH_P_Building_Destroy */ "Destroy the building?\n",
        /*  7 CH_P_Army_Hire */ "Hire army?\n\n"
            "This costs gold and recruits, and in the future food and gold will be spent on its maintenance",
        /*  8 CH_P_Army_Disband */ "Disband the army?\n\nAll recruits will be returned back",
        /*  9 CH_P_Troop_Disband */ "Disband the squad?\n\n"
            "The recruits will be returned back\n\n"
            "(<color=e6e6e6>this one, and other warnings can be disabled in the game settings</color>)",
        /* 10 ReferToRegion */ "You don't have the army pass pact with the owner of this region",
        /* 11 ReferToArmy */ "You don't have the army pass pact with the owner of this army",
        /* 12 ReferToShip */ "You don't have the army pass pact with the owner of this ship",
        /* 13 CH_P_Region_Vassalise, ATK_P_Region_Vassalise */ "Create a vassalized country in this region?\n"
            "Vassal - is a country that depends on you, and is your ally\n\n"
            "1) If you declare war on or make peace with someone, then your vassal tries to do the same.\n"
            "2) If you are weaker than your vassal, then he may want independence from you.",
        /* 14 PAU_P_Menu, GVD_P_Menu */ "Go to the main menu?",
        /* 15 PAU_P_Exit */ "Quit the game?",
        /* 16 SAV_P_SaveTo_AutoSave_Slot */ "You are trying to overwrite the autosave slot,\n"
            "keep in mind that if the \"autosave\" setting is marked in the game settings, then the autosave slot is written automatically after the completion of each turn",
        /* 17 SAV_P_SaveTo_Busy_Slot */ "This slot already has a save, do you want to overwrite it?",
        /* 18 SAV_P_Load */ "Load game?",
        /* 19 SAV_P_Delete */ "Delete game save of the slot?",
        /* 20 TCK_Cancel_Research */ "Cancel the researching of the technology?",
        /* 21 CTR_P_MinusRecruits */ "Disband the recruits?\n\nThe number of recruits you are going to disband: ",
        /* 22 CTR_P_Destroy_Buildings_Gold */ "Destroy buildings in all your regions?\n\n"
            "You are going to destroy those buildings that bring <color=#FFB600>gold</color>",
        /* 23 CTR_P_Destroy_Buildings_Food */ "Destroy buildings in all your regions?\n\n"
            "You are going to destroy those buildings that bring <color=#2EA222>food</color>",
        /* 24 CTR_P_Destroy_Buildings_Recruits */ "Destroy buildings in all your regions?\n\n"
            "You are going to destroy those buildings that bring <color=#A22F22>recruits</color>",
        /* 25 CTR_P_Destroy_Buildings_All */ "Destroy buildings in all your regions?\n\nYou are going to destroy all buildings",
        /* 26 CTR_P_Build_Buildings_Gold */ "The building that bring <color=#FFB600>gold</color> is going to be built in the regions that don't have the building yet\n\n"
            "- If any region already has the building, it is going to be replaced by the building that bring more resources, if that is available\n\n"
            "- If you have enemies, the regions that are close to the enemy are not going to be upgraded",
        /* 27 CTR_P_Build_Buildings_Food */ "The building that bring <color=#2EA222>food</color> is going to be built in the regions that don't have the building yet\n\n"
            "- If any region already has the building, it is going to be replaced by the building that bring more resources, if that is available\n\n"
            "- If you have enemies, the regions that are close to the enemy are not going to be upgraded",
        /* 28 CTR_P_Build_Buildings_Recruits */ "The building that bring <color=#A22F22>recruits</color> is going to be built in the regions that don't have the building yet\n\n"
            "- If any region already has the building, it is going to be replaced by the building that bring more resources, if that is available\n\n"
            "- If you have enemies, the regions that are close to the enemy are not going to be upgraded",
        /* 29 CTR_P_Upgrade_Level_Of_Region */ "Upgrade the <color=#E6E6E6>Level of region</color> in all your regions?\n\n"
            "- If you have enemies, the regions that are close to the enemy are not going to be upgraded,\n"
            "the distance must be 3 or more turns from the enemy",
        /* 30 CTR_P_Upgrade_Level_Of_Garrison */ "Upgrade the <color=#E6E6E6>Level of garrison</color> in all your regions?\n\n"
            "- If you have enemies, there are going to be upgraded only the regions that don't have army and are close to the enemy",
        /* 31 CTR_P_Upgrade_Level_Of_Port */ "Upgrade the <color=#E6E6E6>Level of port</color> in all your regions?\n\n"
            "- If you have enemies, the regions that have army and are close to the enemy are going to be upgraded first\n\n"
            "- You can upgrade the level of port only if you have researched the <color=#E6E6E6>Seafaring I</color> technology",
        /* 32 CTR_P_Upgrade_Level_Of_Wall */ "Upgrade the <color=#E6E6E6>Level of wall</color> in all your regions?\n\n"
            "- If you have enemies, there are going to be upgraded only the regions that are close to the enemy and have army or strong garrison",
        /* 33 CTR_P_Armies_HireArmies */ "Hire armies in your regions?\n\n"
            "- If you have enemies, the armies are going to be hired only in the regions that are close to the enemy\n\n"
            "- You need <color=#FFB600>gold</color> and <color=#A22F22>recruits</color> to hire the armies",
        /* 34 CTR_P_Armies_HireTroops */ "Hire troops squads to your armies?\n\n"
            "- The troops can get hired only in yours, or in allied regions\n\n"
            "- If you have enemies, the troops get hired only to the armies that are close to the enemy's army\n\n"
            "- You need <color=#FFB600>gold</color> and <color=#A22F22>recruits</color> to hire the troops",
        /* 35 CTR_P_Terminate_Pass */ "Terminate all army pass pacts?\n\n- All the army pass pacts are going to be terminated",
        /* 36 CTR_P_Terminate_Trade */ "Terminate all trade pacts?\n\n"
            "- All the trade pacts are going to be terminated\n\n"
            "- The number of countries you trade with: ",
        /* 37 CTR_P_Terminate_Alliance */ "Terminate all alliance pacts?\n\n"
            "- All the alliance pacts are going to be terminated\n\n"
            "- The number of countries you have alliance pact with: ",
        /* 38 CTR_P_Declare_War */ "Declare wars on all countries?\n\n"
            "- You are going to declare war on all countries, including your allies and vassals",
        /* 39 CTR_P_Offer_Peace */ "Offer peace to all enemies?\n\n"
            "- The peace offer is going to be sent to all your enemies\n\n"
            "- The number of enemies you have: ",
        /* 40 EVL_P_Accept_All */ "Accept all?\n\nAll the diplomatic offers will be <color=green>accepted</color> by you",
        /* 41 EVL_P_Reject_All */ "Reject all?\n\nAll the diplomatic offers will be <color=red>rejected</color> by you",
        /* 42 EVL_P_Clean_Unimportant */ "Clean unimportant events?\n\n"
            "<color=#E6E6E6>Unimportant</color> - the events that are informative, or where the player has only one choice will be <color=#0CA9DB>cleared</color>",
        /* 43 EVL_P_Clean_All */ "Clean all events?\n\nAll the events will be <color=#0CA9DB>ignored</color> by you",
        /* 44 CTR_P_Offer_Pact */ "Offer non-aggression pact to all countries?\n\n"
            "- The offer is going to be sent to all of the countries\n\n"
            "- If country is your enemy, the country will not receive the offer",
        /* 45 CTR_P_Offer_Trade */ "Offer trade pact to all countries?\n\n"
            "- The offer is going to be sent to all of the countries\n\n"
            "- If country is your enemy, the country will not receive the offer",
        /* 46 CTR_P_Offer_Alliance */ "Offer alliance pact to all countries?\n\n"
            "- The offer is going to be sent to all of the countries\n\n"
            "- If country is your enemy, the country will not receive the offer",
    },
    .SUR_P_MainTitle_S = "Are you sure?",
    .SUR_P_VassaliseAs_S = "Vassalize as: ",
    .ATK_P_VassaliseAs_S = "Vassalize as: ",
    .YTR_P_Description_S = "Turn of the country:\n",
    .GVD_P_YouWon_S = "You have conquered enough regions to win",
    .GVD_P_AnotherWon_S = "This country conquered enough regions first of all countries and wins.\n"
        "This is defeat for you, but you can continue the game",
    .GVD_P_YouLost_S = "You have lost all your regions and this is defeat for you, but you can continue playing as a spectator",
    .SAV_P_Title_Save_S = "Save game",
    .SAV_P_Title_Load_S = "Load game",
    .CH_P_TechnologyRequired_S = "Technology required",
    .CH_P_Buildings_UpgradeRequired_S = "Region lvl must be",
    .DIO_P_Result_Accepted_S = "They <color=green>accepted</color> your offer",
    .DIO_P_Result_Rejected_S = "They <color=red>rejected</color> your offer",
    .DIO_P_Result_Sent_S = "Your offer <color=#0CA9DB>was sent</color>",
    .DIO_P_Result_YouHaveNoRegs_S = "You can't send diplomatic offers if you don't have any region",
    .DIO_P_IJoinWar_Title_S = "Choose the country, you declare war on",
    .DIO_P_YouJoinWar_Title_S = "Choose the country, they declare war on",
    .DIO_P_RegionsTransfer_Title_S = "Mark the regions you want to transfer",
    .DIO_P_RegionsAsk_Title_S = "Mark the regions you want to ask for",
    .DIO_P_Resources_Title_Send_Gold_S = "Send gold",
    .DIO_P_Resources_Title_Send_Food_S = "Send provision",
    .DIO_P_Resources_Title_Send_Recruits_S = "Send recruits",
    .DIO_P_Resources_Title_Ask_Gold_S = "Ask for gold",
    .DIO_P_Resources_Title_Ask_Food_S = "Ask for provision",
    .DIO_P_Resources_Title_Ask_Recruits_S = "Ask for recruits",
    .OTH_Txt_Find_S = "Find...",
    .OTH_Txt_Autosaving_S = "Autosaving\n(<color=e6e6e6>can be disabled in the game settings</color>)",
    .OTH_Txt_I_declare_War_On_S = "I declare war on:\n",
    .OTH_Txt_You_declare_War_On_S = "You declare war on:\n",
    .OTH_Txt_Send_Technology_S = "Send technology:\n",
    .OTH_Txt_Ask_Technology_S = "Ask technology:\n",
    .OTH_Txt_YouCanSeeTheRegionsOnTheMap_S = "\n\nYou can see the regions on the map",
    .OTH_Txt_DependsOn_S = "Depends on: ",
    .OTH_Txt_WasSentAsThreat_S = "(The offer was sent as a <color=red>requirement</color>)\n\n\n",
    .OTH_Txt_CountryNoLongerExist_S = "The country that sent this offer no longer exists.,\nthe offer is no longer available",
    .OTH_Txt_NotAvailableInThisAge_S = "Not available in this age",
    .OTH_Txt_YouDontHaveRegions_S = "Not available if you don't have any region",
    .OTH_Txt_ArcadeModeWillBeTurnedOff_S = "\n\nThe arcade mode will be turned off, but you can turn it on back",

    // ---- Diplomacy message tables ----------------------------------------------------------------
    .DIO_OffersButtons_Names_Ss = {
        /*  0 */ "Message",
        /*  1 war */ "War",
        /*  2 peace */ "Peace",
        /*  3 i_JoinWar */ "I join war...",
        /*  4 you_JoinWar */ "You join war...",
        /*  5 vassalage */ "Make vassal",
        /*  6 vassalageBr */ "Set vassal free",
        /*  7 freedom */ "Ask freedom",
        /*  8 alliance */ "Alliance",
        /*  9 allianceBr */ "Terminate alliance",
        /* 10 trade */ "Trade",
        /* 11 tradeBr */ "Terminate trade",
        /* 12 pact */ "Non-aggression pact",
        /* 13 pactBr */ "Terminate non-aggression pact",
        /* 14 pass */ "Army pass pact",
        /* 15 passBr */ "Terminate army pass pact",
        /* 16 regionSend */ "Transfer regions",
        /* 17 regionAsk */ "Ask regions",
        /* 18 technologySend */ "Transfer technology",
        /* 19 technologyAsk */ "Ask technology",
        /* 20 goldSend */ "Send gold",
        /* 21 goldAsk */ "Ask for gold",
        /* 22 foodSend */ "Send provision",
        /* 23 foodAsk */ "Ask for provision",
        /* 24 recruitsSend */ "Send recruits",
        /* 25 recruitsAsk */ "Ask for recruits",
    },
    .DVE_P_Offers_And_Asks_Names_solo_Ss = {
        /*  0 */ "Message",
        /*  1 war */ "They declared war on you",
        /*  2 peace */ "They offer to make peace",
        /*  3 i_JoinWar */ "They want to declare war on: ",
        /*  4 you_JoinWar */ "They ask you to declare war on: ",
        /*  5 vassalage */ "They want to make you their vassal",
        /*  6 vassalageBr */ "They set you free, you are no longer their vasssal",
        /*  7 freedom */ "They asked you to set them free",
        /*  8 alliance */ "They offer to make alliance pact",
        /*  9 allianceBr */ "They terminated alliance, you are no longer allies",
        /* 10 trade */ "They offer to make trade pact",
        /* 11 tradeBr */ "They terminated trade pact",
        /* 12 pact */ "They offer to make non-aggression pact",
        /* 13 pactBr */ "They terminated non-aggression pact",
        /* 14 pass */ "They offer to make army pass pact",
        /* 15 passBr */ "They terminated army pass pact, you can no longer move your armies through their regions",
        /* 16 regionSend */ "They are transfering you regions: ",
        /* 17 regionAsk */ "They ask you to give them regions: ",
        /* 18 technologySend */ "They are transfering you technology: ",
        /* 19 technologyAsk */ "They ask you to give them technology: ",
        /* 20 goldSend */ "They are sending you gold: ",
        /* 21 goldAsk */ "They ask you to send them gold: ",
        /* 22 foodSend */ "They are sending you provision: ",
        /* 23 foodAsk */ "They ask you to send them provision: ",
        /* 24 recruitsSend */ "They are sending you recruits: ",
        /* 25 recruitsAsk */ "They ask you to send them recruits: ",
        /* 26 attitudePlus */ "Their attitude towards you has become better",
        /* 27 attitudeMinus */ "Their attitude towards you has become worse",
    },
    .DVE_P_Offers_And_Asks_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 i_JoinWar */ "War against: ",
        /*  3 you_JoinWar */ "War against: ",
        /*  4 peace */ "Peace",
        /*  5 vassalage */ "Become vassal",
        /*  6 alliance */ "Alliance",
        /*  7 trade */ "Trade",
        /*  8 pact */ "Non-aggression pact",
        /*  9 pass */ "Army pass pact",
        /* 10 regionSend */ "Give regions: ",
        /* 11 regionAsk */ "Give regions: ",
        /* 12 technologySend */ "Technology: ",
        /* 13 technologyAsk */ "Technology: ",
        /* 14 goldSend */ "Gold: ",
        /* 15 goldAsk */ "Gold: ",
        /* 16 foodSend */ "provision: ",
        /* 17 foodAsk */ "provision: ",
        /* 18 recruitsSend */ "Recruits: ",
        /* 19 recruitsAsk */ "Recruits: ",
        /* 20 vassalageBr, freedom */ "Freedom",
    },
    .DVE_P_AcceptedRejected_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 i_JoinWar */ "You offered that you join war against: ",
        /*  3 you_JoinWar */ "You asked them to join war against: ",
        /*  4 peace */ "You offered to make peace",
        /*  5 vassalage */ "You offered them to become your vassal",
        /*  6 alliance */ "You offered to make alliance",
        /*  7 trade */ "You offered to trade",
        /*  8 pact */ "You offered to make non-aggression pact",
        /*  9 pass */ "You offered to make army pass pact",
        /* 10 regionSend */ "You gave them regions: ",
        /* 11 regionAsk */ "You asked them to give regions: ",
        /* 12 technologySend */ "You gave them technology: ",
        /* 13 technologyAsk */ "You asked them to give technology: ",
        /* 14 goldSend */ "You sent them gold: ",
        /* 15 goldAsk */ "You asked them to send gold: ",
        /* 16 foodSend */ "You sent them provision: ",
        /* 17 foodAsk */ "You asked them to send provision: ",
        /* 18 recruitsSend */ "You sent them recruits: ",
        /* 19 recruitsAsk */ "You asked them to send recruits: ",
        /* 20 vassalageBr */ "You offered set them free",
        /* 21 freedom */ "You asked them set you free",
    },
    .DVE_P_Terminated_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 war */ "Declared war",
        /*  2 */ nullptr,
        /*  3 */ nullptr,
        /*  4 */ nullptr,
        /*  5 */ nullptr,
        /*  6 allianceBr */ "Alliance" " terminated",
        /*  7 tradeBr */ "Trade" " terminated",
        /*  8 pactBr */ "Non-aggression pact" " terminated",
        /*  9 passBr */ "Army pass pact" " terminated",
    },
    .DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss = {
        /*  0 */ "",
        /*  1 */ "\nYou have good attitude with them",
        /*  2 */ "\nYou have bad attitude with them",
        /*  3 */ "\nYou are allies",
        /*  4 */ "\nYou are ally of their ally",
        /*  5 */ "\nYou are ally of their allies",
        /*  6 */ "\nYou are ally of their enemy",
        /*  7 */ "\nYou are ally of their enemies",
        /*  8 */ "\nYou trade with them",
        /*  9 */ "\nYou trade with their ally",
        /* 10 */ "\nYou trade with their allies",
        /* 11 */ "\nYou trade with their enemy",
        /* 12 */ "\nYou trade with their enemies",
        /* 13 */ "\nYou started a war against their vassal",
        /* 14 */ "\nYou started a war against their ally",
        /* 15 */ "\nYou started a war against their enemy",
        /* 16 */ "\nYou are leading a war against them",
        /* 17 */ "\nYou are leading a war against their vassal",
        /* 18 */ "\nYou are leading a war against their vassals",
        /* 19 */ "\nYou are leading a war against their ally",
        /* 20 */ "\nYou are leading a war against their allies",
        /* 21 */ "\nYou have the same enemy",
        /* 22 */ "\nYou have the same enemies",
        /* 23 */ "\nYou you made peace with their vassal",
        /* 24 */ "\nYou you made peace with their ally",
        /* 25 */ "\nYou you made peace with their enemy",
        /* 26 */ "\nYou border on them",
        /* 27 */ "\nYou border on their enemy",
        /* 28 */ "\nYou gave them back their regions",
        /* 29 */ "\nYou own their territories",
        /* 30 */ "\nYou own their capital",
        /* 31 */ "\nThey don't have enough gold",
        /* 32 */ "\nThey don't have enough provision",
        /* 33 */ "\nThey don't have enough recruits",
    },
    .DVE_P_Events_Messages_Ss = {
        /*  0 notEnoughGoldForMaintenanceOfArmy */ "You don't have enough <color=#FFB600>gold</color> for maintenance of armies.\n\n"
            "Your troops from the armies are disbanded back to recruits\n\n"
            "Build the buildings that bring <color=#FFB600>gold</color>, or disband the unnecessary recruits or troops, to reduce the maintenance costs",
        /*  1 notEnoughFoodForMaintenanceOfArmy */ "You don't have enough <color=#2EA222>food</color> for maintenance of armies.\n\n"
            "Your troops from the armies are disbanded back to recruits\n\n"
            "Build the buildings that bring <color=#2EA222>food</color>, or disband the unnecessary recruits or troops, to reduce the maintenance costs",
        /*  2 notEnoughGoldForMaintenanceOfRecruits */ "You don't have enough <color=#FFB600>gold</color> for maintenance of recruits.\n\n"
            "Your recruits are disbanded\n\n"
            "Build the buildings that bring <color=#FFB600>gold</color>, or disband the unnecessary recruits or troops, to reduce the maintenance costs",
        /*  3 notEnoughFoodForMaintenanceOfRecruits */ "You don't have enough <color=#2EA222>food</color> for maintenance of recruits.\n\n"
            "Your recruits are disbanded\n\n"
            "Build the buildings that bring <color=#2EA222>food</color>, or disband the unnecessary recruits or troops, to reduce the maintenance costs",
        /*  4 yourOwnerLostRegions */ "This is the country, you were dependent on, it has lost all its regions, and now you are no longer dependent on it",
        /*  5 youHaveBeenVassalized */ "The country vassalized you, and now you are dependent on it",
        /*  6 yourOwnerHasBeenVassalized */ "This country vassalizes the country you previously were dependent on,\n"
            "and now you are dependent on it",
    },
    .NWS_P_Issues_Ss = {
        /*  0 war declared */ "Declares war on: ",
        /*  1 peace made */ "Makes peace with: ",
        /*  2 alliance made */ "Makes alliance with: ",
        /*  3 region conquered */ "Conquered: ",
    },
    .DVE_P_TheyOffer_Title_S = "They offer:",
    .DVE_P_TheyAsk_Title_S = "They ask:",
    .DVE_P_TheyThreaten_Title_S = "They <color=red>require</color>:",
    .DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S = "\n\n<color=#E6E6E6>Reason</color>:",
    .DVE_P_MAP_Regions_you_get_S = "Regions you get: ",
    .DVE_P_MAP_Regions_you_own_S = "Regions you own: ",
    .DVE_P_MAP_Regions_they_get_S = "Regions they get: ",
    .DVE_P_MAP_Regions_they_own_S = "Regions they own: ",

    // ==== Information dialog and game notes: texts to come ======================================
    // Fields in this order: INF_P_Titles_Ss, INF_P_Texts_Ss, INF_P_Accept_BT, TNT_P_MainTitle_T,
    // TNT_P_MainButton_BT, TNT_P_Titles_Ts, TNT_P_Descriptions_Ts.

    // ==== Technology and advert bonus texts: texts to come ======================================
    // Fields in this order: TCK_P_TButt_Army_Main_Txt, TCK_P_TButt_Region_Main_Txt,
    // TCK_P_TButts_Army_1_Line_Txts .. TCK_P_TButts_Region_4_Line_Txts, TCK_P_Tree_Description_Army_Main_S,
    // TCK_P_Tree_Description_Region_Main_S, TCK_P_Tree_Description_Army_1_Line_Ss ..
    // TCK_P_Tree_Description_Region_4_Line_Ss, ADS_P_Bonuses_Names_Ss, ADS_P_Bonuses_Descriptions_Ss,
    // ADS_P_Bonuses_CantBeGot_Ss, ADS_P_Bonuses_Price_S, ADS_P_Bonuses_1_Viewing_S ..
    // ADS_P_Bonuses_5plus_Viewings_S.

    // ==== Panel labels: texts to come ===========================================================
    // Fields in the order of the "Panel labels" section of texts/game_text_members.h, from
    // Search_P_NoFound_Ts to MAP_P_LAP_Close_BT.
};
