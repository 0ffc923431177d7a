// The Balance tab: difficulty, total war, the AI grace periods and the balance defaults.
#include "menu/menu_balance.h"

#include <algorithm>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/ui.h"

using menu_widgets::show;

namespace {

constexpr int kAiTurnsMin = 1;
constexpr int kAiTurnsMax = 100;

// A plain range test holds for every char value, including the bytes of pasted non-ASCII text,
// which std::isdigit accepts only after a cast to unsigned char.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "YES" and "NO" swap, with the mark shown for "YES"; any other value is left alone.
void flip(tabula::Str& value, tabula::Node* mark) {
    // The second test must stay an else: as a separate if it would turn the fresh "NO" straight
    // back to "YES".
    if (value == tabula::kYES) {
        value = tabula::kNO;
        show(mark, false);
    } else if (value == tabula::kNO) {
        value = tabula::kYES;
        show(mark, true);
    }
}

}  // namespace

int NG_B_AI_Turns(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // The empty case needs its own test because all_of holds for an empty range; it catches both
    // "" and a lone "-". A text such as "+5" or "12a" fails on its first non-digit.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_digit)) return kAiTurnsMin;
    if (negative) return kAiTurnsMin;  // 0 or less
    // Read without a bound on the length: any number of more than three digits but zeros is above 100.
    const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    // At most three digits go on, so value stays within 999 and cannot overflow. "0250" leaves
    // "250", which is clamped to 100; "000" leaves nothing, so value stays 0 and is clamped to 1.
    if (significant.size() > 3) return kAiTurnsMax;
    int value = 0;
    for (char c : significant) value = value * 10 + (c - '0');
    return std::clamp(value, kAiTurnsMin, kAiTurnsMax);
}

void MenuBalance::NG_B_DoSet_Difficult(const char* word, tabula::Node* mark) {
    hub().NG_B_Difficult_Setted = word;
    for (tabula::Node* m : {NG_B_Difficult_Mark_Easy, NG_B_Difficult_Mark_Middle, NG_B_Difficult_Mark_Hard}) show(m, m == mark);
}

void MenuBalance::NG_B_TabOn_Difficult_Easy() { NG_B_DoSet_Difficult("Easy", NG_B_Difficult_Mark_Easy); }
void MenuBalance::NG_B_TabOn_Difficult_Middle() { NG_B_DoSet_Difficult("Middle", NG_B_Difficult_Mark_Middle); }
void MenuBalance::NG_B_TabOn_Difficult_Hard() { NG_B_DoSet_Difficult("Hard", NG_B_Difficult_Mark_Hard); }

void MenuBalance::NG_B_TabOn_TotalWar_1() { flip(hub().NG_B_TotalWar_Setted_1, hub().NG_B_TotalWar_Mark_1); }
void MenuBalance::NG_B_TabOn_TotalWar_2() { flip(hub().NG_B_TotalWar_Setted_2, hub().NG_B_TotalWar_Mark_2); }

void MenuBalance::NG_B_DoSet_AI(tabula::TextField* field, int& value) {
    value = field != nullptr ? NG_B_AI_Turns(field->text()) : kAiTurnsMin;
    // The field shows the number kept, not the text typed: "250" becomes "100".
    if (field != nullptr) field->set_text_quietly(std::to_string(value));
}
void MenuBalance::NG_B_DoSet_AI_1() { NG_B_DoSet_AI(hub().NG_B_AI_Army_IF_1, hub().NG_B_AI_Setted_1); }
void MenuBalance::NG_B_DoSet_AI_2() { NG_B_DoSet_AI(hub().NG_B_AI_Army_IF_2, hub().NG_B_AI_Setted_2); }
void MenuBalance::NG_B_DoSet_AI_3() { NG_B_DoSet_AI(hub().NG_B_AI_Army_IF_3, hub().NG_B_AI_Setted_3); }

void MenuBalance::NG_B_DoSet_Defaults() {
    MainMenuScr& m = hub();
    NG_B_TabOn_Difficult_Easy();
    // Set directly, not through the switch handlers: those only swap, so they would turn a "NO"
    // into "YES" and leave an unset value as it is.
    m.NG_B_TotalWar_Setted_1 = tabula::kNO;
    m.NG_B_TotalWar_Setted_2 = tabula::kNO;
    show(m.NG_B_TotalWar_Mark_1, false);
    show(m.NG_B_TotalWar_Mark_2, false);
    for (tabula::TextField* field : {m.NG_B_AI_Army_IF_1, m.NG_B_AI_Army_IF_2, m.NG_B_AI_Army_IF_3})
        if (field != nullptr) field->set_text_quietly("1");
    // Run after the fields are filled, because the handlers read the field's text. A missing field
    // also gives 1, so all three periods end at 1.
    NG_B_DoSet_AI_1();
    NG_B_DoSet_AI_2();
    NG_B_DoSet_AI_3();
}
