/*
 * Lays out and opens the scrolling list of game notes, and closes it again. Opening estimates how
 * many lines each text needs from its letter count, turns that into a height and stacks the boxes
 * downwards, then sets the content's height to the total. The boxes and labels must have been
 * built beforehand; closing returns either to the pause panel or to the HUD.
 */
#include "ui/map_hud/game_notes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui.h"
#include "platform/utf8.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"

using hub_objects::show;

namespace {

constexpr float kLetterWidth = 0.56f;  // of the text size
constexpr float kLineHeight = 1.2f;    // of the text size
constexpr float kNoteGap = 34;         // between a description and the next title

}  // namespace

// Estimates wrapping from an average letter width, without measuring glyphs. With width 600 and
// size 20 a line holds 600 / 11.2, so 53 letters, and a paragraph of 100 letters takes 2 lines.
// font_size must be above zero.
int note_lines(std::string_view text, float width, int font_size) {
    const std::string plain = tabula::plain_text(text);
    const int per_line = std::max(1, static_cast<int>(width / (kLetterWidth * static_cast<float>(font_size))));
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = plain.find('\n', start);
        const std::string_view paragraph = std::string_view(plain).substr(start, end == std::string::npos ? std::string::npos : end - start);
        const int letters = tabula::utf8_length(paragraph);
        // Rounds up, and counts an empty paragraph as one line, so blank lines and a trailing line
        // break take up height too.
        lines += std::max(1, (letters + per_line - 1) / per_line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void MapHudHub::TNT_P_DoOpen() {
    GamePlayScr& h = hub();
    show(h.Panels_Shadow_BG, true);
    show(h.TNT_P_Main, true);
    show(h.Panel_Main_UI, false);

    // The notes in the language of the moment, one under the other from the top.
    if (!TNT_P_Content_Tr || !h._LanguageScr) return;
    const LanguageScr& texts = *h._LanguageScr;
    const float width = TNT_P_Content_Tr->size.x;
    float y = 20;
    // Moves the box around the label, not the label itself. y grows downwards from the top while
    // offsets grow upwards, hence the minus sign.
    auto place = [&y, width](tabula::Text* label, float height) {
        tabula::Layout* rt = label ? label->node()->parent()->get<tabula::Layout>() : nullptr;
        if (!rt) return;
        rt->set_anchor({0, 1}, {0, 1});
        rt->size = {width, height};
        rt->offset = {0, -y};
        y += height;
    };
    // Titles and descriptions are paired by index, so a surplus entry in either list is not
    // placed.
    const std::size_t notes = std::min(texts.TNT_P_Titles_Ts.size(), texts.TNT_P_Descriptions_Ts.size());
    for (std::size_t k = 0; k < notes; ++k) {
        tabula::Text* title = texts.TNT_P_Titles_Ts[k];
        tabula::Text* text = texts.TNT_P_Descriptions_Ts[k];
        // A one-line title of size 30 gets 1.2 * 30 + 8 = 44 units; the 8 sets it off from its
        // description.
        if (title) place(title, static_cast<float>(note_lines(title->text, width, title->font_size)) * kLineHeight * static_cast<float>(title->font_size) + 8);
        if (text) place(text, static_cast<float>(note_lines(text->text, width, text->font_size)) * kLineHeight * static_cast<float>(text->font_size));
        y += kNoteGap;
    }
    // Known only after the last note; the scroll range depends on this height.
    TNT_P_Content_Tr->size.y = y;
    TNT_P_Content_Tr->offset.y = -1;
}

void MapHudHub::TNT_P_TabOn_Accept_Or_Close() {
    GamePlayScr& h = hub();
    show(h.TNT_P_Main, false);
    // DoOpen hid the HUD and dimmed the background. Going back to the pause panel keeps both that
    // way; any other value undoes them.
    if (h.TNT_P_WhatPanelWasOpenBefore == "Pause") {
        show(h.PAU_P_Main, true);
    } else {
        show(h.Panel_Main_UI, true);
        show(h.Panels_Shadow_BG, false);
    }
}
