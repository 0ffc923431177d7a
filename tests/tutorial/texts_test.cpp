// The step texts of the three languages: a text for each of the 63 steps, colour tags that close what
// they open, and a few texts checked word for word.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/utf8.h"
#include "tutorial/tutorial_texts.h"

namespace {

struct Tags {
    int opened = 0;
    bool balanced = true;  // every </color> closes an open tag, and every tag is closed
};

Tags colour_tags(std::string_view text) {
    Tags tags;
    int open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 7) == "<color=") {
            ++tags.opened;
            ++open;
        } else if (text.substr(i, 8) == "</color>") {
            if (--open < 0) tags.balanced = false;
        }
    }
    if (open != 0) tags.balanced = false;
    return tags;
}

int utf16_units(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) units += tabula::utf8_next(text, i) >= 0x10000 ? 2 : 1;
    return units;
}

struct Language {
    const char* name;
    const TutorialTexts* texts;
    int step10_tags;
};
const Language kLanguages[] = {{"English", &kTutorialTextsEN, 2}, {"Russian", &kTutorialTextsRU, 3},
                               {"Spanish", &kTutorialTextsES, 3}};

TEST(TutorialTexts, EveryStepHasATextWithBalancedColourTags) {
    for (const Language& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        for (std::size_t s = 0; s < lang.texts->size(); ++s) {
            const std::string_view text = (*lang.texts)[s];
            EXPECT_FALSE(text.empty()) << "step " << s;
            EXPECT_EQ(tabula::utf8_repair(text), text) << "step " << s << " is valid UTF-8";
            EXPECT_TRUE(colour_tags(text).balanced) << "step " << s << ": " << text;
        }
        // The languages mark different words: step 10 is not the same markup in all three.
        EXPECT_EQ(colour_tags((*lang.texts)[10]).opened, lang.step10_tags);
    }
}

TEST(TutorialTexts, TextsAreCopiedAsWritten) {
    EXPECT_EQ(kTutorialTextsEN[0],
              "Welcome to the game.\n\nIn this tutorial you will master the basic mechanics of the game. Click on the "
              "button and follow the hints to complete the tutorial.");
    EXPECT_EQ(kTutorialTextsRU[0],
              "Добро пожаловать в игру.\n\nВ этом обучении Вы освоите базовые механики игры. Нажмите на кнопку и "
              "следуйте подсказкам, чтобы пройти обучение.");
    EXPECT_EQ(kTutorialTextsES[0],
              "Bienvenido al juego.\n\nEn este tutorial Usted dominará las mecánicas básicas del juego. Haga clic en "
              "el botón y siga las instrucciones para completar el tutorial.");
    EXPECT_EQ(kTutorialTextsEN[35],
              "To select a country, you need to click on it in the list, or click on the country on the map.\n\nClick "
              "on the <color=#e6e6e6>England</color> in the list to select it.");
    EXPECT_EQ(utf16_units(kTutorialTextsEN[62]), 284);
    EXPECT_EQ(kTutorialTextsES[47].substr(0, 30), "<color=#2EA222>Alimeto</color>") << "the misspelling is kept";
}

}  // namespace
