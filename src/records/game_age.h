// The seven ages of the game: their year strings (what the game record stores and the rules compare),
// their age ids (what scenarios store), their mark in the arcade panel, the family of pictures they
// show and their group. The modern ages have no walls and cheap recruits for the support troops.
#pragma once

#include <array>
#include <string_view>

// The picture families of the ages: "1700" has none of its own and shows the "1800" pictures.
enum class AgeFamily { Y2021, Y1945, Y1914, Y1800, Y400, Ym200 };

struct GameAge {
    std::string_view year;  // the age string, as Game_GameAge holds it
    int id;                 // 1..7, as a scenario's Game_GameAge_ID holds it
    int mark;               // the index of its mark in ARC_P_Age_Marks
    AgeFamily family;
    bool modern;            // "2021", "1945", "1914": no wall button, the modern recruit prices
};

inline constexpr std::array<GameAge, 7> kGameAges{{
    {"2021", 1, 0, AgeFamily::Y2021, true},
    {"1945", 2, 1, AgeFamily::Y1945, true},
    {"1914", 3, 2, AgeFamily::Y1914, true},
    {"1800", 4, 3, AgeFamily::Y1800, false},
    {"1700", 5, 4, AgeFamily::Y1800, false},
    {"400", 6, 5, AgeFamily::Y400, false},
    {"-200", 7, 6, AgeFamily::Ym200, false},
}};

// The age of a year string; null for a string that is none of the seven.
constexpr const GameAge* game_age(std::string_view year) {
    for (const GameAge& a : kGameAges)
        if (a.year == year) return &a;
    return nullptr;
}

// Recruit prices of a squad of troop types 2 and 3 in each age group; type 1 costs the same everywhere.
inline constexpr int kRecruitPriceType1 = 100;
inline constexpr int kRecruitPriceType2Modern = 16;
inline constexpr int kRecruitPriceType2Older = 50;
inline constexpr int kRecruitPriceType3Modern = 8;
inline constexpr int kRecruitPriceType3Older = 16;
