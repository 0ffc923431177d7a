// The height of an information dialog's scrolling text, in both scenes.
//
// The dialog gives its text one line of 30 units for every 25 characters (whole lines, rounded
// down) plus the topic's extra lines. Characters are counted as the player sees letters: one per code
// point, markup tags and line feeds included, so that a Russian text (two bytes a letter) sizes like an
// English text of as many letters.
#pragma once

#include <string_view>

inline constexpr int kHelpCharactersPerLine = 25;
inline constexpr float kHelpLineHeight = 30;

// The number of characters of a text, one per code point of its UTF-8.
int help_text_characters(std::string_view text);

// The height of the dialog's scrolling content for a text and the topic's extra lines.
float help_content_height(float extra_lines, std::string_view text);
