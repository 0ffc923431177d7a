/*
 * Selects texts by language and building names by age, with English for any language the switch
 * does not return.
 */
#include "texts/game_texts.h"

const GameTexts& game_texts(Lang lang) {
    switch (lang) {
        case Lang::RU: return kGameTextsRU;
        case Lang::ES: return kGameTextsES;
        case Lang::EN: break;
    }
    return kGameTextsEN;
}

std::optional<BuildingNames> building_names(const GameTexts& texts, std::string_view age) {
    if (age == "2021") return texts.Buildings_2021;
    if (age == "1945") return texts.Buildings_1945;
    if (age == "1914") return texts.Buildings_1914;
    // Four ages share one set; they are compared as text, so "-200" must match exactly.
    if (age == "1800" || age == "1700" || age == "400" || age == "-200") return texts.Buildings_1800;
    return std::nullopt;
}
