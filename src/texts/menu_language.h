// The menu's choice of language: at menu start (the stored code, or the device language on the first
// run) and on each press of a language button.
//
// The seven codes and their buttons and marks follow texts/lang.h: "EN" 0, "RU" 1, "DE" 2, "NO" 3,
// "ES" 4, "PT" 5, "TR" 6. "EN", "RU" and "ES" show their own texts, "DE", "NO" and "PT" the Russian
// ones, and "TR" the English texts with the Turkish labels laid over them, so that the scenario and
// team names, the questions and the country names are never blank.
#pragma once

#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/str.h"
#include "texts/menu_texts.h"

// The preference that holds the language code.
inline constexpr std::string_view kLanguagePreference = "SP_Language";

// The language button that the device language presses on the first run: 1 (Russian) for Russian,
// Ukrainian and Belarusian, 4 (Spanish) for Spanish, 0 (English) for every other language.
int menu_language_button_for_device(tabula::Language device);

// The language whose texts the device language chooses (the texts of its first-run button).
Lang device_text_language(tabula::Language device);

// The button and check mark of a code, 0..6; -1 for a string that is not one of the seven codes.
int menu_language_button_of_code(std::string_view code);

// The menu's settings as the language choice sees them (MainMenuScr connects its members here).
struct MenuLanguageView {
    tabula::Str* SP_LanguageSet = nullptr;                          // the code in use
    std::vector<tabula::Node*>* SP_Language_Marks = nullptr;  // the seven check marks, by button
};

// Fills the menu's texts for a code; a string that is not one of the seven codes fills nothing.
void menu_language_fill(MenuTexts& texts, std::string_view code);

// A language button (code 0..6): shows its mark and hides the others, makes its code the code in use,
// fills the texts and stores the code. Any other number changes nothing.
void menu_language_button(MenuTexts& texts, const MenuLanguageView& view, tabula::Prefs& prefs, int code);

// At menu start, after the built-in world data: a stored code shows its mark and fills the texts, and
// stays stored as it is; with none stored the device language presses its button. A stored value that
// is not one of the seven codes is kept (in the store and as the code in use) with every mark hidden,
// and the texts are those the device language would choose.
void menu_language_at_start(MenuTexts& texts, const MenuLanguageView& view, tabula::Prefs& prefs,
                            tabula::Language device);
