/*
 * Ties together the seven language buttons, the stored language code and the menu's texts. A start
 * with a stored code only reads the preference, while a first run goes through the same path as a
 * button press, which also writes it. Both paths move the mark, copy the code to the view and then
 * fill the texts.
 */
#include "texts/menu_language.h"

#include <cstddef>
#include <string>

namespace {

// Switches on the mark at index shown and the others off; -1 matches no index, so it clears them
// all.
void show_mark(const MenuLanguageView& view, int shown) {
    if (view.SP_Language_Marks == nullptr) return;
    const std::vector<tabula::Node*>& marks = *view.SP_Language_Marks;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] != nullptr) marks[i]->set_active(static_cast<int>(i) == shown);
    }
}

}  // namespace

// The results are indices into kLanguageCodes (1 is "RU", 4 is "ES", 0 is "EN"), so they must
// change together with the order of that array.
int menu_language_button_for_device(tabula::Language device) {
    switch (device) {
        case tabula::Language::Russian:
        case tabula::Language::Ukrainian:
        case tabula::Language::Belarusian:
            return 1;
        case tabula::Language::Spanish:
            return 4;
        default:
            return 0;
    }
}

Lang device_text_language(tabula::Language device) {
    return shown_language(kLanguageCodes[static_cast<std::size_t>(menu_language_button_for_device(device))], Lang::EN);
}

// The match is exact and case-sensitive: "PT" gives 5, "pt" gives -1.
int menu_language_button_of_code(std::string_view code) {
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        if (kLanguageCodes[i] == code) return static_cast<int>(i);
    }
    return -1;
}

void menu_language_fill(MenuTexts& texts, std::string_view code) {
    if (code == "TR") {
        // English first, so that what the Turkish labels do not cover reads English.
        texts.Language_DoSet_EN();
        texts.Language_DoSet_TR();
        return;
    }
    const std::optional<Lang> lang = text_language(code);
    // A code outside the seven leaves the texts as they were, so a caller that needs texts must
    // pass a known code.
    if (!lang) return;
    switch (*lang) {
        case Lang::EN:
            texts.Language_DoSet_EN();
            break;
        case Lang::RU:
            texts.Language_DoSet_RU();
            break;
        case Lang::ES:
            texts.Language_DoSet_ES();
            break;
    }
}

void menu_language_button(MenuTexts& texts, const MenuLanguageView& view, tabula::Prefs& prefs, int code) {
    // An index outside 0..6 returns before the mark, the texts or the preference change.
    if (code < 0 || static_cast<std::size_t>(code) >= kLanguageCodes.size()) return;
    const std::string_view language = kLanguageCodes[static_cast<std::size_t>(code)];
    show_mark(view, code);
    if (view.SP_LanguageSet != nullptr) *view.SP_LanguageSet = language;
    menu_language_fill(texts, language);
    prefs.set_string(kLanguagePreference, language);
}

void menu_language_at_start(MenuTexts& texts, const MenuLanguageView& view, tabula::Prefs& prefs,
                            tabula::Language device) {
    if (!prefs.has_key(kLanguagePreference)) {
        // First run: the device language presses its button, which stores the code.
        menu_language_button(texts, view, prefs, menu_language_button_for_device(device));
        return;
    }
    const std::string stored = prefs.get_string(kLanguagePreference);
    const int button = menu_language_button_of_code(stored);
    show_mark(view, button);
    if (view.SP_LanguageSet != nullptr) *view.SP_LanguageSet = stored;
    if (button >= 0) {
        menu_language_fill(texts, stored);
    } else {
        // A stored value that names no language stays stored and shows no mark; the menu still shows
        // the texts the device language would choose, so that it is never blank.
        menu_language_fill(texts, kLanguageCodes[static_cast<std::size_t>(menu_language_button_for_device(device))]);
    }
}
