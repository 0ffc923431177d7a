// English texts of the menu scene.
//
// Written in the order of MenuTextData (texts/menu_texts.h, texts/menu_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/menu_texts.h"

// Supplies the English strings as constant data: Language_DoSet_EN hands this object to full_fill,
// which copies each non-null text into the menu's labels, slots and tables. Arrays are matched by
// position alone, so a row dropped from Team_Names still compiles but shifts every later team;
// scenario "1861" starts at row 26, so its team 2 reads row 26 + 2 - 1 = 27, "CSA Side". The
// nullptr entries at info topic 6 keep topics 7 and 8 in place. Some strings are deliberately
// incomplete: "Slot " keeps its trailing space so that slot 3 becomes "Slot 3", and info text 7
// leaves a colour tag open, which full_fill closes after the version.
const MenuTextData kMenuTextsEN{
    .Game_UrgentNote_Txt = "<color=red>Attention</color>\r\n\r\n"
        "- This version of the game will no longer get updates related to the map\r\n\r\n"
        "- The <color=#e6e6e6>new maps and content</color> will be released to the <color=#e6e6e6>Kestrova</color> version of the game\r\n\r\n"
        "- The <color=#e6e6e6>Kestrova</color> version of the game can be installed on the developer's page in the app store, or from the main menu\r\n\r\n"
        "- Also, do not forget to follow the news of the game on the <color=#e6e6e6>social media</color>\r\n",
    .NG_M_Map_Buttons_Names = {"Europe 238 regions", "America 162 regions", "Europe 180 regions",
                               "Asia (<color=#E6E6E6>soon</color>)", "Africa (<color=#E6E6E6>soon</color>)"},
    .CleanMap = "Clean map",
    .NeutralTeam = "Neutral",
    .Team_Names = {
        // Map 0: 2013, 1950, 1941, 1939, 1914, 1812, 1700
        "NATO", "CIS", "Middle East", "North Africa", "Sweden and Finland", "Israel and Cyprus",
        "Warsaw Pact", "NATO",
        "German side", "Allies",
        "German side", "Allies", "Benelux", "Denmark and Norway",
        "\"Axis\" countries", "Entente countries",
        "Napoleon's side", "Coalition",
        "Sweden side", "Anti-Sweden coalition", "Catholic countries",
        // Map 1: 2020, 1861, 1846, 1775
        "USA and Canada", "Mexico", "Central America", "Caribbean", "South America",
        "USA Side", "CSA Side",
        "USA Side", "Mexico Side",
        "Great Britain", "Thirteen Colonies", "Allies of the Colonies",
        // Map 2: 400, -200
        "Western Rome", "Eastern Rome", "Enemies of Western Rome",
        "Rome", "Enemies of Rome", "Carthago", "Enemies of Carthago", "Seleucid Empire", "Celtic Union",
    },
    .LG_Slot_Autosave = "Autosave",
    .LG_Slot_Prefix = "Slot ",
    .DNS_P_Button = "Go to",
    .WAI_P_Text = "Loading...",

    .T_Search_P_NoFound_Ts = {"Nothing found", "Nothing found", "Nothing found"},
    .T_Search_P_Results_Ts = {"Search results:", "Search results:", "Search results:"},
    .T_Search_P_Other_Ts = {"Other countries:", "Other countries:", "Other countries:"},

    .T_WRM_P_WarminTexts_Ss = {
        /* 0 */ "Empty slot\n",
        /* 1 */ "The save file is not found in:\n",
        /* 2 */ "This saved game is of a map the game does not have\n",
        /* 3 */ "A saved scenario of this map cannot be read\n",
    },

    .T_MB_BTs = {"Load game", "New game", "Tutorial", "Settings", "ADs note", "Quit"},
    .T_NG_BTs = {"Map", "Regions", "Countries", "Balance", "Player"},

    .T_SP_Title_Settings_T = "Game settings",
    .T_SP_Title_Language_T = "Game language:",
    .T_SP_Title_Confirms_T = "What to confirm?",
    .T_SP_Confirms_BTs = {"Turn complete", "Army hire", "Army disband", "Troops disband", "Buildings destroy", "Region upgrades"},
    .T_SP_Title_SFX_T = "SFX:",
    .T_SP_SFX_BTs = {"Sounds", "Music"},
    .T_SP_Title_Other_T = "Other:",
    .T_SP_Other_BTs = {"Autosave", "Close up slider"},
    .T_SP_Accept_BT = "Set",

    .T_LG_Title_Load_T = "Load game",
    .T_LG_Accept_BT = "Accept and close",

    .T_UpgradeChecking_BT = "Checking for update...",
    .T_UpgradeTryAgain_BT = "Failed to connect\ntry again",
    .T_UpgradeAvailable_BT = "New update available",
    .T_UpgradeLastInstalled_BT = "Actual update installed",
    .T_Development_News_BT = "Dev news",
    .T_Development_Answers_BT = "Answers to the FAQ",

    .T_DNS_P_MainTitle_T = "Dev news",
    .T_DNS_P_Accept_BT = "Accept",
    .T_DNS_P_NotLoaded_Description_T = "Game news of the development of the game are stored on the \"server\"\n\n"
        "Check your network connection and try to load the news again",
    .T_DNS_P_NotLoaded_TryAgain_BT = "Try again",
    .T_DNS_P_NotLoaded_Connecting_BT = "Connection...",

    .T_INF_P_Accept_BT = "Accept",
    .T_INF_P_Titles_Ss = {
        /* 0 Ads_Note */ "Avertising in game",
        /* 1 NG_M */ "Panel of map and scenario",
        /* 2 NG_R */ "Panel of regions",
        /* 3 NG_T */ "Panel of countries",
        /* 4 NG_B */ "Panel of balance",
        /* 5 NG_P */ "Player choose panel",
        /* 6 */ nullptr,
        /* 7 LastUpdate_Note */ "Game version",
        /* 8 FAQ */ "Answers to the FAQ",
    },
    .T_INF_P_Texts_Ss = {
        /* 0 Ads_Note */ "<color=red>Attention</color>\n\n"
            "The game has <color=#0CA9DB>valuntare advertising</color>\n\n"
            "- The <color=#0CA9DB>advert</color> service, that provides the advertising may receive your \"cookie\" data to show you adequate advertising\n\n"
            "- The developer <color=red>does not receive</color> anything of your data\n\n"
            "- You watch the advertising <color=red>only</color> if you want to,\nif you <color=red>do not want</color> to watch it, you do not watch it\n\n"
            "- If you have watched 1 advertising, you get 1 or 2 <color=#0CA9DB>views</color>\n\n"
            "- The <color=#0CA9DB>views</color> can be exhanged for different things, for example <color=#FFB600>gold</color> or <color=#A22F22>recruits</color>",
        /* 1 NG_M */ "This is the panel where you can choose game map and one of the scenarios of the map\n\n"
            "- Each map has its prepared scenarios, but you can edit them and save as new ones,\nyou can save up to 22 of your edited scenarios per 1 map\n\n"
            "- When you have selected one of the scenarios, the game age also gets changed, you can see it on the <color=#0CA9DB>Balance</color> panel",
        /* 2 NG_R */ "This is the panel, where you can edit who owns the regions.\n\n"
            "- On the left panel, you can select a country and assign the regions to it by clicking on the regions themselves\n\n"
            "- You can also add armies to the regions",
        /* 3 NG_T */ "This is the panel where you can divide the countries into teams and set up attitude between them.\n\n"
            "- On the left panel you see the list of the teams, and you can create your own team, you can create up to 15 of your teams\n\n"
            "- On the central panel you see the list of the countries that are in the selected team\n\n"
            "- On the right panel you can see what attitudes the countries in the selected team have towards each other, and what attitude they have towards other teams,\nYou can always change these settings\n\n"
            "- 1 country cannot be a member of 2 or more teams at the same time\n\n"
            "- You cannot change or rename the <color=#0CA9DB>Neutral</color> team,\nthe team includes those countries that are without a team and are neutral by this",
        /* 4 NG_B */ "This is the panel where you can adjust the balance of the game.\n\n"
            "- The <color=#0CA9DB>Age</color> setting may get changed automatically after selecting a scenario in the <color=#0CA9DB>Map</color> panel\n\n"
            "- The <color=#0CA9DB>Age</color> setting determines which troops and what buildings are going to be in the game,\nbut also the <color=#0CA9DB>Age</color> setting determines economy of AI controlled countries",
        /* 5 NG_P */ "This is the panel where you can choose who you want to play for.\n\n"
            "- You can play for 1 or several countries\n\n"
            "- If you have choosen 0 countries, then you have the opportunity to start the game as a spectator,\nyou can do the same if you lose all your regions in the game",
        /* 6 */ nullptr,
        /* 7 LastUpdate_Note (+ version + "</color>") */ "You have installed the latest version of the game.\n\nThe version is: <color=#E6E6E6>",
        /* 8 FAQ */ "- <color=#E6E6E6>Why is there no multiplayer?</color>\n- The developer does not have the skills to work with the servers.\n\n"
            "- <color=#E6E6E6>Why is there is no world map?</color>\n- Bad optimization.\n\n"
            "- <color=#E6E6E6>Is it possible to add the: aviation, nuclear weapons, domestic politics, nobody's territories, uprises, player's modifications?</color>\n"
            "- Yes, but it is added to the <color=#D29E48>Kestrova</color> version of the game.\n\n"
            "- <color=#E6E6E6>Why was the Kestrova version released as another game, but not as an update?</color>\n"
            "- The main reason is that the update was not completed,\nit would not be able to replace this game,\nplayers would lose maps and progress in the game.",
    },

    .T_SUR_P_Title_Sure = "Are you sure?",
    .T_SUR_P_Yes_BT = "Yes",
    .T_SUR_P_No_BT = "No",
    .T_SUR_P_Cancel_BT = "Cancel",
    .T_SUR_P_GoToScenario_BT = "Go to the scenario",
    .T_SUR_P_DontSaveTheScenario_BT = "Don't save the scenario and continue",
    .T_SUR_P_Asks_Texts_Ss = {
        /* 0 unsaved scenario */ "You have edited or renamed the current scenario, and have not saved it.\n\n"
            "If you want to save it, go to the scenario\nand click <color=#0CA9DB>Save</color> or <color=#0CA9DB>Save as new</color>",
        /* 1 MB_Tutorial */ "Start tutorial?\n\nIt is recommended to complete the tutorial <color=#e6e6e6>two times</color>",
        /* 2 MB_Quit */ "Quit game?",
        /* 3 SAV_P_Load */ "Load game?",
        /* 4 NG_M_Delete_Scenario */ "Delete the scenario?",
        /* 5 NG_T_Team_Delete */ "Delete the team?",
        /* 6 NG_T_Team_DeleteFromAttitudes */ "Delete the team from the attitudes?",
        /* 7 opening a link (+ link) */ "Open the link:\n\n",
    },

    .T_NG_M_Title_Map_T = "Map",
    .T_NG_M_Title_Scenario_T = "Scenario",
    .T_NG_M_Center_BTs = {"Play", "Edit", "Save", "Save as new", "Delete"},

    .T_NG_R_Title_Countries_MapsFilterNames_Ss = {"Countries of Europe", "Countries of America", "Countries of Europe"},
    .T_NG_R_Title_Map_T = "Click function:",
    .T_NG_R_Right_BTs = {"Map painting", "Add/Remove army"},

    .T_NG_T_Title_Teams_T = "Teams",
    .T_NG_T_CreateTeam_BT = "Create team",
    .T_NG_T_AddCountry_BT = "Add countries",
    .T_NG_T_DeleteTeam_BT = "Delete the team",
    .T_NG_T_Title_AddCountries_T = "Add countries",
    .T_NG_T_AC_AddMarked_BT = "Add marked",
    .T_NG_T_AC_Cancel_BT = "Cancel",
    .T_NG_T_Title_AttiBetween_T = "Attitude among themselves",
    .T_NG_T_Atti_War_BT = "War",
    .T_NG_T_Atti_Alliacne_BT = "Alliance",
    .T_NG_T_Atti_Trade_BT = "Trade",
    .T_NG_T_Atti_Pact_BT = "Pact",
    .T_NG_T_Atti_Pass_BT = "Army pass",
    .T_NG_T_Title_AttiWithOther_T = "Attitude with other teams",
    .T_NG_T_AddTeam_BT = "Add teams",
    .T_NG_T_Title_AddTeams_T = "Add teams",
    .T_NG_T_AT_AddMarked_BT = "Add teams marked",
    .T_NG_T_AT_Cancel_BT = "Cancel",

    .T_NG_B_Title_GameDifficult_T = "Game difficult:",
    .T_NG_B_GameDifficult_BTs = {"Easy", "Middle", "Hard"},
    .T_NG_B_Title_TotalWar_T = "Total war:",
    .T_NG_B_TotalWar_BTs = {"All teams are at war among themselves.\nThe \"<color=#0CA9DB>Neutral</color>\" team does not participate",
                            "All countries are at war among themselves"},
    .T_NG_B_Title_AI_T = "AI:",
    .T_NG_B_AI_BTs = {"The turns, the <color=#0CA9DB>neutral</color> countries can be attacked after",
                      "The turns, the <color=#0CA9DB>not neutral</color> countries can declare wars after",
                      "The turns, the <color=#0CA9DB>neutral</color> countries can declare wars after"},
    .T_NG_B_Title_Age_T = "Game age:",

    .T_NG_P_Title_Countries_T = "Countries",
    .T_NG_P_Title_Selected_T = "Choosen",
    // The first letter of this text is a Cyrillic capital, as the game has always shown it.
    .T_NG_P_Title_Center_T = "Сhoose the country, or countries you want to play for.\n\nOr you can play as a spectator.",
    .T_NG_P_Start_BT = "Start",
    .T_NG_P_PlayeAsSpectator_BT = "Play as a spectator",

    .T_OTH_Txt_Find_S = "Find...",
    .T_OTH_Txt_MyScenario_S = "My scenario ",
    .T_OTH_Txt_Team_S = "Team ",
    .T_OTH_Txt_SoonUpdate_Title_S = "Soon in the game",
    .T_OTH_Txt_SoonUpdate_Text_S = "This map is not in the game yet.\n\n"
        "- The <color=#e6e6e6>new maps and content</color> are being prepared for the <color=#e6e6e6>Kestrova</color> version of the game\n\n"
        "- Follow the news of the game with the <color=#0CA9DB>Dev news</color> button of the main menu",
};
