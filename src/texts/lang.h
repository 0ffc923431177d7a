// The languages the game has texts in, and which of them a stored language code shows.
//
// The settings offer seven codes, in the order of the language buttons (button 0 to 6): "EN", "RU",
// "DE", "NO", "ES", "PT", "TR". Texts exist in English, Russian and Spanish; the other four codes show
// the texts of a language that exists, so that no stored code leaves a scene without texts:
//   "EN", "RU", "ES"      their own texts
//   "DE", "NO", "PT"      the Russian texts (in both scenes)
//   "TR"                  the English texts (the menu then lays its Turkish labels over them)
// Any other code names no language of its own; a scene then shows the texts that the device language
// would choose at the first start (the stored code stays as it is and no mark is shown).
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Lang { EN, RU, ES };

inline constexpr int kLangCount = 3;

// The codes of the language buttons 0..6, as stored under "SP_Language".
inline constexpr std::array<std::string_view, 7> kLanguageCodes{"EN", "RU", "DE", "NO", "ES", "PT", "TR"};

// The language whose texts a stored code shows; none for a code that is not one of the seven.
constexpr std::optional<Lang> text_language(std::string_view code) {
    if (code == "EN" || code == "TR") return Lang::EN;
    if (code == "RU" || code == "DE" || code == "NO" || code == "PT") return Lang::RU;
    if (code == "ES") return Lang::ES;
    return std::nullopt;
}

// The language a scene shows for a stored code: its own, or `device` for a code that names none.
constexpr Lang shown_language(std::string_view code, Lang device) { return text_language(code).value_or(device); }
