/*
 * Turns a text's code point count into a dialog height.
 */
#include "texts/help_height.h"

#include "platform/utf8.h"

int help_text_characters(std::string_view text) {
    return tabula::utf8_length(text);
}

float help_content_height(float extra_lines, std::string_view text) {
    // Integer division: 60 characters and 3 extra lines give (3 + 2) * 30 = 150.
    const int lines = help_text_characters(text) / kHelpCharactersPerLine;
    return (extra_lines + static_cast<float>(lines)) * kHelpLineHeight;
}
