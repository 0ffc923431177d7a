// The language fill: what it writes for each language code, how a refill replaces every text, the
// building and country names of the age, and label arrays of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/temp_dir.h"
#include "support.h"
#include "texts/lang.h"

namespace {

// The string tables of a LanguageScr by name.
std::map<std::string, const std::vector<tabula::Str>*> tables_of(const LanguageScr& s) {
    // The map holds pointers into `s`, so it must not outlive that LanguageScr. A fill made later
    // shows through the same pointers.
    std::map<std::string, const std::vector<tabula::Str>*> m;
// game_text_members.h expands one macro per text. Only TEXT_TABLE produces code here; the others
// are defined empty so that their rows vanish, and all six must exist before the include.
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries) m[#name] = &s.name;
#define HUB_LABEL(name)
#define HUB_LABELS(name, count)
#include "texts/game_text_members.h"
    // The building names are added by hand beside the tables of the member list; their texts
    // depend on the age as well as the language.
    m["CH_P_Buildings_Names_Type_1_Ss"] = &s.CH_P_Buildings_Names_Type_1_Ss;
    m["CH_P_Buildings_Names_Type_2_Ss"] = &s.CH_P_Buildings_Names_Type_2_Ss;
    m["CH_P_Buildings_Names_Type_3_Ss"] = &s.CH_P_Buildings_Names_Type_3_Ss;
    return m;
}

std::set<int> set_entries(const std::vector<tabula::Str>& table) {
    std::set<int> s;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // is_set tells a written entry from one that was never written, even when the text is
        // empty: reason 0 is "" and counts as set.
        if (table[i].is_set()) s.insert(static_cast<int>(i));
    }
    return s;
}

// The entries from..to.
std::set<int> range(int from, int to) {
    std::set<int> s;
    // Both ends are included, so range(0, 17) gives 18 entries.
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

// Checks that every label, slot and table entry of the scene holds the text of `t` where `t` writes
// one, and that the hub's labels do too.
void expect_filled_with(const FullScene& scene, const GameTexts& t, const char* lang) {
    const LanguageScr& s = scene.texts;
    const GamePlayScr& hub = scene.hub;
    auto label = [&](const char* name, const tabula::Text* l, const char* text, int i = -1) {
        // Null means that the language writes nothing there, so the label is left unchecked and
        // not expected to be empty.
        if (text != nullptr) {
            EXPECT_EQ(l->text, text) << lang << " " << name << " " << i;
        }
    };
    auto labels = [&](const char* name, const std::vector<tabula::Text*>& ls, const auto& texts) {
        // The loop runs over the texts and not the labels, so the scene needs a label for each
        // written text. A scene with shortened arrays or null labels cannot be passed to this
        // helper and needs its own checks.
        for (std::size_t i = 0; i < texts.size(); ++i) label(name, ls[i], texts[i], static_cast<int>(i));
    };
    auto slot = [&](const char* name, tabula::Str str, const char* text, int i = -1) {
        if (text != nullptr) {
            EXPECT_EQ(str, text) << lang << " " << name << " " << i;
        }
    };
    auto table = [&](const char* name, const std::vector<tabula::Str>& strs, const auto& texts, int skip) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // `skip` leaves out the one entry whose final text differs from the table; -1 matches
            // no index, so everything is checked.
            if (static_cast<int>(i) != skip) slot(name, strs[i], texts[i], static_cast<int>(i));
        }
    };
// Each row of the member list becomes one check, and #name puts the member's name into the failure
// message. This relies on LanguageScr, the hub and GameTexts using the same name for the same
// text.
#define TEXT_LABEL(name) label(#name, s.name, t.name);
#define TEXT_LABELS(name, count) labels(#name, s.name, t.name);
#define TEXT_SLOT(name) slot(#name, s.name, t.name);
// Warning 14 carries the save folder, which is known only at the fill, so it cannot equal the text
// in `t`. The test of the warnings compares it in full.
#define TEXT_TABLE(name, capacity, entries) table(#name, s.name, t.name, std::string_view(#name) == "WRM_P_WarminTexts_Ss" ? 14 : -1);
#define HUB_LABEL(name) label(#name, hub.name, t.name);
#define HUB_LABELS(name, count) labels(#name, hub.name, t.name);
#include "texts/game_text_members.h"
    // One caption serves every label of these four arrays, so they are compared in loops of their
    // own instead of text by text.
    for (const tabula::Text* l : s.CH_P_UpgradesButtons_Ts) EXPECT_EQ(l->text, t.CH_P_Upgrade_Button) << lang;
    for (const tabula::Text* l : s.CH_P_TechnologyRequired_Ts) EXPECT_EQ(l->text, t.CH_P_TechnologyRequired_S) << lang;
    for (const tabula::Text* l : s.CH_P_UpgradesMaxLevel_Ts) EXPECT_EQ(l->text, t.CH_P_Upgrade_MaxLevel) << lang;
    for (const tabula::Text* l : s.CH_P_Troops_UpgradeRequired_Ts) EXPECT_EQ(l->text, t.CH_P_Troops_UpgradeRequired) << lang;
    EXPECT_EQ(hub.WAI_P_Text->text, t.WAI_P_Text) << lang;
}

}  // namespace

// The tables have their full size before the first fill, so an index within the capacity is valid
// at once and finds an unset entry. Label arrays start empty and label pointers null until a scene
// provides them.
TEST(LanguageScr, StartsWithEmptyTablesOfTheirCapacities) {
    const LanguageScr s;
    const std::map<std::string, std::size_t> capacities = {
        {"WRM_P_WarminTexts_Ss", 64},
        {"SUR_P_Asks_Texts_Ss", 64},
        {"CH_P_Buildings_Names_Type_1_Ss", 12},
        {"CH_P_Buildings_Names_Type_2_Ss", 12},
        {"CH_P_Buildings_Names_Type_3_Ss", 12},
        {"INF_P_Titles_Ss", 32},
        {"INF_P_Texts_Ss", 32},
        {"DVE_P_Events_Messages_Ss", 16},
        {"DVE_P_Offers_And_Asks_Names_solo_Ss", 32},
        {"DVE_P_Offers_And_Asks_Names_Ss", 32},
        {"DVE_P_Terminated_Names_Ss", 32},
        {"DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss", 64},
        {"DVE_P_AcceptedRejected_Names_Ss", 32},
        {"DIO_OffersButtons_Names_Ss", 64},
        {"NWS_P_Issues_Ss", 8},
        {"ADS_P_Bonuses_Names_Ss", 16},
        {"ADS_P_Bonuses_Descriptions_Ss", 16},
        {"ADS_P_Bonuses_CantBeGot_Ss", 16},
        {"TCK_P_Tree_Description_Army_1_Line_Ss", 24},
        {"TCK_P_Tree_Description_Army_2_Line_Ss", 24},
        {"TCK_P_Tree_Description_Army_3_Line_Ss", 24},
        {"TCK_P_Tree_Description_Region_1_Line_Ss", 24},
        {"TCK_P_Tree_Description_Region_2_Line_Ss", 24},
        {"TCK_P_Tree_Description_Region_3_Line_Ss", 24},
        {"TCK_P_Tree_Description_Region_4_Line_Ss", 24},
    };
    const auto tables = tables_of(s);
    // With equal counts and each name found below, a table added to the member list without a
    // capacity here fails as well.
    ASSERT_EQ(tables.size(), capacities.size());
    for (const auto& [name, capacity] : capacities) {
        ASSERT_TRUE(tables.contains(name)) << name;
        EXPECT_EQ(tables.at(name)->size(), capacity) << name;
        EXPECT_TRUE(set_entries(*tables.at(name)).empty()) << name;
    }
    EXPECT_EQ(s.INF_P_Texts_EmptyLineFeeds_Floats, std::vector<float>(32, 0.0f));
    EXPECT_TRUE(s.SUR_P_MainTitle_S.is_unset());
    EXPECT_TRUE(s.PAU_P_MainButtons_Ts.empty());
    EXPECT_EQ(s.SUR_P_Yes_BT, nullptr);
}

// Compares the exact set of written indexes, so an entry too few and an entry too many both fail.
// The age matters too: 1945 is one with building names, which fill entries 0 and 1 of their
// tables.
TEST(LanguageScr, FillWritesTheEntriesOfTheGameCodesOnly) {
    for (const char* lang : {"EN", "RU", "ES"}) {
        FullScene scene;
        scene.fill(lang, "1945");
        const auto tables = tables_of(scene.texts);
        // Tables need not start at 0 or be without gaps. Terminated names exist for 1 and 6 to 9,
        // and the other entries of that table stay unset, which is not the same as empty.
        const std::map<std::string, std::set<int>> written = {
            {"WRM_P_WarminTexts_Ss", range(0, 17)},
            {"SUR_P_Asks_Texts_Ss", range(0, 46)},
            {"CH_P_Buildings_Names_Type_1_Ss", range(0, 1)},
            {"CH_P_Buildings_Names_Type_2_Ss", range(0, 1)},
            {"CH_P_Buildings_Names_Type_3_Ss", range(0, 1)},
            {"DVE_P_Events_Messages_Ss", range(0, 6)},
            {"DVE_P_Offers_And_Asks_Names_solo_Ss", range(0, 27)},
            {"DVE_P_Offers_And_Asks_Names_Ss", range(2, 20)},
            {"DVE_P_Terminated_Names_Ss", {1, 6, 7, 8, 9}},
            {"DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss", range(0, 33)},
            {"DVE_P_AcceptedRejected_Names_Ss", range(2, 21)},
            {"DIO_OffersButtons_Names_Ss", range(0, 25)},
            {"NWS_P_Issues_Ss", range(0, 3)},
        };
        for (const auto& [name, entries] : written) EXPECT_EQ(set_entries(*tables.at(name)), entries) << lang << " " << name;
        // Reason 0 is the empty text, set apart from the unset entries after 33.
        EXPECT_EQ(scene.texts.DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[0], "");
        // The information dialog's extra lines, the same in every language.
        const float lines[13] = {2, 3, 8, 5, 3, 1, 1, 4, 3, 3, 6, 5, 2};
        // The help height adds these lines to those counted from the text: topic 2 has 8, its
        // English text gives 1010 / 25 = 40 whole lines, and (8 + 40) x 30 is 1440. Entry 13 is
        // the first past the topics and keeps its starting 0.
        for (int i = 0; i < 13; ++i) EXPECT_EQ(scene.texts.INF_P_Texts_EmptyLineFeeds_Floats[i], lines[i]) << i;
        EXPECT_EQ(scene.texts.INF_P_Texts_EmptyLineFeeds_Floats[13], 0.0f);
    }
}

// Warning 14 is put together during the fill from the language's sentence, the hub's
// Data_SaveLoadPath and a line feed. The other warnings come from the tables as they are.
TEST(LanguageScr, EveryWarningEndsWithALineFeedAndWarning14NamesTheSaveFolder) {
    struct Case {
        const char* lang;
        const char* warning9;
        const char* warning14;
    } cases[] = {
        {"EN", "You don't have enough gold\n", "The save file is not found in:\n/data/saves/\n"},
        {"RU", "Не хватает золота\n", "Файл сохранения не был найден в:\n/data/saves/\n"},
        {"ES", "No hay oro\n", "Guardar archivo no encontrado en:\n/data/saves/\n"},
    };
    for (const Case& c : cases) {
        FullScene scene;
        scene.fill(c.lang, "2021");
        const std::vector<tabula::Str>& w = scene.texts.WRM_P_WarminTexts_Ss;
        // Covers the 18 warnings that a fill writes, 14 included, so there the line feed has to
        // follow the folder.
        for (int i = 0; i <= 17; ++i) EXPECT_TRUE(w[i].view().ends_with('\n')) << c.lang << " " << i;
        EXPECT_EQ(w[4], "Null\n") << c.lang;
        EXPECT_EQ(w[9], c.warning9);
        EXPECT_EQ(w[14], c.warning14);
        // Two warnings in a row stand on two lines.
        EXPECT_EQ(std::string(w[9].view()) + std::string(w[9].view()), std::string(c.warning9) + c.warning9);
    }
    // The folder of the last fill: a new folder shows after the next fill, in that fill's language.
    FullScene scene;
    scene.fill("EN", "2021");
    // Setting the path does not touch the finished text, because the folder was copied into it by
    // the fill; the old folder stays until the next one.
    scene.hub.Data_SaveLoadPath = "/other/saves/";
    EXPECT_EQ(scene.texts.WRM_P_WarminTexts_Ss[14], "The save file is not found in:\n/data/saves/\n");
    scene.fill("RU", "2021");
    EXPECT_EQ(scene.texts.WRM_P_WarminTexts_Ss[14], "Файл сохранения не был найден в:\n/other/saves/\n");
}

// Several codes share one set of texts: RU, DE, NO and PT show Russian, EN and TR show English, ES
// shows Spanish. Codes are matched with their letter case, so "en" is an unknown code and gets
// English by way of the device language.
TEST(LanguageScr, LanguageCodesChooseTheTextsTheyShow) {
    struct Case {
        const char* code;
        const char* title;  // SUR_P_MainTitle_S after the fill; null: nothing written
        const char* wait;
    } cases[] = {
        {"EN", "Are you sure?", "Loading..."},
        {"RU", "Вы уверены?", "Идет загрузка..."},
        {"DE", "Вы уверены?", "Идет загрузка..."},
        {"NO", "Вы уверены?", "Идет загрузка..."},
        {"ES", "¿Está seguro?", "Cargando..."},
        {"PT", "Вы уверены?", "Идет загрузка..."},
        {"TR", "Are you sure?", "Loading..."},
        // A code that names no language shows what the device language chooses: English without an
        // app service, as on a device of any language but Russian, Ukrainian, Belarusian and Spanish.
        {"XX", "Are you sure?", "Loading..."},
        {"en", "Are you sure?", "Loading..."},
        {"", "Are you sure?", "Loading..."},
    };
    for (const Case& c : cases) {
        FullScene scene;
        const std::string wait_before = scene.hub.WAI_P_Text->text;
        scene.fill(c.code, "2021");
        if (c.title == nullptr) {
            EXPECT_TRUE(scene.texts.SUR_P_MainTitle_S.is_unset()) << c.code;
            EXPECT_EQ(scene.hub.WAI_P_Text->text, wait_before) << c.code;
            EXPECT_EQ(scene.texts.CH_P_UpgradesButtons_Ts[0]->text, "(scene)") << c.code;
            EXPECT_TRUE(scene.hub.Ctrs_Names[0].is_unset()) << c.code;
        } else {
            EXPECT_EQ(scene.texts.SUR_P_MainTitle_S, c.title) << c.code;
            EXPECT_EQ(scene.hub.WAI_P_Text->text, c.wait) << c.code;
        }
    }
    // The language buttons' codes and what each shows.
    EXPECT_EQ(kLanguageCodes[0], "EN");
    EXPECT_EQ(kLanguageCodes[6], "TR");
    // A code without a value here would follow the device language, and its button would then show
    // different texts on different devices.
    for (std::string_view code : kLanguageCodes) EXPECT_TRUE(text_language(code).has_value()) << code;
}

TEST(LanguageScr, UnknownCodeShowsTheTextsOfTheDeviceLanguage) {
    // The order of these declarations matters. The app works in the directory and the hub points
    // to the app, so destruction in reverse order removes the scene first, then the app, then the
    // directory.
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path());
    FullScene scene;
    // The fill reaches the device language through the hub's app. Without this line every case
    // would end in English, as in the test above.
    scene.hub.app = &app;
    struct Case {
        tabula::Language device;
        const GameTexts& texts;
        const char* name;
    } cases[] = {{tabula::Language::Spanish, kGameTextsES, "ES"},
                 {tabula::Language::Ukrainian, kGameTextsRU, "RU"},
                 {tabula::Language::German, kGameTextsEN, "EN"}};
    for (const Case& c : cases) {
        app.set_device_language(c.device);
        // The English fill puts known texts everywhere first, so in the Spanish and Ukrainian
        // cases each checked text must come from the "XX" fill. Ukrainian leads to the Russian
        // texts, and German, which has none of its own, to the English ones.
        scene.fill("EN", "2021");
        scene.fill("XX", "2021");
        expect_filled_with(scene, c.texts, c.name);
        // The chosen language is not written back to the setting, so an unknown code is resolved
        // anew at each fill and follows the device language of that moment.
        EXPECT_TRUE(scene.hub.SP_LanguageSet == "XX") << "the stored code stays as it is";
    }
}

// One scene goes through EN, RU, TR and ES. Each step changes the set of texts, TR being shown in
// English, so a text left over from the fill before differs from the expected one and fails.
TEST(LanguageScr, RefillSwitchesEveryTextAtOnce) {
    FullScene scene;
    scene.fill("EN", "2021");
    expect_filled_with(scene, kGameTextsEN, "EN");
    // Label 0 is the autosave, so the number in a slot's caption equals the index of its label.
    EXPECT_EQ(scene.texts.SAV_P_Slots_BTs[1]->text, "Slot 1");

    scene.fill("RU", "2021");
    expect_filled_with(scene, kGameTextsRU, "RU");
    EXPECT_EQ(scene.texts.SUR_P_MainTitle_S, "Вы уверены?");
    EXPECT_EQ(scene.texts.DIO_OffersButtons_Names_Ss[1], "Война");
    EXPECT_EQ(scene.texts.CH_P_UpgradesButtons_Ts[4]->text, "Улучшить");
    EXPECT_EQ(scene.texts.CH_P_TechnologyRequired_Ts[2]->text, "Требуется технология");
    EXPECT_EQ(scene.texts.CH_P_UpgradesMaxLevel_Ts[0]->text, "Максимальный уровень");
    EXPECT_EQ(scene.texts.CH_P_Troops_UpgradeRequired_Ts[3]->text, "Требуется уровень казармы");
    EXPECT_EQ(scene.texts.SAV_P_Slots_BTs[0]->text, "Автосохранение");
    EXPECT_EQ(scene.texts.SAV_P_Slots_BTs[4]->text, "Слот 4");
    EXPECT_EQ(scene.texts.CH_P_Buildings_Names_Type_1_Ss[0], "Торговый\nЦентр");
    EXPECT_EQ(scene.hub.WAI_P_Text->text, "Идет загрузка...");
    // Country names and the diplomacy labels switch with the rest.
    for (int id = 0; id < kCountryCount; ++id) {
        // Age 2021 renames nothing, so the plain default is right for every id. In an age such as
        // 1914 this comparison would fail for 17, 43 and 129.
        EXPECT_EQ(scene.hub.Ctrs_Names[id], country_name(id, Lang::RU)) << id;
        EXPECT_EQ(scene.hub.DIL_P_Country_Name[id]->text, country_name(id, Lang::RU)) << id;
        EXPECT_EQ(scene.hub.DIO_P_Country_Name[id]->text, country_name(id, Lang::RU)) << id;
    }
    EXPECT_EQ(scene.hub.Ctrs_Names[15], "Чехия");

    // A game-scene code without texts of its own fills another language; back to Spanish at once.
    scene.fill("TR", "2021");
    // "TR" is only the tag for failure messages; the expected texts are the English ones.
    expect_filled_with(scene, kGameTextsEN, "TR");
    scene.fill("ES", "2021");
    expect_filled_with(scene, kGameTextsES, "ES");
    EXPECT_EQ(scene.texts.SAV_P_Slots_BTs[2]->text, "Ranura 2");
    EXPECT_EQ(scene.hub.DIL_P_Country_Name[15]->text, "Republica checa");
}

// Buildings move between levels as the ages change: "Market" is level 1 in 1800 but level 0 in
// 1914 and 1945, and "Farm" is level 1 in 1914 but level 0 in 1945. A level alone therefore does
// not name a building; the age is needed too. The DE row shows that a code without its own texts
// picks the building names of the language it falls to, here Russian.
TEST(LanguageScr, BuildingNamesFollowTheAgeAndLanguage) {
    struct Case {
        const char* lang;
        const char* age;
        const char* type1[2];
        const char* type2[2];
        const char* type3[2];
    } cases[] = {
        {"EN", "2021", {"Trade\nCenter", "Bank"}, {"Farm", "Factory"}, {"Military\nAcademy", "Military\nBase"}},
        {"RU", "2021", {"Торговый\nЦентр", "Банк"}, {"Ферма", "Фабрика"}, {"Военная\nАкадения", "Военная\nБаза"}},
        {"ES", "2021", {"Centro\ncomercial", "Banco"}, {"Granja", "Fábrica"}, {"Academia\nMilitar", "Base\nMilitar"}},
        {"EN", "1945", {"Market", "Bank"}, {"Farm", "Factory"}, {"Military\nAcademy", "Military\nBase"}},
        {"RU", "1945", {"Рынок", "Банк"}, {"Ферма", "Фабрика"}, {"Военная\nАкадения", "Военная\nБаза"}},
        {"ES", "1945", {"Mercado", "Banco"}, {"Granja", "Fábrica"}, {"Academia\nMilitar", "Base\nMilitar"}},
        {"EN", "1914", {"Market", "Bank"}, {"Mill", "Farm"}, {"Military\nCamp", "Military\nAcademy"}},
        {"RU", "1914", {"Рынок", "Банк"}, {"Мельница", "Ферма"}, {"Военный\nЛагерь", "Военная\nАкадения"}},
        {"ES", "1914", {"Mercado", "Banco"}, {"Molino", "Granja"}, {"Campamento\nMilitar", "Academia\nMilitar"}},
        {"EN", "1800", {"Golden\nMine", "Market"}, {"Mill", "Farm"}, {"Military\nCamp", "Military\nAcademy"}},
        {"RU", "1700", {"Золотая\nШахта", "Рынок"}, {"Мельница", "Ферма"}, {"Военный\nЛагерь", "Военная\nАкадения"}},
        {"ES", "400", {"Mina\nDe Oro", "Mercado"}, {"Molino", "Granja"}, {"Campamento\nMilitar", "Academia\nMilitar"}},
        {"EN", "-200", {"Golden\nMine", "Market"}, {"Mill", "Farm"}, {"Military\nCamp", "Military\nAcademy"}},
        {"DE", "1800", {"Золотая\nШахта", "Рынок"}, {"Мельница", "Ферма"}, {"Военный\nЛагерь", "Военная\nАкадения"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene, because building names can survive a later fill and
        // leftovers from the previous case could hide a missing write.
        FullScene scene;
        scene.fill(c.lang, c.age);
        const LanguageScr& s = scene.texts;
        for (int level = 0; level < 2; ++level) {
            EXPECT_EQ(s.CH_P_Buildings_Names_Type_1_Ss[level], c.type1[level]) << c.lang << " " << c.age << " " << level;
            EXPECT_EQ(s.CH_P_Buildings_Names_Type_2_Ss[level], c.type2[level]) << c.lang << " " << c.age << " " << level;
            EXPECT_EQ(s.CH_P_Buildings_Names_Type_3_Ss[level], c.type3[level]) << c.lang << " " << c.age << " " << level;
        }
        // Levels 0 and 1 are all that a fill writes; the rest of the 12 entries stays unset.
        EXPECT_TRUE(s.CH_P_Buildings_Names_Type_1_Ss[2].is_unset());
    }
}

TEST(LanguageScr, AnAgeOutsideTheSevenKeepsBuildingNamesAndRenamesNothing) {
    FullScene scene;
    // The first fill gives the second something to keep, the English building names, and something
    // to undo, the 1914 renames of 17 and 43.
    scene.fill("EN", "1914");
    scene.fill("RU", "1066");
    // The rest is Russian, the building names stay those of the earlier fill.
    EXPECT_EQ(scene.texts.SUR_P_MainTitle_S, "Вы уверены?");
    EXPECT_EQ(scene.texts.CH_P_Buildings_Names_Type_2_Ss[0], "Mill");
    // The default names are written whatever the age is, so "Ottoman Empire" from the first fill
    // must give way to the Russian default although "1066" has no list of its own.
    EXPECT_EQ(scene.hub.Ctrs_Names[17], country_name(17, Lang::RU));
    EXPECT_EQ(scene.hub.Ctrs_Names[43], country_name(43, Lang::RU));
}

// The diplomacy labels show the names of the age, and a later age gives back the default names.
TEST(LanguageScr, DiplomacyLabelsFollowTheNamesOfTheAge) {
    FullScene scene;
    scene.fill("EN", "1945");
    // Ids 15 and 129 are the two that 1945 renames. The labels can show these names only if they
    // are written after the renames; copied any earlier, label 15 would read "Czech Republic".
    EXPECT_EQ(scene.hub.Ctrs_Names[15], "Czechoslovakia");
    EXPECT_EQ(scene.hub.DIL_P_Country_Name[15]->text, "Czechoslovakia");
    EXPECT_EQ(scene.hub.DIO_P_Country_Name[129]->text, "Circassia");
    // The language stays the same, so the change of age alone has to bring back the names and both
    // sets of labels.
    scene.fill("EN", "2021");
    EXPECT_EQ(scene.hub.Ctrs_Names[15], "Czech Republic");
    EXPECT_EQ(scene.hub.DIL_P_Country_Name[15]->text, "Czech Republic");
    EXPECT_EQ(scene.hub.DIO_P_Country_Name[129]->text, "Karachay-Cherkessia");
}

// The arrays are made shorter, longer, empty or given null entries. The fill must write each label
// that has a text, pass over the gaps and stay inside both the array and the table.
TEST(LanguageScr, ShortLabelArraysAreFilledAsFarAsTheyReach) {
    FullScene scene;
    LanguageScr& s = scene.texts;
    GamePlayScr& hub = scene.hub;
    s.PAU_P_MainButtons_Ts = scene.store.make(3);
    s.Search_P_NoFound_Ts = scene.store.make(1);
    s.TNT_P_Titles_Ts.clear();
    s.CTR_P_Buttons_Recruits_BTs = {scene.store.make(), nullptr, scene.store.make()};
    s.ARC_P_Marks_Ts = scene.store.make(11);  // longer than the 8 captions
    s.CH_P_UpgradesButtons_Ts = scene.store.make(2);
    s.CH_P_TechnologyRequired_Ts.clear();
    // One label stands between two nulls. The fill has to step over the first null and go on, or
    // label 1 would keep its scene text.
    s.CH_P_UpgradesMaxLevel_Ts = {nullptr, scene.store.make(), nullptr};
    s.SAV_P_Slots_BTs = scene.store.make(1);
    hub.TCK_P_TButts_Army_1_Line_Txts = scene.store.make(1);
    hub.TCK_P_TButts_Region_4_Line_Txts.clear();
    // Fewer names than the roster, with fewer and with more labels than names. The first label
    // array ends the work at label 9, the second runs out of names after label 99.
    hub.Ctrs_Names.resize(100);
    hub.DIL_P_Country_Name = scene.store.make(10);
    hub.DIO_P_Country_Name = scene.store.make(150);

    // All changes to the arrays come before this call, since the fill works on the labels the
    // scene has at that moment.
    scene.fill("ES", "2021");

    const GameTexts& es = kGameTextsES;
    for (int i = 0; i < 3; ++i) {
        // A null entry is a caption that the Spanish texts do not write, so there is nothing to
        // expect on that button.
        if (es.PAU_P_MainButtons_Ts[i] != nullptr) {
            EXPECT_EQ(s.PAU_P_MainButtons_Ts[i]->text, es.PAU_P_MainButtons_Ts[i]);
        }
    }
    // "(scene)" is the text these labels carry before a fill, so finding it shows that nothing was
    // written past the last caption.
    for (int i = 8; i < 11; ++i) EXPECT_EQ(s.ARC_P_Marks_Ts[i]->text, "(scene)") << i;
    EXPECT_EQ(s.CH_P_UpgradesButtons_Ts[1]->text, "Mejorar");
    EXPECT_EQ(s.CH_P_UpgradesMaxLevel_Ts[1]->text, "Nivel máximo");
    EXPECT_EQ(s.SAV_P_Slots_BTs[0]->text, "Guardado automático");
    // 100 names, ten and a hundred and fifty labels: label i shows name i while both exist.
    ASSERT_EQ(hub.Ctrs_Names.size(), 100u);
    EXPECT_EQ(hub.Ctrs_Names[99], country_name(99, Lang::ES));
    EXPECT_EQ(hub.DIL_P_Country_Name[9]->text, country_name(9, Lang::ES));
    EXPECT_EQ(hub.DIO_P_Country_Name[99]->text, country_name(99, Lang::ES));
    // The first label beyond the 100 names is left as it was and not emptied.
    EXPECT_EQ(hub.DIO_P_Country_Name[100]->text, "(scene)");
    // Slots and tables are written whatever labels the scene has.
    EXPECT_EQ(s.WRM_P_WarminTexts_Ss[10], "No hay alimento\n");
}

// The label at 0 has a fixed caption and the others are numbered by index, so five labels end at
// "Slot 4". A single label gets the autosave caption and no number.
TEST(LanguageScr, SaveSlotLabelsCountFromTheAutosave) {
    FullScene one;
    one.texts.SAV_P_Slots_BTs = one.store.make(1);
    one.fill("EN", "2021");
    EXPECT_EQ(one.texts.SAV_P_Slots_BTs[0]->text, "Autosave");

    FullScene five;
    five.texts.SAV_P_Slots_BTs = five.store.make(5);
    five.fill("EN", "2021");
    const char* expected[] = {"Autosave", "Slot 1", "Slot 2", "Slot 3", "Slot 4"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(five.texts.SAV_P_Slots_BTs[i]->text, expected[i]) << i;
}

TEST(LanguageScr, ASceneWithoutLabelsStillGetsItsStrings) {
    NamesOnlyHub hub;
    LanguageScr s;
    // MainScr is the way to the language, the age and the names, so it must be set before
    // ManualStart. `alone` below shows the other case: without a hub nothing is written.
    s.MainScr = &hub;
    hub.language = "RU";
    s.ManualStart();
    // Strings and country names do not depend on labels, so they are filled even where the scene
    // shows none of them.
    EXPECT_EQ(s.SUR_P_MainTitle_S, "Вы уверены?");
    EXPECT_EQ(s.DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[27], "\nВы граничите с их врагом");
    EXPECT_EQ(hub.Ctrs_Names[15], "Чехия");

    LanguageScr alone;  // no hub at all: nothing to read, nothing written
    alone.ManualStart();
    EXPECT_TRUE(alone.SUR_P_MainTitle_S.is_unset());
}

// On a built scene of map 0 the view hands the fill the hub's own members, and leaves none null: no
// label is missing, no label array is empty or holds a missing label, and every button of a
// technology line has its caption.
TEST(LanguageScr, ViewOfTheBuiltSceneOfMap0HasEveryMember) {
    const std::unique_ptr<GameplayScene> scene = build_game_scene(0);
    // The scene is started before the view is taken, so the checks see the labels and arrays as
    // they stand after the start.
    scene->start();
    GamePlayScr& hub = scene->hub;
    const LanguageHubView v = hub.LanguageScr_View();

    // Names are collected instead of failing at the first gap, so one run lists everything that is
    // missing.
    std::vector<std::string> missing;
    auto label = [&](const char* name, const tabula::Text* l) {
        if (l == nullptr) missing.push_back(name);
    };
    // An array counts as missing when its pointer is null, when it has no labels or when one entry
    // is null. A fill passes over such gaps without a word, so a caption lost from the scene would
    // otherwise go unnoticed.
    auto labels = [&](const char* name, const std::vector<tabula::Text*>* ls) {
        if (ls == nullptr || ls->empty() || std::find(ls->begin(), ls->end(), nullptr) != ls->end())
            missing.push_back(name);
    };
    if (v.Ctrs_Names == nullptr || v.Ctrs_Names->empty()) missing.push_back("Ctrs_Names");
    labels("DIL_P_Country_Name", v.DIL_P_Country_Name);
    labels("DIO_P_Country_Name", v.DIO_P_Country_Name);
    label("WAI_P_Text", v.WAI_P_Text);
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
// The reverse of tables_of: here the hub macros produce code and the macros for LanguageScr's own
// members are empty. The view's members have the names of the hub's, so one row serves both.
#define HUB_LABEL(name) label(#name, v.name);
#define HUB_LABELS(name, count) labels(#name, v.name);
#include "texts/game_text_members.h"
    EXPECT_EQ(missing, std::vector<std::string>{});

    // Arrays are compared by address. The view has to point at the hub's own vectors, because
    // names or captions written through a copy would not reach the scene.
    EXPECT_EQ(v.Ctrs_Names, &hub.Ctrs_Names);
    EXPECT_EQ(v.DIL_P_Country_Name, &hub.DIL_P_Country_Name);
    EXPECT_EQ(v.DIO_P_Country_Name, &hub.DIO_P_Country_Name);
    EXPECT_EQ(v.WAI_P_Text, hub.WAI_P_Text);
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
// A single label is a pointer in both the view and the hub, so the values are compared directly;
// for an array the view holds a pointer to the hub's vector, hence the & in the next macro.
#define HUB_LABEL(name) EXPECT_EQ(v.name, hub.name) << #name;
#define HUB_LABELS(name, count) EXPECT_EQ(v.name, &hub.name) << #name;
#include "texts/game_text_members.h"
    // With 278 countries the ids run from 0 to 277, and both diplomacy panels need a label for
    // each of them.
    EXPECT_EQ(v.Ctrs_Scrs_Count, 278u);
    EXPECT_EQ(hub.DIL_P_Country_Name.size(), 278u);
    EXPECT_EQ(hub.DIO_P_Country_Name.size(), 278u);
    // Pairs the captions of each technology line with the images of its buttons; the two arrays
    // are expected to run in step.
    const std::pair<const std::vector<tabula::Text*>*, const std::vector<tabula::Image*>*> lines[] = {
        {&hub.TCK_P_TButts_Army_1_Line_Txts, &hub.TCK_P_TButts_Army_1_Line_Images},
        {&hub.TCK_P_TButts_Army_2_Line_Txts, &hub.TCK_P_TButts_Army_2_Line_Images},
        {&hub.TCK_P_TButts_Army_3_Line_Txts, &hub.TCK_P_TButts_Army_3_Line_Images},
        {&hub.TCK_P_TButts_Region_1_Line_Txts, &hub.TCK_P_TButts_Region_1_Line_Images},
        {&hub.TCK_P_TButts_Region_2_Line_Txts, &hub.TCK_P_TButts_Region_2_Line_Images},
        {&hub.TCK_P_TButts_Region_3_Line_Txts, &hub.TCK_P_TButts_Region_3_Line_Images},
        {&hub.TCK_P_TButts_Region_4_Line_Txts, &hub.TCK_P_TButts_Region_4_Line_Images}};
    for (const auto& [captions, buttons] : lines) {
        // The loop reads both arrays with one index, so unequal lengths must end the test first.
        ASSERT_EQ(captions->size(), buttons->size());
        // The caption's node must sit directly under the button of the same index. Equal counts
        // alone would not show two captions that had changed places.
        for (std::size_t i = 0; i < captions->size(); ++i)
            EXPECT_EQ((*captions)[i]->node()->parent(), (*buttons)[i]->node()) << i;
    }
}
