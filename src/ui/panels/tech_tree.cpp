// The technology tab of the corner panel and the technology badge of the HUD.
#include <string>
#include <vector>

#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/panels/panels_hub.h"

using hub_objects::at;
using hub_objects::show;
using tabula::Str;

namespace {

// One line of the tree: its widgets and play data on the hub, its flags on the country record, its
// descriptions in the texts, and the prefix of its technology ids.
struct TechLine {
    // Prefix plus index makes the id, so "Army_L1_" and index 2 give "Army_L1_2". The record's
    // researching id is compared with this text, so both must be spelt alike.
    const char* id_prefix;
    // Pointers to members, resolved against the hub, the record or the texts at the time of use,
    // so the tables below can be constant. The images list sets the number of buttons in the line;
    // the other lists may be shorter.
    PanelsHub::Images PanelsHub::*images;
    std::vector<tabula::Button*> PanelsHub::*buttons;
    PanelsHub::Images PanelsHub::*icons;
    PanelsHub::Texts PanelsHub::*captions;
    PanelsHub::Outlines PanelsHub::*outlines;
    tabula::StrArray PanelsHub::*blocked;
    std::vector<int> PanelsHub::*turns;
    tabula::StrArray DataClass_Ctr::*flags;
    std::vector<Str> LanguageScr::*descriptions;
};
// Pastes the line name into the seven hub members, so Army_1 gives
// TCK_P_TButts_Army_1_Line_Images. The record and text members are passed whole. The values must
// stand in the field order of TechLine, because they are matched by position.
#define TECH_LINE(prefix, line, record, texts)                                                                           \
    TechLine {                                                                                                           \
        prefix, &PanelsHub::TCK_P_TButts_##line##_Line_Images, &PanelsHub::TCK_P_TButts_##line##_Line_Butts,             \
            &PanelsHub::TCK_P_TButts_##line##_Line_Icons, &PanelsHub::TCK_P_TButts_##line##_Line_Txts,                   \
            &PanelsHub::TCK_P_TButts_##line##_Line_Outs, &PanelsHub::TCK_P_TButts_##line##_Line_IsBlocked,               \
            &PanelsHub::TCK_P_TButts_##line##_Line_Turns, &DataClass_Ctr::record, &LanguageScr::texts                    \
    }
// Kept apart from the region lines because tree() puts the region main between the two groups.
const TechLine kArmyLines[] = {
    TECH_LINE("Army_L1_", Army_1, Ctr_Tech_Army_Line_1, TCK_P_Tree_Description_Army_1_Line_Ss),
    TECH_LINE("Army_L2_", Army_2, Ctr_Tech_Army_Line_2, TCK_P_Tree_Description_Army_2_Line_Ss),
    TECH_LINE("Army_L3_", Army_3, Ctr_Tech_Army_Line_3, TCK_P_Tree_Description_Army_3_Line_Ss),
};
const TechLine kRegionLines[] = {
    TECH_LINE("Region_L1_", Region_1, Ctr_Tech_Region_Line_1, TCK_P_Tree_Description_Region_1_Line_Ss),
    TECH_LINE("Region_L2_", Region_2, Ctr_Tech_Region_Line_2, TCK_P_Tree_Description_Region_2_Line_Ss),
    TECH_LINE("Region_L3_", Region_3, Ctr_Tech_Region_Line_3, TCK_P_Tree_Description_Region_3_Line_Ss),
    TECH_LINE("Region_L4_", Region_4, Ctr_Tech_Region_Line_4, TCK_P_Tree_Description_Region_4_Line_Ss),
};
#undef TECH_LINE

// A technology flag of the player's record: a main technology's own, or entry i of a line (none past
// the record's line).
struct Flag {
    // Either main is set, or line and i are. The line is held as array and index, and the bound is
    // tested at every use, so an entry past its end reads as not researched and a write to it does
    // nothing.
    Str* main = nullptr;
    tabula::StrArray* line = nullptr;
    std::size_t i = 0;

    // A default Flag has neither pointer: it does not exist and yes() is false.
    bool exists() const { return main || (line && i < line->size()); }
    bool yes() const { return main ? *main == tabula::kYES : line && i < line->size() && (*line)[i] == tabula::kYES; }
    // Const because it changes the record pointed to and not the Flag itself, so it can be called
    // through a const TechButton.
    void set_yes() const {
        if (main) *main = tabula::kYES;
        else if (line && i < line->size()) (*line)[i] = tabula::kYES;
    }
};

// One button of the tree as the handlers see it.
struct TechButton {
    std::string id;
    tabula::Image* image = nullptr;
    // This and the next two are null where the hub's list is shorter than the images list, so the
    // handlers test them before use.
    tabula::Image* icon = nullptr;
    tabula::Text* caption = nullptr;
    tabula::Outline* outline = nullptr;
    // With 0 turns, which is also the value for an index past the turns list,
    // TCK_P_Tab_On_Research_Butt() completes the technology at once.
    int turns = 0;
    bool blocked = false;
    Flag flag;         // the player's flag
    Flag predecessor;  // the flag of the one before in its line (none for the first and the mains)
    bool in_line = false;
    int index = 0;
    Str description;
};

// Past the end the result is a default value, such as a null widget or 0 turns, so lists of
// unequal length need no further checks.
template <class T>
T entry(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{};
}

// Every button in the order the tree walks them: the army main, army lines 1 to 3 from index 0, the
// region main, region lines 1 to 4; the flags are those of the player's record.
std::vector<TechButton> tree(GamePlayScr& h, DataClass_Ctr& player) {
    // Built anew on every call. Turns, blocked state and widget pointers are copies, but the flags
    // point into the player's record, so set_yes() on an element changes the record and the list
    // must not outlive it.
    std::vector<TechButton> out;
    const LanguageScr* texts = h._LanguageScr;
    // A main technology keeps the defaults for blocked, predecessor and in_line, so it is not
    // hidden as blocked and the left-to-right rule does not apply to it.
    auto add_main = [&](const char* id, tabula::Image* image, tabula::Image* icon, tabula::Text* caption, tabula::Outline* outline,
                        int turns, Str& flag, Str LanguageScr::*description) {
        TechButton b;
        b.id = id;
        b.image = image;
        b.icon = icon;
        b.caption = caption;
        b.outline = outline;
        b.turns = turns;
        b.flag.main = &flag;
        if (texts) b.description = texts->*description;
        out.push_back(std::move(b));
    };
    auto add_lines = [&](const auto& lines) {
        for (const TechLine& line : lines) {
            tabula::StrArray& flags = player.*line.flags;
            const auto& images = h.*line.images;
            for (std::size_t i = 0; i < images.size(); ++i) {
                TechButton b;
                b.id = line.id_prefix + std::to_string(i);
                b.image = images[i];
                b.icon = entry(h.*line.icons, i);
                b.caption = entry(h.*line.captions, i);
                b.outline = entry(h.*line.outlines, i);
                b.turns = entry(h.*line.turns, i);
                // An index past the end of the blocked list counts as not blocked.
                b.blocked = i < (h.*line.blocked).size() && (h.*line.blocked)[i] == tabula::kYES;
                b.flag = Flag{nullptr, &flags, i};
                // Button 2 gets the flag at index 1; button 0 keeps the empty predecessor.
                if (i > 0) b.predecessor = Flag{nullptr, &flags, i - 1};
                b.in_line = true;
                b.index = static_cast<int>(i);
                if (texts) b.description = entry(texts->*line.descriptions, i);
                out.push_back(std::move(b));
            }
        }
    };
    add_main("Army_Main", h.TCK_P_TButt_Army_Main_Image, h.TCK_P_TButt_Army_Main_Ico, h.TCK_P_TButt_Army_Main_Txt,
             h.TCK_P_TButt_Army_Main_Out, h.TCK_P_TButt_Army_Main_Turns, player.Ctr_Tech_Army_Main,
             &LanguageScr::TCK_P_Tree_Description_Army_Main_S);
    add_lines(kArmyLines);
    add_main("Region_Main", h.TCK_P_TButt_Region_Main_Image, h.TCK_P_TButt_Region_Main_Ico, h.TCK_P_TButt_Region_Main_Txt,
             h.TCK_P_TButt_Region_Main_Out, h.TCK_P_TButt_Region_Main_Turns, player.Ctr_Tech_Region_Main,
             &LanguageScr::TCK_P_Tree_Description_Region_Main_S);
    add_lines(kRegionLines);
    return out;
}

bool researched(const Flag& flag) { return flag.yes(); }

// "Shown": active in the scene, its parents included.
bool shown(const tabula::Node* o) { return o && o->active_in_tree(); }

// Does nothing when the node is null or carries no Button.
void set_interactable(tabula::Node* button, bool on) {
    if (tabula::Button* b = button ? button->get<tabula::Button>() : nullptr) b->interactable = on;
}

// Null without game data; the handlers then leave the record alone.
DataClass_Ctr* current_player(const GamePlayScr& h) {
    return h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr;
}

void set_text(tabula::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void PanelsHub::CRN_Button_Technologies() { CRN_Do_Launch(TCK_P_TaskHandle, &PanelsHub::CRN_Button_Technologies_ie); }

tabula::Task PanelsHub::CRN_Button_Technologies_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};
    CRN_Panels_OffAll_BeforeOpenNew();
    if (CRN_B_Technologies_Butt) CRN_B_Technologies_Butt->color = h.Col_UI_C_Buton_Selected;
    for (tabula::Image* other : {h.CRN_B_Diplomacy_Butt, CRN_B_Map_Butt})
        if (other) other->color = h.Col_UI_C_Buton_Circle;
    show(TCK_P_Main, true);
    for (tabula::Node* tab : {h.DIL_P_Main, h.DIO_P_Main, h.MAP_P_Main}) show(tab, false);
    show(TCK_P_Selected_MainP, false);
    show(TCK_P_Selected_HintP, true);
    // No selection is carried over from an earlier opening. With the image pointer cleared, the
    // first tap has no old button to repaint.
    TCK_P_SelectedTech_Str = tabula::kNull;
    TCK_P_SelectedTech_Previous_Str = tabula::kNull;
    TCK_P_SelectedTech_Image = nullptr;
    TCK_P_DoSet_TecksTree();
    co_await tabula::Wait{0.001};
    // Hidden as the last step, after the tree has its colours.
    show(h.WAI_P_Main, false);
}

// Paints every unblocked button from the record alone. The selection colour is not considered, so
// a call while a button is selected paints over it.
void PanelsHub::TCK_P_DoSet_TecksTree() {
    GamePlayScr& h = hub();
    DataClass_Ctr* p = current_player(h);
    if (!p) return;
    for (const TechButton& b : tree(h, *p)) {
        if (b.blocked) {
            if (b.image) show(b.image->node(), false);
            continue;
        }
        if (!b.image) continue;
        // Researched is tested first and wins over a matching researching id.
        if (researched(b.flag)) b.image->color = h.Col_UI_ST_Buton_Researched;
        else if (p->Ctr_Tech_ResearchingTech_Str == std::string_view(b.id)) b.image->color = h.Col_UI_ST_Buton_Researching;
        else b.image->color = h.Col_UI_ST_Buton_UnResearched;
        show(b.image->node(), true);
    }
}

// Gives the selected button its state colour back. The state is read from the action button that
// is shown, not from the record, so this must run before the action buttons or their parents are
// hidden. With none shown the colour stays as it is.
void PanelsHub::TCK_P_Do_Unselect_TButton() {
    GamePlayScr& h = hub();
    if (!TCK_P_SelectedTech_Image) return;
    tabula::Color& c = TCK_P_SelectedTech_Image->color;
    if (shown(TCK_P_Butt_CancelResearch)) c = h.Col_UI_ST_Buton_Researching;
    else if (shown(TCK_P_Butt_Research)) c = h.Col_UI_ST_Buton_UnResearched;
    else if (shown(TCK_P_Butt_YouHaveAlreadyResearched)) c = h.Col_UI_ST_Buton_Researched;
    else if (shown(TCK_P_Butt_YouHaveAnotherResearching)) c = h.Col_UI_ST_Buton_UnResearched;
}

void PanelsHub::TCK_P_Tab_On_TButton() {
    GamePlayScr& h = hub();
    DataClass_Ctr* p = current_player(h);
    if (!p) return;
    // Has to come before the loop that hides the actions, since the repaint depends on which one
    // is visible.
    TCK_P_Do_Unselect_TButton();
    tabula::Node* const actions[4] = {TCK_P_Butt_Research, TCK_P_Butt_CancelResearch, TCK_P_Butt_YouHaveAnotherResearching,
                                      TCK_P_Butt_YouHaveAlreadyResearched};
    for (tabula::Node* a : actions) show(a, false);

    // The tapped button is the one whose outline its tap switched off; should several be off, each is
    // taken in turn and the last one stays selected.
    for (const TechButton& b : tree(h, *p)) {
        if (!b.outline || b.outline->enabled) continue;
        // The old id is kept before it is overwritten, for the repeat-tap test after the loop:
        // with "Army_L1_0" selected, a second tap on it makes both ids equal.
        TCK_P_SelectedTech_Previous_Str = TCK_P_SelectedTech_Str;
        TCK_P_SelectedTech_Turns = b.turns;
        TCK_P_SelectedTech_Str = b.id;
        TCK_P_SelectedTech_Image = b.image;
        // Switching the outline on again uses up the tap; left off, this button would be found
        // again at the next one.
        b.outline->enabled = true;
        if (b.image) b.image->color = h.Col_UI_ST_Buton_Selected;

        show(TCK_P_Selected_HintP, false);
        show(TCK_P_Selected_MainP, true);
        set_text(TCK_P_Selected_Name, b.caption ? b.caption->text : std::string());
        if (TCK_P_Selected_Ico && b.icon) TCK_P_Selected_Ico->sprite = b.icon->sprite;
        set_text(TCK_P_Selected_Description, b.description.str());
        set_text(TCK_P_Selected_TurnsAmount, std::to_string(TCK_P_SelectedTech_Turns));

        const Str& running = p->Ctr_Tech_ResearchingTech_Str;
        // One action is shown, by the first test that holds. With "Army_L1_0" running, that button
        // offers the cancel; an unresearched "Region_L1_0" gets the note about another research,
        // because Research needs nothing to be running.
        if (running == std::string_view(b.id)) show(TCK_P_Butt_CancelResearch, true);
        else if (!researched(b.flag) && running == tabula::kNull) show(TCK_P_Butt_Research, true);
        else if (researched(b.flag)) show(TCK_P_Butt_YouHaveAlreadyResearched, true);
        else show(TCK_P_Butt_YouHaveAnotherResearching, true);

        // A line is researched from left to right.
        if (b.in_line) set_interactable(TCK_P_Butt_Research, !(shown(TCK_P_Butt_Research) && b.index > 0 && !researched(b.predecessor)));
    }

    // Replaces the full turn count set in the loop: a running technology shows the turns left, a
    // researched one 0.
    if (shown(TCK_P_Butt_CancelResearch)) set_text(TCK_P_Selected_TurnsAmount, std::to_string(p->Ctr_Tech_TurnsLeft));
    else if (shown(TCK_P_Butt_YouHaveAlreadyResearched)) set_text(TCK_P_Selected_TurnsAmount, "0");

    // The same button tapped again: back to the hint.
    if (TCK_P_SelectedTech_Previous_Str == TCK_P_SelectedTech_Str) {
        // Called while the panel is still up, because the repaint reads the visible action button.
        TCK_P_Do_Unselect_TButton();
        show(TCK_P_Selected_MainP, false);
        show(TCK_P_Selected_HintP, true);
        // With both ids cleared, a third tap on the same button counts as a new selection and not
        // as another repeat.
        TCK_P_SelectedTech_Str = tabula::kNull;
        TCK_P_SelectedTech_Previous_Str = tabula::kNull;
    }

    // Comes last because the loop may just have made the button interactable; a country without
    // regions cannot start research.
    if (p->Ctr_Regions_Amt < 1) set_interactable(TCK_P_Butt_Research, false);
}

void PanelsHub::TCK_P_Tab_On_Research_Butt() {
    GamePlayScr& h = hub();
    DataClass_Ctr* p = current_player(h);
    if (!p) return;
    // A marks list with fewer than four entries counts as not instant.
    const bool instant = h.ARC_P_Marks_Bools.size() > 3 && h.ARC_P_Marks_Bools[3];
    // With 5 turns and the mark off, research only starts: the record gets 5 turns left and the
    // selected id. With 0 turns or the mark on, control goes on to the completion below.
    if (TCK_P_SelectedTech_Turns != 0 && !instant) {
        show(TCK_P_Butt_Research, false);
        show(TCK_P_Butt_CancelResearch, true);
        p->Ctr_Tech_TurnsLeft = TCK_P_SelectedTech_Turns;
        p->Ctr_Tech_ResearchingTech_Str = TCK_P_SelectedTech_Str;
        UI_DO_Refresh_TCK_CRN_Button();
        return;
    }
    // At once: the selected technology is researched (found by its id, never by a colour, so that no
    // other button that happens to show the selection colour is researched with it). The running
    // research and its turns stay as they are.
    for (const TechButton& b : tree(h, *p)) {
        // An entry past the record's line has nowhere to store its flag and is skipped.
        if (b.id != TCK_P_SelectedTech_Str.view() || !b.flag.exists()) continue;
        show(TCK_P_Butt_Research, false);
        show(TCK_P_Butt_YouHaveAlreadyResearched, true);
        b.flag.set_yes();
        break;
    }
    set_text(TCK_P_Selected_TurnsAmount, "0");
    h.M_UI_Do_SetPlayerPanel();
    // Must follow the flag change, because the badge is worked out from the flags: it disappears
    // with the last open technology of the lines.
    UI_DO_Refresh_TCK_CRN_Button();
}

void PanelsHub::TCK_P_Tab_On_CancelResearch_Butt() {
    GamePlayScr& h = hub();
    // This only names the question and opens it; the record is changed in
    // TCK_P_Do_CancelResearch_Yes().
    h.SUR_P_WhatIssue = "TCK_Cancel_Research";
    h.SUR_P_DoOpen();
}

void PanelsHub::TCK_P_Do_CancelResearch_Yes() {
    GamePlayScr& h = hub();
    show(h.Panel_Corner, true);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Main_UI, false);
    show(TCK_P_Butt_Research, true);
    show(TCK_P_Butt_CancelResearch, false);
    if (DataClass_Ctr* p = current_player(h)) {
        // Turns and id are cleared together. Progress is lost: cancelling a technology of 5 turns
        // with 2 left puts 5 on the label again, and a new start begins at 5.
        p->Ctr_Tech_TurnsLeft = 0;
        p->Ctr_Tech_ResearchingTech_Str = tabula::kNull;
    }
    set_text(TCK_P_Selected_TurnsAmount, std::to_string(TCK_P_SelectedTech_Turns));
    UI_DO_Refresh_TCK_CRN_Button();
}

// The badge has three states: hidden when the lines have nothing left to research, green with the
// turns left while research runs, and red with "!" when something is open but nothing runs.
void PanelsHub::UI_DO_Refresh_TCK_CRN_Button() {
    GamePlayScr& h = hub();
    const DataClass_Ctr* p = current_player(h);
    if (!p) return;
    // Only the lines count; a blocked technology is out of play.
    bool open = false;
    // One entry that is neither blocked nor researched is enough to set open. An index past either
    // list counts as not blocked or not researched, so it keeps the badge up.
    auto scan = [&](const auto& lines) {
        for (const TechLine& line : lines) {
            const auto& images = h.*line.images;
            const tabula::StrArray& blocked = h.*line.blocked;
            const tabula::StrArray& flags = p->*line.flags;
            for (std::size_t i = 0; i < images.size(); ++i)
                if (!(i < blocked.size() && blocked[i] == tabula::kYES) && !(i < flags.size() && flags[i] == tabula::kYES)) open = true;
        }
    };
    scan(kArmyLines);
    scan(kRegionLines);
    if (!open) {
        show(M_UI_TechTurns_BG, false);
        return;
    }
    // Both parts must be set; an id with 0 turns left counts as not running.
    const bool running = p->Ctr_Tech_TurnsLeft > 0 && p->Ctr_Tech_ResearchingTech_Str != tabula::kNull;
    if (tabula::Image* badge = M_UI_TechTurns_BG ? M_UI_TechTurns_BG->get<tabula::Image>() : nullptr)
        badge->color = running ? h.Col_UI_C_Buton_IcoBG_Green : h.Col_UI_C_Buton_IcoBG_Red;
    show(M_UI_TechTurns_BG, true);
    set_text(M_UI_TechTurns_Txt, running ? std::to_string(p->Ctr_Tech_TurnsLeft) : std::string("!"));
}
