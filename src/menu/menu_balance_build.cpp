// Builder of the new-game panel's Balance tab, in two columns: the difficulty and the two total-war
// switches on the left, the three AI grace periods and the seven ages on the right. Every choice is a
// switch with a check box whose mark shows what is chosen; the AI periods are number fields.
#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "menu/menu_new_game_layout.h"
#include "platform/ui_build.h"

using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

using namespace new_game_layout;

namespace {

constexpr float kColumnGap = 60;
// Two columns, the gap and both margins add up to kInnerW, so the right column ends exactly
// kMargin before the inner edge.
constexpr float kColumn = (kInnerW - 2 * kMargin - kColumnGap) / 2;
constexpr float kLeftX = kMargin, kRightX = kMargin + kColumn + kColumnGap;
constexpr float kSpace = 16;
constexpr float kSwitchH = 84;
constexpr float kTitleStep = 58;  // from a title down to its first control

// A section title at `y` (from the panel's top).
Text* section_title(MenuSceneBuild& b, Node* tab, const char* name, float x, float y) {
    // Anchored to the tab's top left corner, where y grows upwards: the builder steps down the tab
    // by subtracting from y.
    Text* t = b.label_at(name, tab, {kColumn, 46}, {0, 1}, {x, y}, b.looks().font_body, TextAlign::Left);
    t->color = b.looks().dim_text;
    return t;
}

}  // namespace

// Fills the tab node that must already stand in NG_B_Main, and stores each title, label, field and
// mark in the menu object, where the handlers and texts find them. Titles and labels get no text
// here, apart from the years of the ages.
void build_balance_tab(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    Node* tab = m.NG_B_Main;
    const int small = b.looks().font_small;

    // Difficulty: three switches in a row, one of them marked.
    float y = kContentTop;
    m.T_NG_B_Title_GameDifficult_T = section_title(b, tab, "Difficulty title", kLeftX, y);
    y -= kTitleStep;
    // Each row ties a handler to the mark it shows. The row order is also the order on screen and
    // in T_NG_B_GameDifficult_BTs, so the three move together.
    const std::array<std::pair<void (MenuBalance::*)(), Node* MenuBalance::*>, 3> difficulties{{
        {&MenuBalance::NG_B_TabOn_Difficult_Easy, &MenuBalance::NG_B_Difficult_Mark_Easy},
        {&MenuBalance::NG_B_TabOn_Difficult_Middle, &MenuBalance::NG_B_Difficult_Mark_Middle},
        {&MenuBalance::NG_B_TabOn_Difficult_Hard, &MenuBalance::NG_B_Difficult_Mark_Hard},
    }};
    // Three switches and the two spaces between them fill the column exactly.
    constexpr float kDifficultyW = (kColumn - 2 * kSpace) / 3;
    m.T_NG_B_GameDifficult_BTs.clear();
    for (std::size_t i = 0; i < difficulties.size(); ++i) {
        const auto handler = difficulties[i].first;
        const auto mark = difficulties[i].second;
        // The toggle writes its new mark node into the member passed last, which the handler reads
        // when clicked. The handler is captured by value because it is local to the loop; m refers
        // to the menu object itself, so the click works after this function returns, as long as
        // the menu lives.
        Node* o = b.toggle("Difficulty " + std::to_string(i), tab, {kDifficultyW, kSwitchH}, {0, 1},
                           {kLeftX + (kDifficultyW + kSpace) * static_cast<float>(i), y}, [&m, handler] { (m.*handler)(); },
                           m.*mark);
        m.T_NG_B_GameDifficult_BTs.push_back(tabula::button_label(o));
    }

    // Total war: two switches with labels of two lines.
    y -= kSwitchH + 2 * kSpace;
    m.T_NG_B_Title_TotalWar_T = section_title(b, tab, "Total war title", kLeftX, y);
    y -= kTitleStep;
    constexpr float kWarH = 104;
    // The marks here are fields of MenuHub while the handlers belong to MenuBalance, hence a pair
    // type different from that of the difficulties.
    const std::array<std::pair<void (MenuBalance::*)(), Node* MenuHub::*>, 2> wars{{
        {&MenuBalance::NG_B_TabOn_TotalWar_1, &MenuHub::NG_B_TotalWar_Mark_1},
        {&MenuBalance::NG_B_TabOn_TotalWar_2, &MenuHub::NG_B_TotalWar_Mark_2},
    }};
    m.T_NG_B_TotalWar_BTs.clear();
    for (std::size_t i = 0; i < wars.size(); ++i) {
        const auto handler = wars[i].first;
        const auto mark = wars[i].second;
        Node* o = b.toggle("Total war " + std::to_string(i + 1), tab, {kColumn, kWarH}, {0, 1},
                           {kLeftX, y - (kWarH + kSpace) * static_cast<float>(i)}, [&m, handler] { (m.*handler)(); }, m.*mark);
        Text* label = tabula::button_label(o);
        label->font_size = small;
        m.T_NG_B_TotalWar_BTs.push_back(label);
    }

    // AI: three number fields, each with what its number means.
    y = kContentTop;
    m.T_NG_B_Title_AI_T = section_title(b, tab, "AI title", kRightX, y);
    y -= kTitleStep;
    // A step is 84 + 16 + 10 = 110. The extra 10 is for the explaining label, which is 94 high, so
    // 16 remains between one label and the next.
    constexpr float kFieldW = 150, kAiStep = kSwitchH + kSpace + 10;
    const std::array<std::pair<tabula::TextField* MenuHub::*, void (MenuBalance::*)()>, 3> fields{{
        {&MenuHub::NG_B_AI_Army_IF_1, &MenuBalance::NG_B_DoSet_AI_1},
        {&MenuHub::NG_B_AI_Army_IF_2, &MenuBalance::NG_B_DoSet_AI_2},
        {&MenuHub::NG_B_AI_Army_IF_3, &MenuBalance::NG_B_DoSet_AI_3},
    }};
    m.T_NG_B_AI_BTs.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto member = fields[i].first;
        const auto handler = fields[i].second;
        const float row_y = y - kAiStep * static_cast<float>(i);
        tabula::TextField* field =
            entry_field(b, "AI " + std::to_string(i + 1), tab, {kFieldW, kSwitchH}, {0, 1}, {kRightX, row_y}, b.looks().font_body);
        field->content_type = tabula::TextField::ContentType::IntegerNumber;
        // The text passed in is ignored: the handler reads the field through the menu's member, so
        // the assignment below must be made before an edit can end.
        field->on_end_edit.add([&m, handler](const std::string&) { (m.*handler)(); });
        m.*member = field;
        // Begins 24 to the right of the field and takes the rest of the column; it reaches 5 above
        // and 5 below the field, which keeps the two centred on each other.
        Text* meaning = b.label_at("AI " + std::to_string(i + 1) + " meaning", tab, {kColumn - kFieldW - 24, kSwitchH + 10}, {0, 1},
                                   {kRightX + kFieldW + 24, row_y + 5}, small, TextAlign::Left);
        m.T_NG_B_AI_BTs.push_back(meaning);
    }

    // The ages, four switches to a row, labelled with their years.
    y -= kAiStep * 3 + kSpace;
    m.T_NG_B_Title_Age_T = section_title(b, tab, "Age title", kRightX, y);
    y -= kTitleStep;
    // Years and marks share one order, and entry a - 1 belongs to the age id a that the click
    // hands to NG_B_TabOn_Age.
    constexpr std::array<const char*, 7> kYears{"2021", "1945", "1914", "1800", "1700", "400", "-200"};
    const std::array<Node* MenuNewGame::*, 7> marks{&MenuNewGame::NG_B_Age_Mark_1, &MenuNewGame::NG_B_Age_Mark_2,
                                                    &MenuNewGame::NG_B_Age_Mark_3, &MenuNewGame::NG_B_Age_Mark_4,
                                                    &MenuNewGame::NG_B_Age_Mark_5, &MenuNewGame::NG_B_Age_Mark_6,
                                                    &MenuNewGame::NG_B_Age_Mark_7};
    constexpr int kPerRow = 4;
    constexpr float kAgeW = (kColumn - (kPerRow - 1) * kSpace) / kPerRow;
    for (int a = 1; a <= 7; ++a) {
        // Ages 1 to 4 fill row 0. Age 5 has index 4 and so starts row 1 at column 0; age 7 ends at
        // column 2, leaving the last place free.
        const int col = (a - 1) % kPerRow, row = (a - 1) / kPerRow;
        Node* o = b.toggle("Age " + std::to_string(a), tab, {kAgeW, kSwitchH}, {0, 1},
                           {kRightX + (kAgeW + kSpace) * static_cast<float>(col), y - (kSwitchH + kSpace) * static_cast<float>(row)},
                           [&m, a] { m.NG_B_TabOn_Age(a); }, m.*marks[static_cast<std::size_t>(a - 1)]);
        Text* year = tabula::button_label(o);
        year->text = kYears[static_cast<std::size_t>(a - 1)];
        year->font_size = small;
        // The age switches have the narrowest labels of the tab; without wrapping, a year stays on
        // one line.
        year->wrap = false;
    }
}
