// The game notes' layout: a title and its description per note, one under the other in a scrolling
// view, each description as high as its lines.
#pragma once

#include <string_view>

inline constexpr int kGameNotes = 12;
inline constexpr int kFontNoteTitle = 38;
inline constexpr int kFontNote = 32;

// The lines a text takes in a box of that width at that text size: each line feed starts a line, and a
// paragraph wraps after about as many letters as fit (an average letter of 0.56 of the text size, on
// the wide side so that a text is never cut). Colour tags take no room.
int note_lines(std::string_view text, float width, int font_size);
