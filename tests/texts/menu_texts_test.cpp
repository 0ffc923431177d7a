// The menu's language fills: what they write, the built-in scenario and team names, the order that
// carries meaning, the Turkish labels over English, and the data of the four languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu_fixture.h"
#include "text_shape.h"
#include "texts/menu_language.h"

namespace {

std::string text(const tabula::Text* label) {
    return label->text;
}

TEST(MenuTexts, EnglishFillWritesLabelsSlotsTablesAndComposedTexts) {
    MenuFixture menu;
    menu.Language_DoSet_EN();

    EXPECT_EQ(text(menu.T_MB_BTs[0]), "Load game");
    EXPECT_EQ(text(menu.T_MB_BTs[5]), "Quit");
    EXPECT_EQ(text(menu.T_NG_BTs[2]), "Countries");
    EXPECT_EQ(text(menu.T_SUR_P_Title_Sure), "Are you sure?");
    // The first letter is the two bytes D0 A1, not an ASCII C, so a plain "Choose" would not
    // match.
    EXPECT_EQ(
        text(menu.T_NG_P_Title_Center_T),
        "\xD0\xA1hoose the country, or countries you want to play for.\n\nOr you can play as a spectator.");
    // The first 30 bytes are the whole coloured heading: 11 for the opening tag, 9 for the word, 8
    // for the closing tag and 2 for the CR LF.
    EXPECT_EQ(text(menu.Game_UrgentNote_Txt).substr(0, 30), "<color=red>Attention</color>\r\n");
    EXPECT_EQ(text(menu.NG_M_Map_Buttons_Names[3]), "Asia (<color=#E6E6E6>soon</color>)");
    EXPECT_EQ(text(menu.WAI_P_Text), "Loading...");

    // Warnings: entry 1 names the save folder of the moment.
    EXPECT_EQ(menu.T_WRM_P_WarminTexts_Ss[0], "Empty slot\n");
    // The fixture's Data_SaveLoadPath is read when the fill runs and set between the fixed text
    // and a closing line feed.
    EXPECT_EQ(menu.T_WRM_P_WarminTexts_Ss[1], "The save file is not found in:\n/data/saves/\n");
    // Questions: the link follows entry 7.
    EXPECT_EQ(menu.T_SUR_P_Asks_Texts_Ss[2], "Quit game?");
    EXPECT_EQ(menu.T_SUR_P_Asks_Texts_Ss[7], "Open the link:\n\n");
    // Information dialog: the version after the text of "LastUpdate_Note"; topic 6 is never written.
    const std::string last_update = menu.T_INF_P_Texts_Ss[7].str();
    EXPECT_EQ(
        last_update,
        "You have installed the latest version of the game.\n\nThe version is: <color=#E6E6E6>2.5</color>");
    EXPECT_EQ(menu.T_INF_P_Titles_Ss[8], "Answers to the FAQ");
    // Unset differs from empty: a topic the fill skips keeps the state of a new entry.
    EXPECT_TRUE(menu.T_INF_P_Titles_Ss[6].is_unset());
    EXPECT_TRUE(menu.T_INF_P_Texts_Ss[6].is_unset());
    // One number for each of the 16 topics, with 0 for the unwritten topic 6. Small whole numbers
    // are exact as floats, so comparing for equality works.
    const std::vector<float> extra{2, 4, 4, 6, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(menu.T_INF_P_Texts_EmptyLineFeeds_Floats, extra);
    // Load panel of six slots, news link buttons.
    const char* slots[] = {"Autosave", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5"};
    // Label 0 has a text of its own; labels 1 to 5 are the slot prefix followed by the label's own
    // index.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(text(menu.T_LG_Slots_BTs[i]), slots[i]);
    for (const tabula::Text* b : menu.T_DNS_P_Button_BTs) EXPECT_EQ(text(b), "Go to");
    // Single slots.
    EXPECT_EQ(menu.T_OTH_Txt_MyScenario_S, "My scenario ");
    EXPECT_EQ(menu.T_OTH_Txt_Team_S, "Team ");
    EXPECT_EQ(menu.T_OTH_Txt_SoonUpdate_Title_S, "Soon in the game");
    EXPECT_FALSE(menu.T_OTH_Txt_SoonUpdate_Text_S.empty());
    // Table capacities stay as the constructor made them.
    EXPECT_EQ(menu.T_WRM_P_WarminTexts_Ss.size(), 12u);
    // Capacity is not the number of texts: the questions have 32 entries, yet entry 8 is already
    // unset.
    EXPECT_EQ(menu.T_SUR_P_Asks_Texts_Ss.size(), 32u);
    EXPECT_EQ(menu.T_INF_P_Texts_Ss.size(), 16u);
    EXPECT_EQ(menu.T_NG_R_Title_Countries_MapsFilterNames_Ss.size(), 8u);
    EXPECT_TRUE(menu.T_SUR_P_Asks_Texts_Ss[8].is_unset());
}

TEST(MenuTexts, FillEmptiesTheSearchFieldsWithoutRunningTheirListeners) {
    MenuFixture menu;
    int searches = 0;
    for (tabula::TextField& field : menu.search_fields) {
        field.set_text("Fra");
        // Added after set_text, so the change made by the set-up is not counted. A fill that
        // notified the listeners of all three fields would bring the count to at least 3.
        field.on_value_changed.add([&](const std::string&) { ++searches; });
    }
    menu.Language_DoSet_RU();
    for (std::size_t i = 0; i < menu.search_fields.size(); ++i) {
        EXPECT_EQ(menu.search_fields[i].text(), "");
        EXPECT_EQ(text(menu.search_placeholders[i]), "Найти...");
    }
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(menu.T_OTH_Txt_Find_S, "Найти...");
}

TEST(MenuTexts, CountryNamesAndListsWithoutRenames) {
    MenuFixture menu;
    menu.Language_DoSet_ES();
    EXPECT_EQ(menu.Ctrs_Names[15], "Republica checa");
    EXPECT_EQ(menu.Ctrs_Names[58], "Roma");
    EXPECT_EQ(menu.Ctrs_Names[17], "Turquía");
    // Indices 0 and 277 are the first and last of the 278 countries, so a loop that starts late or
    // stops early fails in whichever of the five lists it fills.
    for (const std::vector<tabula::Text*>& list : menu.country_lists) {
        EXPECT_EQ(text(list[0]), "Inglaterra");
        EXPECT_EQ(text(list[277]), country_name(277, Lang::ES));
    }
}

// Scenario names and team names after each full fill: every built-in slot of every map, with the
// neutral team in team slot 0, the clean map in slot 8, and the slots the names never reach.
TEST(MenuTexts, BuiltInScenarioAndTeamNamesPerLanguage) {
    struct Scenario {
        int map, slot;
        const char* name;
    };
    // Years read the same in every language, so one column is enough. The rows cover slots 0 to 6
    // of map 0, 0 to 3 of map 1, and 0 and 1 of map 2.
    const Scenario years[] = {{0, 0, "2013"}, {0, 1, "1950"}, {0, 2, "1941"}, {0, 3, "1939"}, {0, 4, "1914"},
                              {0, 5, "1812"}, {0, 6, "1700"}, {1, 0, "2020"}, {1, 1, "1861"}, {1, 2, "1846"},
                              {1, 3, "1775"}, {2, 0, "400"},  {2, 1, "-200"}};
    struct Team {
        int map, slot, team;
        const char* en;
        const char* ru;
        const char* es;
    };
    const Team teams[] = {
        {0, 0, 1, "NATO", "НАТО", "OTAN"},
        {0, 0, 3, "Middle East", "Ближний Восток", "Oriente"},
        {0, 0, 6, "Israel and Cyprus", "Израиль и Кипр", "Israel y Chipre"},
        {0, 1, 1, "Warsaw Pact", "ОВД", "Pacto de Varsovia"},
        {0, 1, 2, "NATO", "НАТО", "OTAN"},
        {0, 2, 1, "German side", "Германская сторона", "Lado De Alemania"},
        {0, 3, 4, "Denmark and Norway", "Дания и Норвегия", "Dinamarca y Noruega"},
        {0, 4, 1, "\"Axis\" countries", "Страны \"Оси\"", "Países del \"Eje\""},
        {0, 4, 2, "Entente countries", "Страны Антанты", "Entente countries"},
        {0, 5, 1, "Napoleon's side", "Сторона Наполеона", "Lado de Napoleón"},
        {0, 6, 3, "Catholic countries", "Католические державы", "Países católicos"},
        {1, 0, 1, "USA and Canada", "США и Канада", "Estados Unidos y Canadá"},
        {1, 0, 5, "South America", "Южная Америка", "América del Sur"},
        {1, 1, 2, "CSA Side", "Сторона КША", "Estados Confederados"},
        {1, 2, 2, "Mexico Side", "Сторона Мексики", "México"},
        {1, 3, 3, "Allies of the Colonies", "Союзники Колоний", "Aliados de las Colonias"},
        {2, 0, 1, "Western Rome", "Западный Рим", "Roma Occidental"},
        {2, 0, 3, "Enemies of Western Rome", "Враги Западного Рима", "Enemigos de Roma Occidental"},
        {2, 1, 3, "Carthago", "Карфаген", "Cartago"},
        {2, 1, 6, "Celtic Union", "Кельтский союз", "Unión Celta"},
    };
    struct Language {
        // A pointer to the fill itself. The call needs the parentheses in (menu.*lang.fill)(),
        // because a call binds tighter than .* does.
        void (MenuTexts::*fill)();
        const char* clean_map;
        const char* neutral;
        // Selects a column of Team: with &Team::ru, t.*lang.team for the first row gives "НАТО".
        const char* Team::*team;
    };
    const Language languages[] = {{&MenuTexts::Language_DoSet_EN, "Clean map", "Neutral", &Team::en},
                                  {&MenuTexts::Language_DoSet_RU, "Чистая карта", "Нейтральные", &Team::ru},
                                  {&MenuTexts::Language_DoSet_ES, "Mapa limpio", "Neutrales", &Team::es}};
    for (const Language& lang : languages) {
        // A new menu for each language, so nothing an earlier fill wrote can satisfy a check, and
        // the entries expected to be unset start that way.
        MenuFixture menu;
        (menu.*lang.fill)();
        for (const Scenario& s : years) {
            EXPECT_EQ(menu.record(s.map, s.slot).Scenario_Name, s.name) << s.map << "/" << s.slot;
            EXPECT_EQ(menu.record(s.map, s.slot).Teams_Names[0], lang.neutral) << s.map << "/" << s.slot;
        }
        for (const Team& t : teams)
            EXPECT_EQ(menu.record(t.map, t.slot).Teams_Names[static_cast<std::size_t>(t.team)], t.*lang.team)
                << t.map << "/" << t.slot << "/" << t.team;
        // The clean map has slot 8 on every map, past the built-in years, which leaves slots
        // between them unnamed, such as 7 on map 0.
        for (int map = 0; map < kMenuMapCount; ++map)
            EXPECT_EQ(menu.record(map, 8).Scenario_Name, lang.clean_map);
        EXPECT_EQ(text(menu.NG_M_Scenario_Buttons_Names[8]), lang.clean_map);
        EXPECT_EQ(text(menu.NG_T_Teams_List_TB_Names[0]), lang.neutral);
        // Slots and teams that are never named.
        EXPECT_TRUE(menu.record(0, 7).Scenario_Name.is_unset());
        EXPECT_TRUE(menu.record(1, 4).Scenario_Name.is_unset());
        EXPECT_TRUE(menu.record(1, 7).Scenario_Name.is_unset());
        EXPECT_TRUE(menu.record(2, 2).Scenario_Name.is_unset());
        EXPECT_TRUE(menu.record(0, 9).Scenario_Name.is_unset());
        EXPECT_TRUE(menu.record(0, 10).Scenario_Name.is_unset());
        // This scenario has the neutral team, the Warsaw Pact and NATO in team slots 0 to 2, so 3
        // is its first unnamed one.
        EXPECT_TRUE(menu.record(0, 1).Teams_Names[3].is_unset());
        // The clean map gets a scenario name but no neutral team.
        EXPECT_TRUE(menu.record(0, 8).Teams_Names[0].is_unset());
        EXPECT_EQ(text(menu.NG_M_Scenario_Buttons_Names[0]), "");
        EXPECT_EQ(text(menu.NG_T_Teams_List_TB_Names[1]), "");
    }
}

// The orderings that carry meaning: the working team names are copied after the names of the
// language are written, the Regions tab title after the filter names, the country lists after the
// country names. A language change therefore shows the new language in all three at once.
TEST(MenuTexts, LanguageChangeCopiesTheNewNamesIntoTheWorkingListsAndTitles) {
    MenuFixture menu;
    menu.NG_M_Map_Selected = 0;
    menu.NG_M_Scenario_Selected = 3;
    menu.NG_R_Countries_Filter_Selected = 1;
    menu.Language_DoSet_EN();
    EXPECT_EQ(menu.Teams_Names[1], "German side");
    EXPECT_EQ(text(menu.T_NG_R_Title_Countries_T), "Countries of America");

    // Shows that a fill overwrites the working names: entry 2 comes back as "Союзники", so a name
    // typed but not stored in the record is lost.
    menu.Teams_Names[2] = "typed, not saved";
    menu.Language_DoSet_RU();
    const char* expected[] = {"Нейтральные", "Германская сторона", "Союзники", "Бенилюкс",
                              "Дания и Норвегия"};
    for (std::size_t t = 0; t < 5; ++t) EXPECT_EQ(menu.Teams_Names[t], expected[t]) << t;
    // The record has no name for team 5, so the working entry is unset too, not an empty string.
    EXPECT_TRUE(menu.Teams_Names[5].is_unset());
    EXPECT_EQ(text(menu.T_NG_R_Title_Countries_T), "Страны Америки");
    // The lists must be filled after Ctrs_Names; the other way round they would still show the
    // English names of the fill before.
    for (const std::vector<tabula::Text*>& list : menu.country_lists) EXPECT_EQ(text(list[7]), "Франция");
}

TEST(MenuTexts, SelectedUserScenarioKeepsItsNameAndGivesItsStoredTeams) {
    MenuFixture menu;
    menu.NG_M_Map_Selected = 1;
    // Slot 10 is outside the slots a fill names, so its record holds what the user stored there.
    menu.NG_M_Scenario_Selected = 10;
    MenuFixture::Record& mine = menu.record(1, 10);
    mine.Scenario_Name = "My scenario 1";
    mine.Teams_Names[0] = "Neutral";
    mine.Teams_Names[1] = "Team 1";
    menu.Language_DoSet_ES();
    EXPECT_EQ(mine.Scenario_Name, "My scenario 1");
    EXPECT_EQ(menu.Teams_Names[0], "Neutral");  // stored in the language of its day
    EXPECT_EQ(menu.Teams_Names[1], "Team 1");
    EXPECT_TRUE(menu.Teams_Names[2].is_unset());
    // The label comes from the Spanish texts, while the working name above comes from the record,
    // so after a language change the two may differ.
    EXPECT_EQ(text(menu.NG_T_Teams_List_TB_Names[0]), "Neutrales");
    EXPECT_EQ(text(menu.NG_M_Scenario_Buttons_Names[8]), "Mapa limpio");
}

TEST(MenuTexts, WorkingCopyStaysWithinTheRecordsItReaches) {
    MenuFixture menu;
    // A stored scenario with fewer team slots than the editor: the rest read as a fresh record's.
    menu.NG_M_Map_Selected = 2;
    menu.NG_M_Scenario_Selected = 12;
    // The assignment leaves the record with two team names while the working list has 16, so the
    // copy must stop reading after entry 1.
    menu.record(2, 12).Teams_Names = {"Neutral", "Team 1"};
    menu.Language_DoSet_EN();
    EXPECT_EQ(menu.Teams_Names[1], "Team 1");
    for (std::size_t t = 2; t < kFixtureTeamSlots; ++t) EXPECT_EQ(menu.Teams_Names[t], tabula::kNull) << t;

    // A map or a scenario slot the menu does not have copies nothing.
    for (auto [map, slot] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 32}, std::pair{0, -1}}) {
        // A marker that no fill writes: if the names were copied, entry 0 would no longer read
        // "kept". It is set again for each pair; the pairs take one index just past the end (map
        // 3, slot 32) or below zero.
        menu.Teams_Names.assign(kFixtureTeamSlots, tabula::Str("kept"));
        menu.NG_M_Map_Selected = map;
        menu.NG_M_Scenario_Selected = slot;
        menu.Language_DoSet_RU();
        EXPECT_EQ(menu.Teams_Names[0], "kept") << map << "/" << slot;
    }
}

TEST(MenuTexts, TurkishLabelsOverEnglishAndAFullFillReplacesThem) {
    MenuFixture menu;
    // English goes first because the Turkish fill writes labels only; the checks after the labels
    // show that it leaves the rest alone.
    menu.Language_DoSet_EN();
    menu.Language_DoSet_TR();
    EXPECT_EQ(text(menu.T_MB_BTs[5]), "Çık");
    EXPECT_EQ(text(menu.T_NG_BTs[0]), "Haritalar");
    EXPECT_EQ(text(menu.T_UpgradeTryAgain_BT), "Bağlanamadık.\ngeri deneyin");
    EXPECT_EQ(text(menu.T_SP_Other_BTs[1]), "Yakın Zoom Butonu");
    EXPECT_EQ(text(menu.T_SP_Accept_BT), "Bitti");
    // Everything else stays English.
    EXPECT_EQ(text(menu.WAI_P_Text), "Loading...");
    EXPECT_EQ(text(menu.T_SUR_P_Title_Sure), "Are you sure?");
    EXPECT_EQ(text(menu.T_LG_Slots_BTs[1]), "Slot 1");
    EXPECT_EQ(menu.T_SUR_P_Asks_Texts_Ss[2], "Quit game?");
    EXPECT_EQ(menu.record(0, 0).Teams_Names[1], "NATO");
    EXPECT_EQ(menu.Ctrs_Names[0], "England");

    menu.Language_DoSet_ES();
    EXPECT_EQ(text(menu.T_MB_BTs[5]), "Salir");
    EXPECT_EQ(text(menu.T_SP_Accept_BT), "Aplicar");
    EXPECT_EQ(text(menu.T_UpgradeTryAgain_BT), "No se pudo conectar\ninténtelo de nuevo");
}

TEST(MenuTexts, TurkishFillAloneWritesOnlyItsLabels) {
    MenuFixture menu;
    menu.Language_DoSet_TR();
    EXPECT_EQ(text(menu.T_MB_BTs[0]), "Kaydedilmiş Oyun Başlat");
    EXPECT_TRUE(menu.record(0, 0).Scenario_Name.is_unset());
    EXPECT_TRUE(menu.Ctrs_Names[0].is_unset());
    EXPECT_TRUE(menu.T_SUR_P_Asks_Texts_Ss[0].is_unset());
    // An untouched label reads as an empty text, whereas the untouched names and table entries
    // above are unset.
    EXPECT_EQ(text(menu.WAI_P_Text), "");
    EXPECT_EQ(text(menu.T_NG_M_Title_Map_T), "");
}

// English, Russian and Spanish write the same members and entries; the Turkish data holds exactly
// its labels: the main buttons, the new-game tabs, the version and news buttons and the settings.
TEST(MenuTextData, LanguagesWriteTheSameEntriesAndTurkishOnlyItsLabels) {
    const auto en = menu_text_entries(kMenuTextsEN);
    for (const MenuTextData* other : {&kMenuTextsRU, &kMenuTextsES}) {
        const auto entries = menu_text_entries(*other);
        // ASSERT rather than EXPECT: the loop below uses one index for both lists and would read
        // past the end of a shorter one.
        ASSERT_EQ(entries.size(), en.size());
        // Only the presence of a text is compared, never its wording: both must be null or
        // neither.
        for (std::size_t i = 0; i < en.size(); ++i)
            EXPECT_EQ(entries[i].second == nullptr, en[i].second == nullptr) << en[i].first;
    }
    std::set<std::string> written;
    // Cuts the index off, so "T_MB_BTs[0]" and "T_MB_BTs[5]" count as one member. A name without a
    // bracket is kept whole, since find gives npos. The local name text hides the helper function
    // of that name in this loop.
    for (const auto& [name, text] : menu_text_entries(kMenuTextsTR))
        if (text != nullptr) written.insert(name.substr(0, name.find('[')));
    const std::set<std::string> turkish{"T_MB_BTs",
                                        "T_NG_BTs",
                                        "T_UpgradeChecking_BT",
                                        "T_UpgradeTryAgain_BT",
                                        "T_UpgradeAvailable_BT",
                                        "T_UpgradeLastInstalled_BT",
                                        "T_Development_News_BT",
                                        "T_Development_Answers_BT",
                                        "T_SP_Title_Settings_T",
                                        "T_SP_Title_Language_T",
                                        "T_SP_Title_Confirms_T",
                                        "T_SP_Confirms_BTs",
                                        "T_SP_Title_SFX_T",
                                        "T_SP_SFX_BTs",
                                        "T_SP_Title_Other_T",
                                        "T_SP_Other_BTs",
                                        "T_SP_Accept_BT"};
    EXPECT_EQ(written, turkish);
    // The set above needs just one text per member, so this pass asks for more: a list with some
    // labels translated and one null would pass there and fail here.
    for (const auto& [name, text] : menu_text_entries(kMenuTextsTR)) {
        if (turkish.count(name.substr(0, name.find('['))) != 0) {
            EXPECT_NE(text, nullptr) << name;
        }
    }
}

TEST(MenuTextData, TranslationsKeepLineFeedsAndColourTags) {
    const auto en = menu_text_entries(kMenuTextsEN);
    for (const MenuTextData* other : {&kMenuTextsRU, &kMenuTextsES}) {
        const auto entries = menu_text_entries(*other);
        // The bound covers both sizes because this test does not assert that they are equal. Null
        // texts have no shape to compare and are left to the test before.
        for (std::size_t i = 0; i < en.size() && i < entries.size(); ++i) {
            if (en[i].second == nullptr || entries[i].second == nullptr) continue;
            // Shapes are compared instead of texts, as the wording differs between languages. The
            // message names the entry that does not match.
            EXPECT_EQ(describe(text_shape(entries[i].second)), describe(text_shape(en[i].second)))
                << en[i].first;
        }
    }
}

}  // namespace
