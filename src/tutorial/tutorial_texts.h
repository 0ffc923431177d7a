// The texts of the tutorial's text panels: one per step 0 to 62, in English, Russian and Spanish (one
// source per language). Step 63 ends the tutorial and has no text.
#pragma once

#include <array>
#include <string_view>

#include "texts/lang.h"

inline constexpr int kTutorialTextSteps = 63;

using TutorialTexts = std::array<std::string_view, kTutorialTextSteps>;

extern const TutorialTexts kTutorialTextsEN;
extern const TutorialTexts kTutorialTextsRU;
extern const TutorialTexts kTutorialTextsES;

inline const TutorialTexts& tutorial_texts(Lang lang) {
    switch (lang) {
        case Lang::RU: return kTutorialTextsRU;
        case Lang::ES: return kTutorialTextsES;
        case Lang::EN: break;
    }
    return kTutorialTextsEN;
}
