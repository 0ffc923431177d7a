// The menu's choice of language: the first start from the device language, a stored code at start,
// and the language buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "texts/menu_language.h"

namespace {

// A menu with its seven language marks and the code in use.
struct LanguageMenu {
    // Declared before marks, so the nodes' scene is destroyed after the vector that points at
    // them.
    tabula::Scene scene;
    MenuFixture menu;
    tabula::Prefs prefs;  // in memory
    tabula::Str SP_LanguageSet;
    std::vector<tabula::Node*> marks;

    // A mark's place in the vector is the number of its button, so shown_mark() can be compared
    // with a button directly.
    LanguageMenu() {
        for (int i = 0; i < 7; ++i) marks.push_back(scene.create("mark " + std::to_string(i)));
    }
    MenuLanguageView view() { return {&SP_LanguageSet, &marks}; }
    // The index of the one mark shown; -1 when none, -2 when several.
    int shown_mark() const {
        int shown = -1;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!marks[i]->active()) continue;
            // The first active mark sets its index and a later one turns it into -2, which then
            // stays: marks 1, 4 and 6 give 1, -2, -2.
            shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }
    // The quit label differs in all four sets of texts (Quit, Выйти, Salir, Çık), so it tells
    // which fill wrote the labels last.
    std::string quit_label() const { return menu.T_MB_BTs[5]->text; }
};

TEST(MenuLanguage, FirstStartChoosesTheButtonOfTheDeviceLanguage) {
    struct Case {
        tabula::Language device;
        int button;
        const char* code;
        const char* quit;
    };
    // Ukrainian and Belarusian lead to the Russian button. German, Norwegian, Portuguese and
    // Turkish start in English although buttons 2, 3, 5 and 6 exist for them.
    const Case cases[] = {
        {tabula::Language::English, 0, "EN", "Quit"},    {tabula::Language::Russian, 1, "RU", "Выйти"},
        {tabula::Language::Ukrainian, 1, "RU", "Выйти"}, {tabula::Language::Belarusian, 1, "RU", "Выйти"},
        {tabula::Language::Spanish, 4, "ES", "Salir"},   {tabula::Language::German, 0, "EN", "Quit"},
        {tabula::Language::Norwegian, 0, "EN", "Quit"},  {tabula::Language::Portuguese, 0, "EN", "Quit"},
        {tabula::Language::Turkish, 0, "EN", "Quit"},    {tabula::Language::Other, 0, "EN", "Quit"},
    };
    for (const Case& c : cases) {
        LanguageMenu m;
        // All marks are hidden first, so the one found afterwards must have been shown by the
        // call.
        for (tabula::Node* mark : m.marks) mark->set_active(false);
        menu_language_at_start(m.menu, m.view(), m.prefs, c.device);
        EXPECT_EQ(menu_language_button_for_device(c.device), c.button);
        EXPECT_EQ(m.shown_mark(), c.button) << tabula::language_name(c.device);
        EXPECT_EQ(m.SP_LanguageSet, c.code);
        // The first start also stores its choice, so the next start takes the stored code instead
        // of asking the device again.
        EXPECT_EQ(m.prefs.get_string("SP_Language"), c.code);
        EXPECT_EQ(m.quit_label(), c.quit);
    }
}

TEST(MenuLanguage, StoredCodeShowsItsMarkAndFillAndStaysStored) {
    struct Case {
        const char* stored;
        int mark;
        const char* quit;
        const char* title;  // the confirmation title: never blank
    };
    // DE, NO and PT keep their own mark and code but show the Russian texts. TR has its own
    // labels, while its confirmation title comes from English.
    const Case cases[] = {
        {"EN", 0, "Quit", "Are you sure?"},  {"RU", 1, "Выйти", "Вы уверены?"},
        {"DE", 2, "Выйти", "Вы уверены?"},   {"NO", 3, "Выйти", "Вы уверены?"},
        {"ES", 4, "Salir", "¿Está seguro?"}, {"PT", 5, "Выйти", "Вы уверены?"},
        {"TR", 6, "Çık", "Are you sure?"},
    };
    for (const Case& c : cases) {
        LanguageMenu m;
        // Stored before the start, with Spanish as the device language: that would give "Salir",
        // which every row but ES would catch.
        m.prefs.set_string("SP_Language", c.stored);
        // The device language plays no part once a code is stored.
        menu_language_at_start(m.menu, m.view(), m.prefs, tabula::Language::Spanish);
        EXPECT_EQ(m.shown_mark(), c.mark) << c.stored;
        EXPECT_EQ(m.SP_LanguageSet, c.stored);
        EXPECT_EQ(m.prefs.get_string("SP_Language"), c.stored);
        EXPECT_EQ(m.quit_label(), c.quit) << c.stored;
        EXPECT_EQ(m.menu.T_SUR_P_Title_Sure->text, c.title) << c.stored;
    }
}

// The Turkish texts cover labels only, so a start with TR has to run the English fill first;
// without it the names, questions and loading text checked here would be unset or empty.
TEST(MenuLanguage, StoredTurkishHasEnglishNamesAndQuestionsUnderItsLabels) {
    LanguageMenu m;
    m.prefs.set_string("SP_Language", "TR");
    menu_language_at_start(m.menu, m.view(), m.prefs, tabula::Language::Turkish);
    EXPECT_EQ(m.menu.T_NG_BTs[1]->text, "Yöreler");
    EXPECT_EQ(m.menu.record(0, 0).Scenario_Name, "2013");
    EXPECT_EQ(m.menu.record(0, 8).Scenario_Name, "Clean map");
    EXPECT_EQ(m.menu.record(0, 0).Teams_Names[2], "CIS");
    EXPECT_EQ(
        m.menu.T_SUR_P_Asks_Texts_Ss[1],
        "Start tutorial?\n\nIt is recommended to complete the tutorial <color=#e6e6e6>two times</color>");
    EXPECT_EQ(m.menu.Ctrs_Names[11], "Russia");
    EXPECT_EQ(m.menu.WAI_P_Text->text, "Loading...");
}

// A stored value that names no language stays as it is, with no mark shown; the menu is not left blank:
// it shows the texts of the device language.
TEST(MenuLanguage, StoredValueThatIsNoLanguageIsKeptWithNoMarkAndTheDeviceTexts) {
    // The lower-case "en" shows that a code is matched with its case.
    for (const char* stored : {"XX", "FR", "", "en", "Null"}) {
        LanguageMenu m;
        m.prefs.set_string("SP_Language", stored);
        // Belarusian leads to the Russian texts, but unlike a first start nothing is stored: "XX"
        // stays "XX" and does not become "RU".
        menu_language_at_start(m.menu, m.view(), m.prefs, tabula::Language::Belarusian);
        EXPECT_EQ(m.shown_mark(), -1) << '"' << stored << '"';
        EXPECT_EQ(m.SP_LanguageSet, stored);
        EXPECT_EQ(m.prefs.get_string("SP_Language"), stored);
        EXPECT_EQ(m.quit_label(), "Выйти");
    }
}

TEST(MenuLanguage, ButtonsSetTheCodeFillAndStore) {
    struct Case {
        int button;
        const char* code;
        const char* quit;
        const char* wait;
    };
    const Case cases[] = {
        {0, "EN", "Quit", "Loading..."},        {1, "RU", "Выйти", "Идет загрузка..."},
        {2, "DE", "Выйти", "Идет загрузка..."}, {3, "NO", "Выйти", "Идет загрузка..."},
        {4, "ES", "Salir", "Cargando..."},      {5, "PT", "Выйти", "Идет загрузка..."},
        {6, "TR", "Çık", "Loading..."},
    };
    LanguageMenu m;
    for (const Case& c : cases) {
        // From Spanish each time, so that the Turkish button shows English beneath its labels.
        menu_language_button(m.menu, m.view(), m.prefs, 4);
        // For button 6 the loading text must go from "Cargando..." to "Loading...", which happens
        // only if the English fill runs before the Turkish labels.
        menu_language_button(m.menu, m.view(), m.prefs, c.button);
        EXPECT_EQ(m.shown_mark(), c.button);
        EXPECT_EQ(m.SP_LanguageSet, c.code);
        EXPECT_EQ(m.prefs.get_string("SP_Language"), c.code);
        EXPECT_EQ(m.quit_label(), c.quit) << c.code;
        EXPECT_EQ(m.menu.WAI_P_Text->text, c.wait) << c.code;
        EXPECT_EQ(menu_language_button_of_code(c.code), c.button);
    }
}

TEST(MenuLanguage, ButtonOutsideTheSevenChangesNothing) {
    LanguageMenu m;
    menu_language_button(m.menu, m.view(), m.prefs, 1);
    // 7 is the first number past the last button, and -1 is what menu_language_button_of_code
    // returns for a code without a button.
    for (int code : {7, -1, 100}) {
        menu_language_button(m.menu, m.view(), m.prefs, code);
        EXPECT_EQ(m.shown_mark(), 1);
        EXPECT_EQ(m.SP_LanguageSet, "RU");
        EXPECT_EQ(m.prefs.get_string("SP_Language"), "RU");
        EXPECT_EQ(m.quit_label(), "Выйти");
    }
    EXPECT_EQ(menu_language_button_of_code("FR"), -1);
}

}  // namespace
