// English texts of the gameplay scene.
//
// Written in the order of GameTexts (texts/game_texts.h, texts/game_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/game_texts.h"

// Supplies the English wording as one constant aggregate of string literals, where an entry's
// position in its array is its only key. The index comments are not checked by the compiler, so a
// reordered entry compiles and shows the wrong text. Adjacent literals join, so a lost comma
// merges two entries, shifts the later ones down and leaves the last null, as does any field left
// out. Numbering differs between the diplomacy tables: peace is 2 in DIO_OffersButtons_Names_Ss
// but 4 in DVE_P_Offers_And_Asks_Names_Ss. Keep trailing spaces, colons and line feeds, since
// values are appended directly: "Slot " plus 3 gives "Slot 3".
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

    // ==== Information dialog and game notes =====================================================
    // Fields in this order: INF_P_Titles_Ss, INF_P_Texts_Ss, INF_P_Accept_BT, TNT_P_MainTitle_T,
    // TNT_P_MainButton_BT, TNT_P_Titles_Ts, TNT_P_Descriptions_Ts.
    .INF_P_Titles_Ss = {
        /*  0 Ads_Note */ "Avertising in game",
        /*  1 ARC_P */ "Panel of the arcade mode",
        /*  2 DVE_P */ "Panel of the diplomatic offers and events",
        /*  3 CH_P_Upgrades */ "Upgrades of the region",
        /*  4 CH_P_Buildings */ "Buildings slots",
        /*  5 CH_P_BuildBuildings */ "Build building",
        /*  6 CH_P_Garrison */ "Garrison of the region",
        /*  7 CH_P_Army */ "Army",
        /*  8 CH_P_HireArmy */ "Hiring squads",
        /*  9 CRN_CTR_P */ "Country panel",
        /* 10 CRN_DIL_P */ "Diplomacy panel",
        /* 11 CRN_DIO_P */ "Negotiations panel",
        /* 12 CRN_CTR_P_Funds */ "Actions panel",
    },
    .INF_P_Texts_Ss = {
        /*  0 Ads_Note */ "<color=red>Attention</color>\n\n"
            "The game has <color=#0CA9DB>valuntare advertising</color>\n\n"
            "- The <color=#0CA9DB>advert</color> service, that provides the advertising may receive your \"cookie\" data to show you adequate advertising\n\n"
            "- The developer <color=red>does not receive</color> anything of your data\n\n"
            "- You watch the advertising <color=red>only</color> if you want to,\nif you <color=red>do not want</color> to watch it, you do not watch it\n\n"
            "- If you have watched 1 advertising, you get 1 or 2 <color=#0CA9DB>views</color>\n\n"
            "- The <color=#0CA9DB>views</color> can be exhanged for different things, for example <color=#FFB600>gold</color> or <color=#A22F22>recruits</color>",
        /*  1 ARC_P */ "This is a panel where you can enable or disable various functions of the arcade mode\n\n"
            "You can also set the age of the game, which affects the economy and behavior of the AI countries\n\n"
            "All changes are also saved when you save the game\n\n"
            "At the start of the game, all the checkboxes of the arcade mode functions are disabled by default,\nbut you can turn them back on again",
        /*  2 DVE_P */ "This is the panel, where you make decisions on diplomatic offers.\nAlso, here may be events that are important for you.\n\n"
            "The <color=#0CA9DB>Accept</color> button may not always be available for a number of reasons,\n"
            "basically, these are diplomatic offers that have become irrelevant, or decided in other ways before you got accepted or rejected them.\n\n"
            "For example, some of them:\n\n"
            "- The country offers you regions, but no longer owns them\n\n"
            "- The country is asking you for resources, but you do not have enough\n\n"
            "- The country offers you technology, but you already have this technology\n\n"
            "- The country asks you for technology, but it has already researched it while it was waiting for you\n\n"
            "- The country offers you to make the alliance pact, but you have already managed to make the alliance pact with it in another way\n\n"
            "- The country invites you to declare war on someone, but you have already declared the war\n\n"
            "- The country invites you to declare war on someone, but that someone has already lost all his regions",
        /*  3 CH_P_Upgrades */ "This is the panel of upgrades of the region.\n\n"
            "Here you can expand the opportunities of the region by upgrading the levels of its upgrades,\n"
            "depending on the selected game age, there are available 4 or 5 upgrades:\n\n"
            "<color=#BFBFBF>Level of region</color> - unlocks new slots for buildings\n\n"
            "<color=#A22F22>Level of barrack</color> - makes it possible to hire better troops squads\n\n"
            "<color=#BFBFBF>Level of garrison</color> - improves the garrison of the region, the garrison defends the region if there is no army in the region\n\n"
            "<color=#BFBFBF>Level of wall</color> - provides effective defense and the region is difficult to conquer without artillery\n\n"
            "<color=#A22F22>Level of port</color> - gives to the armies the opportunity to enter the sea",
        /*  4 CH_P_Buildings */ "This is the panel of buildings of the region.\n\n"
            "- Here you can see the already built buildings\n\n"
            "- You can build new buildings that will bring you resources.\nTo build a new building, click on the hammer icon in a free slot\n\n"
            "- You can destroy the buildings, click on the building itself that you want to destroy",
        /*  5 CH_P_BuildBuildings */ "Here you choose the building you want to build.\n\n"
            "There are 3 <color=#E6E6E6>types</color> of buildings, to switch the required <color=#E6E6E6>type</color> of buildings, click on the vertical buttons in the left corner of the panel\n\n"
            "Each <color=#E6E6E6>type</color> of building brings one of the resources:\n\n"
            "<color=#FFB600>Gold</color> - spent on upgrades, recruitment and maintenance of armies and troops\n\n"
            "<color=#2EA222>Food</color> - spent on maintenance of armies and troops\n\n"
            "<color=#A22F22>Recruits</color> - spent on recruiting new troops to the army, returned back if you disbanded the army or its squad\n\n"
            "Each <color=#E6E6E6>type</color> of the buildings has 2 buildings (classes):\n\n"
            "Building of 1 class - brings <color=#FFB600>gold</color> or <color=#2EA222>food</color> that is enough for maintance of 1 squad of troops and 100 recruits\n\n"
            "Building of 2 class - brings <color=#FFB600>gold</color> or <color=#2EA222>food</color> that is enough for maintance of 1.5 squad of troops and 150 recruits",
        /*  6 CH_P_Garrison */ "This is the garrison of the region, it defends the region if there is no army in the region,\n"
            "the amount of the garrison depends on the <color=#BFBFBF>level of garrison</color> of the region.\n\n"
            "If the garrison has been attacked, then it is restored after each turn",
        /*  7 CH_P_Army */ "This is the panel of army, here you can see what squads of troops the army has and you can hire new ones.\n\n"
            "- 1 region can have only 1 army\n\n"
            "- 1 army can have only 10 troops squads\nto hire new troops, click on the <color=#0CA9DB>Plus</color> icon on an empty slot of army\n\n"
            "- The army can be moved 1 time per turn,\nto move the army click on the move button in the lower right corner.\n\n"
            "- If you disband one of army squads, or the entire army, then all recruits will be returned back",
        /*  8 CH_P_HireArmy */ "This is the panel where you can hire new squads of troops to your army.\n\n"
            "- There are different types of the troops squads, to switch the type you need, click on the vertical buttons in the left corner of the panel\n\n"
            "- Not all troops squads may be hired,\nupgrade the <color=#A22F22>level of barrack</color> of the region to unlock all troops squads",
        /*  9 CRN_CTR_P */ "This is the country panel where you can see the economy of the country and take different actions.\n\n"
            "- On the left panel you can see information about your country and its diplomatic status\n\n"
            "- On the central panel you can see the economy of the country\n\n"
            "The resources that are spent on the maintenance per one turn:\n"
            "<color=#E6E6E6>1 squad in army</color> - <color=#FFB600>32 gold</color> and <color=#2EA222>8 food</color>\n"
            "<color=#E6E6E6>100 recruits</color> - <color=#FFB600>16 gold</color> and <color=#2EA222>4 food</color>\n\n"
            "- On the right panel there are different actions you can take",
        /* 10 CRN_DIL_P */ "This is the panel of diplomacy.\n\n"
            "- Here you can choose a country and see its diplomatic status with other countries,\nto choose a country click on the list or on the map\n\n"
            "- When you choose a country, the <color=#0CA9DB>Negotiations</color> button becomes available to you,\nclick on it if you want to start negotiations with the choosen country\n\n"
            "- You can also sort the list of countries or use the search,\nto sort the list of the countries, click on the buttons located left from the search,\n"
            "each of the buttons has 3 settings for the sorting",
        /* 11 CRN_DIO_P */ "This is the negotiation panel where you can send diplomatic offers to the country you chose.\n\n"
            "- Here you can add up to 7 diplomatic offers, and send them as 1 message\n\n"
            "- The offers can be sent or requested, click on the <color=#0CA9DB>Send</color> or <color=#0CA9DB>Request</color> buttons\n\n"
            "- The offers are divided into <color=#2EA222>Positive</color> and <color=#A22F22>Negative</color>:\n\n"
            "<color=#2EA222>Positive</color>: alliance, trade, pacts, sending of resources, transfering of regions or technologies\n\n"
            "<color=#A22F22>Negative</color>: war, termination of pacts\n\n"
            "The <color=#2EA222>Positive</color> and <color=#A22F22>Negative</color> offers cannot be mixed and send at the same time\n\n"
            "- If you vassalize a country, then all its vassals will become yours\n\n"
            "- If you are dependent on someone, then some diplomatic offers may be limited",
        /* 12 CRN_CTR_P_Funds */ "This is the panel where you can allocate funds\nand spend them on some actions\n\n"
            "- You can allocate <color=#FFB600>gold</color> and <color=#A22F22>recruits</color> on different actions\n\n"
            "- The actions are performed instantly, and only the allocated resources are spent on them\n\n"
            "- First of all, actions are performed in more profitable regions,\n"
            "for example, if you allocated funds to improve the garrison, then those regions that are near the borders and without armies will be upgraded first",
    },
    .INF_P_Accept_BT = "Accept",
    .TNT_P_MainTitle_T = "Game note",
    .TNT_P_MainButton_BT = "Accept",
    .TNT_P_Titles_Ts = {"Game purpose", "Resources", "Map", "Regions", "Armies", "Troops", "Technologies", "Diplomacy",
                        "Events", "Arcade mode", "Map appearance", "Information"},
    .TNT_P_Descriptions_Ts = {
        /*  0 */ "To win, you need to conquest half of the map leading your armies and using diplomacy",
        /*  1 */ "There are 3 types of resources in the game:\n\n"
            "<color=#FFB600>Gold</color> - spent on upgrades, hiring and maintenance of armies and troops\n\n"
            "<color=#2EA222>Food</color> - spent on maintenance of armies and troops\n\n"
            "<color=#A22F22>Recruits</color> - spent on hiring new troops to the army, returned back if you disbanded the army or its squad",
        /*  2 */ "On the map, you can interact with <color=#BFBFBF>regions</color> and with <color=#FFB600>armies</color> and <color=#FFB600>ships</color>\n\n"
            "To interact with them, click on them on the map",
        /*  3 */ "Each region has <color=#e6e6e6>3 things</color>:\n\n"
            "<color=#2EA222>Upgrades</color> - expand the opportunities of the region\n\n"
            "<color=#FFB600>Slots for buildings</color> - on them you can build buildings resources\n\n"
            "<color=#BFBFBF>Garrison</color> - defends the region if there is no army in the region",
        /*  4 */ "Each army is based on squads, you can have up to 10 squads in 1 army, <color=#A22F22>recruits</color> and <color=#FFB600>gold</color> are spent on hiring the squads.\n"
            "If you disband the army or one of its squad, then the <color=#A22F22>recruits</color> are returned back\n\n"
            "After successful battles, the squads of the army increase their <color=#FFB600>rank</color> and become more effective",
        /*  5 */ "You can hire <color=#e6e6e6>3 types of troops</color> to your army:\n\n"
            "<color=#e6e6e6>Infantry</color> - this is the basis of the army\n\n"
            "<color=#e6e6e6>Artillery</color> - deals damage to infantry and tanks, in order to have the maximum damage, you should have 1 infantry per each artillery\n\n"
            "<color=#e6e6e6>Tank</color> - deals damage to all, in order to have the maximum damage, you should have 1 infantry per each tank",
        /*  6 */ "Don't forget to upgrade the technologies, they will increase the effectiveness of your <color=#FFB600>armies</color> and increase the benefits of your <color=#BFBFBF>regions</color>.\n\n"
            "The technologies can be researched by yourself or you can get/buy them with the help of diplomacy",
        /*  7 */ "The diplomacy gives you the opportunity to conclude alliances, to trade, to make non-aggression pacts\n\n"
            "to declare wars or to exchange the resources, regions and technologies",
        /*  8 */ "Various events or diplomatic offers from other countries can appear during the game, they will be displayed on the top of the screen\n\n"
            "- To open the events and interact with them, click on them\n\n"
            "- If you complete the turn, the unopened events will disappear",
        /*  9 */ "The <color=#00FFFF>arcade mode</color> gives you the opportunities to play without limits on resources, to switch between all countries,\n"
            "to interact with all <color=#BFBFBF>regions</color>, and move all <color=#FFB600>armies</color> and <color=#FFB600>ships</color> without limits",
        /* 10 */ "In the pause menu, you can customize the appearance of the map, regions and interface.\n\n"
            "In this way, you can choose the type of map that suits you best\n\n"
            "Each map has its own separate settings, the settings are saved separately for each map",
        /* 11 */ "Almost each panel and its windows in the game have the <color=#0CA9DB>info</color> button located in the upper right corner.\n\n"
            "Click on it to open help about the panel, you can also use this button if some button on the panel is unavailable and you do not know why",
    },

    // ==== Technology and advert bonus texts =====================================================
    // Fields in this order: TCK_P_TButt_Army_Main_Txt, TCK_P_TButt_Region_Main_Txt,
    // TCK_P_TButts_Army_1_Line_Txts .. TCK_P_TButts_Region_4_Line_Txts, TCK_P_Tree_Description_Army_Main_S,
    // TCK_P_Tree_Description_Region_Main_S, TCK_P_Tree_Description_Army_1_Line_Ss ..
    // TCK_P_Tree_Description_Region_4_Line_Ss, ADS_P_Bonuses_Names_Ss, ADS_P_Bonuses_Descriptions_Ss,
    // ADS_P_Bonuses_CantBeGot_Ss, ADS_P_Bonuses_Price_S, ADS_P_Bonuses_1_Viewing_S ..
    // ADS_P_Bonuses_5plus_Viewings_S.
    .TCK_P_TButt_Army_Main_Txt = "Army",
    .TCK_P_TButt_Region_Main_Txt = "Region",
    .TCK_P_TButts_Army_1_Line_Txts = {"Morale I", "Morale II", "Morale III"},
    .TCK_P_TButts_Army_2_Line_Txts = {"Tactics I", "Tactics II", "Tactics III"},
    .TCK_P_TButts_Army_3_Line_Txts = {"Retreat I", "Retreat II", "Retreat III"},
    .TCK_P_TButts_Region_1_Line_Txts = {"Taxes I", "Taxes II"},
    .TCK_P_TButts_Region_2_Line_Txts = {"Production I", "Production II", "Production III"},
    .TCK_P_TButts_Region_3_Line_Txts = {"Recruits I", "Recruits II", "Recruits III"},
    .TCK_P_TButts_Region_4_Line_Txts = {"Seafaring I"},
    .TCK_P_Tree_Description_Army_Main_S = "Allows to hire armies",
    .TCK_P_Tree_Description_Region_Main_S = "Allows to upgrade regions",
    .TCK_P_Tree_Description_Army_1_Line_Ss = {
        "Increases the morale of troops by 15%\n\nThe higher the morale, the more chances that the army will fight to its last soldier",
        "Increases the morale of troops by 30%\n\nThe higher the morale, the more chances that the army will fight to its last soldier",
        "Increases the morale of troops by 50%\n\nThe higher the morale, the more chances that the army will fight to its last soldier",
    },
    .TCK_P_Tree_Description_Army_2_Line_Ss = {
        "Increases the tactics by 15%\n\nTactics reduce troop losses, especially important in unequal battles",
        "Increases the tactics by 30%\n\nTactics reduce troop losses, especially important in unequal battles",
        "Increases the tactics by 50%\n\nTactics reduce troop losses, especially important in unequal battles",
    },
    .TCK_P_Tree_Description_Army_3_Line_Ss = {
        "Increases retreating by 30%\n\nIf your army has been attacked, then it will not be completely defeated, and will retreat to allied region",
        "Increases retreating by 60%\n\nIf your army has been attacked, then it will not be completely defeated, and will retreat to allied region",
        "Increases retreating by 90%\n\nIf your army has been attacked, then it will not be completely defeated, and will retreat to allied region",
    },
    .TCK_P_Tree_Description_Region_1_Line_Ss = {
        "Each of your regions will be bringing <color=#FFB600>gold</color> not depending on what buildings it has\n\n"
            "The brought <color=#FFB600>gold</color> amount is enough for the maintenance of <color=#E6E6E6>one</color> squad of troops per region",
        "Each of your regions will be bringing <color=#FFB600>gold</color> not depending on what buildings it has\n\n"
            "The brought <color=#FFB600>gold</color> amount is enough for the maintenance of <color=#E6E6E6>two</color> squads of troops per region",
    },
    .TCK_P_Tree_Description_Region_2_Line_Ss = {
        "Each of your regions will be bringing <color=#2EA222>food</color> not depending on what buildings it has\n\n"
            "The brought <color=#2EA222>food</color> amount is enough for the maintenance of <color=#E6E6E6>one</color> squad of troops per region",
        "Each of your regions will be bringing <color=#2EA222>food</color> not depending on what buildings it has\n\n"
            "The brought <color=#2EA222>food</color> amount is enough for the maintenance of <color=#E6E6E6>two</color> squads of troops per region",
        "Each of your regions will be bringing <color=#2EA222>food</color> not depending on what buildings it has",
    },
    .TCK_P_Tree_Description_Region_3_Line_Ss = {
        "Each of your regions will be bringing <color=#A22F22>recruits</color> not depending on what buildings it has",
        "Each of your regions will be bringing <color=#A22F22>recruits</color> not depending on what buildings it has",
        "Each of your regions will be bringing <color=#A22F22>recruits</color> not depending on what buildings it has",
    },
    .TCK_P_Tree_Description_Region_4_Line_Ss = {
        "Allows you to build ports in your regions\n\nThe ports make it possible for armies to enter the sea",
    },
    .ADS_P_Bonuses_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "Technology",
        /*  3 */ "The level of region",
        /*  4 */ "Ports",
        /*  5 */ "Walls",
        /*  6 */ "Gold",
        /*  7 */ "Gold",
        /*  8 */ "Food",
        /*  9 */ "Food",
        /* 10 */ "Recruits",
        /* 11 */ "Recruits",
    },
    .ADS_P_Bonuses_Descriptions_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "\n\nCompletes the researching of technology",
        /*  3 */ "\n\nUpgrades the level of all your regions to maximum\n\nThe number of regions where the level is going to be upgraded: ",
        /*  4 */ "\n\nBuild ports in all your regions\n\nThe number of regions where the ports are going to be built: ",
        /*  5 */ "\n\nUpgrades the level of wall in all your regions to maximum\n\nThe number of regions where the level of wall is going to be upgraded: ",
        /*  6 */ "\n\nGet: ",
        /*  7 */ "\n\nGet: ",
        /*  8 */ "\n\nGet: ",
        /*  9 */ "\n\nGet: ",
        /* 10 */ "\n\nGet: ",
        /* 11 */ "\n\nGet: ",
    },
    .ADS_P_Bonuses_CantBeGot_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "\n\n(<color=#2EA222>You are not researching any technology</color>)",
        /*  3 */ "\n\n(<color=#2EA222>You don't have regions that could be upgraded</color>)",
        /*  4 */ "\n\n(<color=#2EA222>You have no regions without ports</color>)",
        /*  5 */ "\n\n(<color=#2EA222>You don't have regions that could be upgraded</color>)",
        /*  6 */ "\n\n(<color=#2EA222>You already have the maximum amount of gold</color>)",
        /*  7 */ "\n\n(<color=#2EA222>You already have the maximum amount of gold</color>)",
        /*  8 */ "\n\n(<color=#2EA222>You already have the maximum amount of food</color>)",
        /*  9 */ "\n\n(<color=#2EA222>You already have the maximum amount of food</color>)",
        /* 10 */ "\n\n(<color=#2EA222>You already have the maximum amount of recruits</color>)",
        /* 11 */ "\n\n(<color=#2EA222>You already have the maximum amount of recruits</color>)",
    },
    .ADS_P_Bonuses_Price_S = "Price: ",
    .ADS_P_Bonuses_1_Viewing_S = " <color=#0CA9DB>viewing</color>",
    .ADS_P_Bonuses_2_Viewings_S = " <color=#0CA9DB>viewings</color>",
    .ADS_P_Bonuses_3_Viewings_S = " <color=#0CA9DB>viewings</color>",
    .ADS_P_Bonuses_4_Viewings_S = " <color=#0CA9DB>viewings</color>",
    .ADS_P_Bonuses_5plus_Viewings_S = " <color=#0CA9DB>viewings</color>",

    // ==== Panel labels ==========================================================================
    // Fields in the order of the "Panel labels" section of texts/game_text_members.h, from
    // Search_P_NoFound_Ts to MAP_P_LAP_Close_BT.
    .Search_P_NoFound_Ts = {"Nothing found", "Nothing found"},
    .Search_P_Results_Ts = {"Search results:", "Search results:"},
    .Search_P_Other_Ts = {"Other countries:", "Other countries:"},
    .TRN_P_TurnBoost_BT = "Boost",
    .CH_P_TroopsBlock_T = "You can hire new troops only in your territories, or in the territories of your allies",
    .CH_P_CancelMove_BT = "Cancel",
    .VSL_P_MainTitle_T = "Vassalize:",
    .SUR_P_Accept_BT = "Accept",
    .SUR_P_Yes_BT = "Yes",
    .SUR_P_No_BT = "No",
    .SUR_P_Cancel_BT = "Cancel",
    .SUR_P_Cancel2_BT = "Cancel",
    .SUR_P_AskMoveArmy_BT = "Ask to move army",
    .SUR_P_AskArmyPass_BT = "Ask for army pass pact",
    .SUR_P_Negotiations_BT = "Negotiations",
    .YTR_P_Play_BT = "Play",
    .ATK_P_TitleVictory_T = "Victory",
    .ATK_P_TitleDefeat_T = "Defeat",
    .ATK_P_Attack_BT = "Attack",
    .ATK_P_Cancel_BT = "Cancel",
    .ATK_P_Accept_BT = "Accept",
    .ATK_P_Conquer_BT = "Conquer the region",
    .EVL_P_Accept_All_BT = "Acept all",
    .EVL_P_Reject_All_BT = "Reject all",
    .EVL_P_Clean_Unimportant_BT = "Clean unimportant",
    .EVL_P_Clean_All_BT = "Clean all",
    .DVE_P_Title_TheirMessages_T = "Their messages:",
    .DVE_P_Title_TheyAccepted_T = "They accepted",
    .DVE_P_Title_TheyRejected_T = "They rejected",
    .DVE_P_Accept_BT = "Accept",
    .DVE_P_ShowRegionsOnMap_BT = "Show the regions on the map",
    .DVE_P_Reject_BT = "Reject",
    .DVE_P_ShowRegionsOnMap2_BT = "Show the regions on the map",
    .DVE_P_MAP_Title_T = "Exchange of the regions",
    .DVE_P_MAP_Accept_BT = "Accept",
    .PAU_P_MainButtons_Ts = {"Resume", "Save", "Load", "Screenshot mode", "Settings", "Game note", "Ads note", "Menu",
                             "Quit", "Arcade mode"},
    .PAU_P_LeftTitles_Ts = {"Sea and landscape", "Grid color", "Regions", "Seen on the map", "Cities", "Flags of regions",
                            "Armies and ships"},
    .PAU_P_RightTitles_Ts = {"Buttons", "Interface", "Mini interface", "Show FPS", "Spectator mode", "Autoplay"},
    .SAV_P_Accept_BT = "Accept and close",
    .SP_Title_Settings_T = "Game settings",
    .SP_Title_Language_T = "Game language:",
    .SP_Title_Confirms_T = "What to confirm?",
    .SP_Confirms_BTs = {"Turn complete", "Army hire", "Army disband", "Troops disband", "Buildings destroy", "Region upgrades"},
    .SP_Title_SFX_T = "SFX:",
    .SP_SFX_BTs = {"Sounds", "Music"},
    .SP_Title_Other_T = "Other:",
    .SP_Other_BTs = {"Autosave", "Close up slider"},
    .SP_Accept_BT = "Set",
    .GVD_P_Title_Victory_T = "Victory",
    .GVD_P_Title_Defeat_T = "Defeat",
    .GVD_P_Continue_BT = "Continue game",
    .GVD_P_ContinueAsSpectator_BT = "Switch to the spectator mode",
    .GVD_P_Menu_BT = "Menu",
    .ADS_P_Title_Viewings_T = "Viewings:",
    .ADS_P_Title_Bonuses_T = "Bonuses:",
    .ADS_P_Note_T = "1 ads video brings you 1-2 <color=#0CA9DB>viewings</color>\n\n"
        "The <color=#0CA9DB>viewings</color> can be exchanged for various bonuses\n\n"
        "The <color=#0CA9DB>viewings</color> <color=#2EA222>will not be lost</color> if you start a new game",
    .ADS_P_Button_Initialize_BT = "Initialize",
    .ADS_P_Button_Connection_BT = "Connecting...",
    .ADS_P_Button_Failed_BT = "Failed to connect\ntry again",
    .ADS_P_Button_Prepare_BT = "Prepare video",
    .ADS_P_Button_Watch_BT = "Watch video",
    .ADS_P_Button_Get_BT = "Get",
    .ADS_P_Button_Got_BT = "Got",
    .ARC_P_Title_T = "Arcade mode",
    .ARC_P_Title_Age_T = "Age",
    .ARC_P_Marks_Ts = {
        "Additional abilities interface",
        "The resources don't get spent",
        "Ability to interact with all regions armies and ships",
        "Technologies get researched instantly",
        "AI countries accept all your offers",
        "AI countries don't attack the regions of player countries",
        "AI countries don't attack the regions of other AI countries",
        "Freeze diplomacy for AI",
    },
    .ARC_P_Accept_BT = "Accept",
    .ARC_P_AdditionalButtons_Ts = {"Is player", "Conquer region", "Play for", "Upgrades +", "Upgrades -", "Garrison +",
                                   "Garrison -", "Destroy all", "Rank +", "Rank -"},
    .CTR_P_Title_Economy_T = "Economy",
    .CTR_P_Title_Actions_T = "Actions",
    .CTR_P_Title_Recruits_T = "Recruits:",
    .CTR_P_Title_Buildings_T = "Buildings:",
    .CTR_P_Title_Diplomacy_T = "Diplomacy:",
    .CTR_P_Title_SpendingFunds_T = "Spending funds:",
    .CTR_P_Title_DoingActions_T = "Spend on:",
    .CTR_P_Title_Economy_CostsArmy_T = "Army maintenance",
    .CTR_P_Title_Economy_CostsRecruits_T = "Recruits maintenance",
    .CTR_P_Title_Economy_ProfitNextTurn_T = "Profit for the next turn",
    .CTR_P_Button_Economy_DontReceiveRecruits_BT = "Don't get recruits",
    .CTR_P_Buttons_Actions_BTs = {"Spend funds on:", "Manage buildings", "Manage recruits", "Diplomacy"},
    .CTR_P_Buttons_Recruits_BTs = {"Disband 10", "Disband 50", "Disband 100", "Disband 500", "Disband 1 000",
                                   "Disband 5 000", "Disband 10 000", "Disband 50 000", "Disband all"},
    .CTR_P_Buttons_Buildings_BTs = {"Destroy gold-bring", "Destroy food-bring", "Destroy recruits-bring", "Destroy all buildings"},
    .CTR_P_Buttons_Diplomacy_BTs = {
        "Terminate all\narmy pass pacts",
        "Terminate all\ntrade pacts",
        "Terminate all\nalliance pacts",
        "Declare wars\non all countries",
        "Offer peace\nto all enemies",
        "Offer pact\nto all countries",
        "Offer trade\nto all countries",
        "Offer alliance\nto all countries",
    },
    .CTR_P_Buttons_DoingActions_BTs = {"Upgrade regions", "Upgrade garrisons", "Build ports", "Build walls", "Gold buildings",
                                       "Food buildings", "Recruits buildings", "Hire armies", "Hire troops in armies"},
    .CTR_P_LAP_Negotiations_BT = "Negotiations",
    .CTR_P_LAP_Close_BT = "Close",
    .NWS_P_MainTitle_T = "News",
    .NWS_P_NoNews_T = "No news yet",
    .TCK_P_MainTitle_T = "Technologies",
    .TCK_P_Research_BT = "Research",
    .TCK_P_StopResearch_BT = "Cancel researching",
    .TCK_P_Researched_BT = "Researched",
    .TCK_P_AnotherResearching_BT = "You are already researching another technology",
    .TCK_P_Note_Title_T = "Note",
    .TCK_P_Note_Description_T = "1) - Here you can research different technologies, to start the researching select a technology and click <color=#0CA9DB>Research</color>\n\n"
        "2) - You can research only 1 technology at the same time, if you changed your mind to research some technology, then you can cancel the researching and start another one",
    .DIL_P_HintTitle_BT = "Click on the <color=#0CA9DB>map</color> or <color=#0CA9DB>list</color>",
    .DIL_P_Negotiations_BT = "Negotiations",
    .DIO_P_CA_LAP_Negotiations_BT = "Negotiations",
    .DIO_P_CA_LAP_Close_BT = "Close",
    .DIO_P_CP_LAP_Negotiations_BT = "Negotiations",
    .DIO_P_CP_LAP_Close_BT = "Close",
    .DIO_P_Add_BT = "Add an offer",
    .DIO_P_Send_BT = "Send",
    .DIO_P_Require_BT = "Require",
    .DIO_P_Offers_Title_T = "Choose the offer",
    .DIO_P_Regions_Confirm_BT = "Confirm",
    .DIO_P_Technology_Title_T = "Choose technology",
    .DIO_P_Resources_Confirm_BT = "Confrim",
    .DIO_P_Resources_Cancel_BT = "Cancel",
    .MAP_P_Map_Title_T = "Map",
    .MAP_P_Note_Title_T = "Note",
    .MAP_P_Note_Description_T = "1) - Click on the map to choose a country, try to click on the <color=#0CA9DB>center of regions</color>\n\n"
        "2) - Click <color=#0CA9DB>repeatedly</color> on the choosen country to annul the choice,\nor click on another country to switch to it",
    .MAP_P_Country_Negotiatins_BT = "Negotiations",
    .MAP_P_LAP_Negotiatins_BT = "Negotiations",
    .MAP_P_LAP_Close_BT = "Close",
};
