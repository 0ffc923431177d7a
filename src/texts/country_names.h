// The display names of the 278 countries of the roster, per language, and their renames by age.
// Shared by the gameplay scene and the menu.
#pragma once

#include <span>
#include <string_view>

#include "texts/lang.h"

inline constexpr int kCountryCount = 278;

// The name of country id 0..277 in a language, as the ages that do not rename it show it; null for an
// id outside the roster.
const char* country_name(int id, Lang lang);

// One country's name in an age that renames it.
struct CountryRename {
    int id;
    const char* name;
};
// The renames of an age in a language, to be written over the default names; empty for an age that
// renames nothing and for a string that is no age.
std::span<const CountryRename> country_renames(std::string_view age, Lang lang);
