// Builder of the new-game panel's Teams tab, in three columns: the team list with Create on the left;
// the selected team's members in the middle (title with the team's badge, the rename field, Add
// countries and Delete the team over the member list), with the add-countries list and its search in
// their place while it is open; its relations on the right (the five in-team switches over the
// attitude list with Add teams), with the add-teams list in the attitude list's place while it is
// open. A blocker, a veil that takes every tap, lies over a panel while it must not be used.
//
// Lists are rows of 32 units shown 1.6 times as large. The team buttons and their badges come from the
// world data (records/menu_world_data.h, menu/headless_menu.h); they are placed into the team list
// here, the badge given its disc.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "menu/menu_new_game_layout.h"
#include "platform/ui_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

using menu_widgets::at;

using namespace new_game_layout;

namespace {

constexpr float kListScale = 1.6f;
// The three columns, and the height of a title with its space.
constexpr float kTeamsW = 380, kMembersW = 560;
constexpr float kTeamsX = kMargin, kMembersX = kTeamsX + kTeamsW + kGap,
                kRelationsX = kMembersX + kMembersW + kGap;
constexpr float kRelationsW = kInnerW - kMargin - kRelationsX;
constexpr float kTitleStep = 56;
constexpr float kControlH = 62, kSpace = 14;
// Inside a list row (list units): the badge and the marks are kSide square, kPad from the edges.
constexpr float kSide = 24, kPad = 6;
constexpr int kNameFont = 15, kBadgeFont = 11, kGlyphFont = 20;

// The attitude marks' colours.
const Color kWarColor = Color::rgb(0xC8413F);
const Color kAllianceColor = Color::rgb(0x3A9D57);
const Color kTradeColor = Color::rgb(0xC99A2E);
const Color kUnselectedColor = Color::rgb(0x3A4656);

// A box of `size` at the top-left point `pos` of its parent.
Node* box_at(MenuSceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos) {
    return tabula::ui_box(b.scene, name, parent, size, {0, 1}, pos);
}

// A title at the top of a panel of the tab, as wide as the panel.
Text* panel_title(MenuSceneBuild& b, Node* panel, float width) {
    Text* title = column_title(b, panel, "Title", 0, width);
    if (auto* l = title->node()->get<tabula::Layout>()) l->offset.y = 0;
    return title;
}

// A veil over the whole of `parent` that takes every tap (hidden).
Node* blocker(MenuSceneBuild& b, const std::string& name, Node* parent) {
    Image* veil = tabula::ui_image(b.scene, name, parent, {0, 0}, b.looks().panel.with_alpha(0.62f));
    span(veil->node(), {0, 0}, {1, 1});
    veil->node()->set_active(false);
    return veil->node();
}

// A button of the tab, its label in a small font (some languages' labels are long) and dimmed while
// it cannot be pressed.
constexpr int kButtonFont = 25;
Node* tab_button(MenuSceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos,
                 std::function<void()> on_click, bool primary = false) {
    Node* o = b.button(name, parent, size, {0, 1}, pos, std::move(on_click), primary);
    tabula::button_label(o)->font_size = kButtonFont;
    dim_when_locked(b, o);
    return o;
}

// A badge of a row: a disc of kSide units at the left edge, kPad in, and its text over it.
void place_badge(MenuSceneBuild& b, Node* circle, Text* text) {
    if (auto* l = circle->get<tabula::Layout>()) {
        l->set_anchor({0, 0.5f}, {0, 0.5f});
        l->offset = {kPad, 0};
        l->size = {kSide, kSide};
    }
    if (auto* image = circle->get<Image>()) {
        image->sprite = b.disc;
        image->hit_target = false;
    }
    if (text == nullptr) return;
    if (auto* l = text->node()->get<tabula::Layout>()) l->stretch();
    text->font_size = kBadgeFont;
    text->alignment = TextAlign::Center;
    text->hit_target = false;
}
// A new badge in `row`.
std::pair<Image*, Text*> new_badge(MenuSceneBuild& b, Node* row) {
    Image* circle = tabula::ui_image(b.scene, "Badge", row, {kSide, kSide}, b.looks().button);
    Text* text = tabula::ui_label(b.scene, "Text", circle->node(), b.looks().text, kBadgeFont);
    place_badge(b, circle->node(), text);
    return {circle, text};
}

// A row's name, from right of its badge to `right` units before its right edge.
Text* row_name(MenuSceneBuild& b, Node* row, float right) {
    const float left = kPad + kSide + 8;
    Text* name = b.label_at("Name", row, {0, kRow}, {0, 0.5f}, {0, 0}, kNameFont, TextAlign::Left);
    span(name->node(), {0, 0}, {1, 1});
    if (auto* l = name->node()->get<tabula::Layout>()) {
        l->pivot = {0.5f, 0.5f};
        l->size = {-(left + right), 0};
        l->offset = {(left - right) / 2, 0};
    }
    name->wrap = false;
    name->markup = false;  // team names are typed by the player
    return name;
}

// A square mark at the right edge of a row, `right` units in, with a glyph in it.
Image* row_mark(MenuSceneBuild& b, Node* row, const std::string& name, float right, Color color,
                const char* glyph) {
    Image* mark = tabula::ui_image(b.scene, name, row, {kSide, kSide}, color, {1, 0.5f}, {-right, 0});
    if (auto* l = mark->node()->get<tabula::Layout>()) l->pivot = {1, 0.5f};
    Text* g = tabula::ui_label(b.scene, "Glyph", mark->node(), b.looks().text, kGlyphFont);
    g->hit_target = false;
    g->text = glyph;
    return mark;
}

// A row of a team list of the tab: a row image in the button colour, 32 units high.
Image* team_row(MenuSceneBuild& b, const std::string& name, Node* content) {
    return tabula::ui_image(b.scene, name, content, {0, kRow}, b.looks().button);
}

// --- The team list ---------------------------------------------------------------------------------------

void build_team_list(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    m.T_NG_T_Title_Teams_T = column_title(b, tab, "Teams title", kTeamsX, kTeamsW);
    constexpr float kCreateY = -(kInnerH - kContentBottom - kControlH);
    constexpr float kListTop = kContentTop - kTitleStep;
    const ListBox list =
        list_box(b, "Team list", tab, {kTeamsW, kListTop - kCreateY - kSpace}, {kTeamsX, kListTop},
                 kListScale, b.scene.create("NG_T_Teams_List_Content", tab));
    m.NG_T_Teams_List_Content = list.content;

    // The team buttons of the world data, each with its badge, label, selection mark and the tap rule's
    // outline.
    m.NG_T_Teams_List_TB_Names.clear();
    m.NG_T_Teams_List_TB_Outlines.clear();
    m.NG_T_Teams_List_TB_Marked_Icos.clear();
    for (std::size_t t = 0; t < m.NG_T_Teams_List_TB_BGs.size(); ++t) {
        Image* bg = m.NG_T_Teams_List_TB_BGs[t];
        Node* o = bg->node();
        o->set_name("Team " + std::to_string(t));
        o->set_parent(list.content);
        auto* l = o->get<tabula::Layout>();
        if (l == nullptr) l = o->add<tabula::Layout>();
        l->size = {kTeamsW / kListScale, kRow};
        bg->color = b.looks().button;
        auto* button = o->add<tabula::Button>();
        tabula::Outline* outline = tap_outline(b, o, 1);
        tabula::on_slot_tap(*button, *outline, [&m] { m.NG_T_TabOn_Teams_List_TB(); });
        Node* mark = selection_mark(b, o, 3);
        mark->move_to_first();  // under the badge and the name
        Image* circle = at(m.NG_T_Teams_List_TB_TeamCircle_Clrs, static_cast<int>(t));
        if (circle != nullptr)
            place_badge(b, circle->node(), at(m.NG_T_Teams_List_TB_TeamCircle_Txts, static_cast<int>(t)));
        m.NG_T_Teams_List_TB_Names.push_back(row_name(b, o, kPad));
        m.NG_T_Teams_List_TB_Outlines.push_back(outline);
        m.NG_T_Teams_List_TB_Marked_Icos.push_back(mark);
        o->set_active(t == 0);
    }

    Node* create = tab_button(
        b, "Create", tab, {kTeamsW, kControlH}, {kTeamsX, kCreateY},
        [&m] { m.NG_T_TabOn_Teams_List_CreateTeam(); }, true);
    m.T_NG_T_CreateTeam_BT = tabula::button_label(create);
    m.NG_T_Teams_List_Create_B = create->get<tabula::Button>();
    // The blocker lies over the list and Create.
    Node* list_area =
        box_at(b, "Team list area", tab, {kTeamsW, kListTop - kCreateY + kControlH}, {kTeamsX, kListTop});
    m.NG_T_Teams_List_BP = blocker(b, "NG_T_Teams_List_BP", list_area);
}

// --- The members and the add-countries list ----------------------------------------------------------------

void build_members(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    Node* panel = box_at(b, "NG_T_Ctrs_List_P", tab, {kMembersW, kContentH}, {kMembersX, kContentTop});
    m.NG_T_Ctrs_List_P = panel;

    // The title: the team's badge and name.
    constexpr float kTitleBadge = 40;
    Image* circle =
        tabula::ui_image(b.scene, "Badge", panel, {kTitleBadge, kTitleBadge}, looks.button, {0, 1}, {0, -3});
    circle->sprite = b.disc;
    circle->hit_target = false;
    Text* circle_text = tabula::ui_label(b.scene, "Text", circle->node(), looks.text, 18);
    circle_text->hit_target = false;
    m.NG_T_Ctrs_List_Title_TeamCircle_Clr = circle;
    m.NG_T_Ctrs_List_Title_TeamCircle_Txt = circle_text;
    Text* title = b.label_at("Title", panel, {kMembersW - kTitleBadge - 14, 46}, {0, 1},
                             {kTitleBadge + 14, 0}, looks.font_body, TextAlign::Left);
    title->wrap = false;
    title->markup = false;
    m.NG_T_Ctrs_List_Title_TeamName = title;

    // The team's name, at most 32 characters; renamed at the end of an edit that changed it.
    tabula::TextField* field = entry_field(b, "NG_T_Ctrs_List_Rename_IF", panel, {kMembersW, kControlH},
                                           {0, 1}, {0, -kTitleStep}, looks.font_body);
    field->character_limit = 32;
    m.NG_T_Ctrs_List_Rename_IF = field;
    field->on_end_edit.add([&m](const std::string& text) {
        const int s = m.NG_T_Teams_List_TB_Selected;
        if (s <= 0 || static_cast<std::size_t>(s) >= m.Teams_Names.size() ||
            m.Teams_Names[static_cast<std::size_t>(s)].view() == text)
            return;
        m.NG_T_TabOn_Teams_List_InputField();
    });
    Image* field_bg = field->node()->get<Image>();
    b.scene.on_update([field, field_bg, &looks](float) {
        field_bg->color = field->interactable ? looks.box : looks.box.with_alpha(0.45f);
    });

    // Add countries and Delete the team side by side.
    constexpr float kButtonsY = -kTitleStep - kControlH - kSpace;
    constexpr float kHalf = (kMembersW - kSpace) / 2;
    Node* add = tab_button(
        b, "Add countries", panel, {kHalf, kControlH}, {0, kButtonsY},
        [&m] { m.NG_T_TabOn_Ctrs_List_AddCountry(); }, true);
    Node* disband = tab_button(b, "Delete the team", panel, {kHalf, kControlH}, {kHalf + kSpace, kButtonsY},
                               [&m] { m.NG_T_TabOn_Ctrs_List_DisbandTeam(); });
    if (auto* bg = disband->get<Image>()) bg->color = looks.danger;
    m.T_NG_T_AddCountry_BT = tabula::button_label(add);
    m.T_NG_T_DeleteTeam_BT = tabula::button_label(disband);
    m.NG_T_Ctrs_List_Add_B = add->get<tabula::Button>();
    m.NG_T_Ctrs_List_Disband_B = disband->get<tabula::Button>();

    constexpr float kListTop = kButtonsY - kControlH - 16;
    country_list_box(b, "Member list", CountryList::TeamMembers, panel, {kMembersW, kContentH + kListTop},
                     {0, kListTop}, kListScale, kNoSearch);
    m.NG_T_Ctrs_List_BP = blocker(b, "NG_T_Ctrs_List_BP", panel);
}

void build_add_countries(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    constexpr int kTeamsSearch = 1;  // the Teams list's entry among the search header texts
    Node* panel = box_at(b, "NG_T_Ctrs_Add_List_P", tab, {kMembersW, kContentH}, {kMembersX, kContentTop});
    panel->set_active(false);
    m.NG_T_Ctrs_Add_List_P = panel;
    m.T_NG_T_Title_AddCountries_T = panel_title(b, panel, kMembersW);

    constexpr float kListTop = -kTitleStep - kControlH - 16;
    constexpr float kButtonsY = -(kContentH - kControlH);
    const CountryListBox list =
        country_list_box(b, "Add list", CountryList::TeamAdd, panel,
                         {kMembersW, kListTop - kButtonsY - kSpace}, {0, kListTop}, kListScale, kTeamsSearch);
    m.NG_T_Country_Search_Results_BG = list.results_header;
    m.NG_T_Country_Search_NothingFound_BG = list.nothing_header;
    m.NG_T_Country_Search_Other_BG = list.other_header;
    const CountrySearchControls search = country_search_controls(
        b, panel, kMembersW, {0, -kTitleStep}, list.scroll, [&m] { m.NG_T_Search_butt_Find(); },
        [&m] { m.NG_T_Search_butt_Cancel(); });
    m.NG_T_Search_InpitField = search.field;
    m.NG_T_Search_Search_Butt = search.find;
    m.NG_T_Search_Cancel_Butt = search.cancel;

    constexpr float kAddW = kMembersW * 0.6f;
    Node* confirm = tab_button(
        b, "Add marked", panel, {kAddW, kControlH}, {0, kButtonsY},
        [&m] { m.NG_T_TabOn_Ctrs_Add_List_Confrim(); }, true);
    Node* cancel = tab_button(b, "Cancel list", panel, {kMembersW - kAddW - kSpace, kControlH},
                              {kAddW + kSpace, kButtonsY}, [&m] { m.NG_T_TabOn_Ctrs_Add_List_Cancel(); });
    m.T_NG_T_AC_AddMarked_BT = tabula::button_label(confirm);
    m.T_NG_T_AC_Cancel_BT = tabula::button_label(cancel);
}

// --- The relations -----------------------------------------------------------------------------------------

// The five in-team switches, three in the first row and two in the second.
float build_in_team(MenuSceneBuild& b, Node* panel) {
    MainMenuScr& m = b.menu;
    m.T_NG_T_Title_AttiBetween_T = panel_title(b, panel, kRelationsW);
    struct Switch {
        const char* name;
        void (MenuTeams::*handler)();
        Node* MenuTeams::*mark;
        Text* MenuTexts::*label;
    };
    const std::array<Switch, 5> switches{{
        {"War", &MenuTeams::NG_T_TabOn_Ctrs_Atti_War, &MenuTeams::NG_T_Ctrs_Atti_War_Mark,
         &MenuTexts::T_NG_T_Atti_War_BT},
        {"Alliance", &MenuTeams::NG_T_TabOn_Ctrs_Atti_Alliance, &MenuTeams::NG_T_Ctrs_Atti_Alliance_Mark,
         &MenuTexts::T_NG_T_Atti_Alliacne_BT},
        {"Trade", &MenuTeams::NG_T_TabOn_Ctrs_Atti_Trade, &MenuTeams::NG_T_Ctrs_Atti_Trade_Mark,
         &MenuTexts::T_NG_T_Atti_Trade_BT},
        {"Pact", &MenuTeams::NG_T_TabOn_Ctrs_Atti_Pact, &MenuTeams::NG_T_Ctrs_Atti_Pact_Mark,
         &MenuTexts::T_NG_T_Atti_Pact_BT},
        {"Army pass", &MenuTeams::NG_T_TabOn_Ctrs_Atti_Pass, &MenuTeams::NG_T_Ctrs_Atti_Pass_Mark,
         &MenuTexts::T_NG_T_Atti_Pass_BT},
    }};
    // Three to the first row, the two others wider below them.
    constexpr float kSwitchH = 70;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches[i];
        const std::size_t per_row = i < 3 ? 3 : 2;
        const float width =
            (kRelationsW - static_cast<float>(per_row - 1) * kSpace) / static_cast<float>(per_row);
        const float col = static_cast<float>(i < 3 ? i : i - 3), row = i < 3 ? 0.0f : 1.0f;
        const auto handler = s.handler;
        Node* o = b.toggle(
            s.name, panel, {width, kSwitchH}, {0, 1},
            {(width + kSpace) * col, -kTitleStep - (kSwitchH + 12) * row}, [&m, handler] { (m.*handler)(); },
            m.*s.mark);
        Text* label = tabula::button_label(o);
        label->font_size = kButtonFont;
        m.*s.label = label;
    }
    return -kTitleStep - 2 * kSwitchH - 12 - 22;
}

// A panel of the relations column from `top` down: its title, a list of team rows and room for a row
// of buttons at the bottom (at buttons_y).
struct ListPanel {
    Node* panel;
    Text* title;
    ListBox list;
    float buttons_y;
};
ListPanel list_panel(MenuSceneBuild& b, const char* name, const char* list_name, const char* content_name,
                     Node* parent, float top) {
    const float height = kContentH + top;
    ListPanel out;
    out.panel = box_at(b, name, parent, {kRelationsW, height}, {0, top});
    out.title = panel_title(b, out.panel, kRelationsW);
    out.buttons_y = -(height - kControlH);
    out.list = list_box(b, list_name, out.panel, {kRelationsW, -kTitleStep - out.buttons_y - kSpace},
                        {0, -kTitleStep}, kListScale, b.scene.create(content_name, out.panel));
    return out;
}

void build_attitude_list(MenuSceneBuild& b, Node* panel, float top) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    const ListPanel lists =
        list_panel(b, "NG_T_Ctrs_Atti_List_P", "Attitude list", "NG_T_Ctrs_Atti_List_Content", panel, top);
    m.NG_T_Ctrs_Atti_List_P = lists.panel;
    m.T_NG_T_Title_AttiWithOther_T = lists.title;
    m.NG_T_Ctrs_Atti_List_Content = lists.list.content;

    m.Col_NG_T_Ctrs_Atti_List_Icon_War_Col = kWarColor;
    m.Col_NG_T_Ctrs_Atti_List_Icon_Alliance_Col = kAllianceColor;
    m.Col_NG_T_Ctrs_Atti_List_Icon_Trade_Col = kTradeColor;
    m.Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col = kUnselectedColor;
    // The marks from the right: delete apart from the three attitudes, war first of them.
    struct Mark {
        const char* name;
        const char* glyph;
        std::vector<Image*> MenuTeams::*icons;
        std::vector<tabula::Outline*> MenuTeams::*outlines;
        float right;
    };
    constexpr float kStep = kSide + kPad;
    const std::array<Mark, 4> marks{{
        {"War", "\xE2\x9A\x94", &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_War_Icons,
         &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_War_Outlines, kPad + kStep + 10 + 2 * kStep},
        {"Alliance", "\xE2\x9A\xAD", &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Icons,
         &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Outlines, kPad + kStep + 10 + kStep},
        {"Trade", "\xE2\x87\x84", &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Trade_Icons,
         &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Trade_Outlines, kPad + kStep + 10},
        {"Delete", "\xE2\x9C\x95", &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Delete_Icons,
         &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Delete_Outlines, kPad},
    }};
    for (std::size_t t = 0; t < m.NG_T_Teams_List_TB_BGs.size(); ++t) {
        Image* row = team_row(b, "Team " + std::to_string(t), lists.list.content);
        row->hit_target = false;
        const auto [circle, text] = new_badge(b, row->node());
        m.NG_T_Ctrs_Atti_List_TB_BGs.push_back(row);
        m.NG_T_Ctrs_Atti_List_TB_TeamCircle_Clrs.push_back(circle);
        m.NG_T_Ctrs_Atti_List_TB_TeamCircle_Txts.push_back(text);
        m.NG_T_Ctrs_Atti_List_TB_Names.push_back(row_name(b, row->node(), marks[0].right + kSide + kPad));
        for (const Mark& k : marks) {
            const bool remove = k.icons == &MenuTeams::NG_T_Ctrs_Atti_List_TB_Mark_Delete_Icons;
            Image* icon =
                row_mark(b, row->node(), k.name, k.right, remove ? looks.danger : kUnselectedColor, k.glyph);
            auto* button = icon->node()->add<tabula::Button>();
            // The reversed tap rule: the outline is on at rest and the tap switches it off.
            auto* outline = icon->node()->add<tabula::Outline>();
            outline->color = looks.dim_text.with_alpha(0.55f);
            outline->offset = {1, 1};
            outline->enabled = true;
            tabula::on_slot_tap_reversed(*button, *outline, [&m] { m.NG_T_TabOn_Ctrs_Atti_List_TB(); });
            (m.*k.icons).push_back(icon);
            (m.*k.outlines).push_back(outline);
        }
        row->node()->set_active(false);
    }

    constexpr float kAddW = 340;
    Node* add = tab_button(
        b, "Add teams", lists.panel, {kAddW, kControlH}, {0, lists.buttons_y},
        [&m] { m.NG_T_TabOn_Ctrs_Atti_List_AddTeam(); }, true);
    m.T_NG_T_AddTeam_BT = tabula::button_label(add);
}

void build_add_teams(MenuSceneBuild& b, Node* panel, float top) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    const ListPanel lists = list_panel(b, "NG_T_Ctrs_Atti_Add_List_P", "Add-teams list",
                                       "NG_T_Ctrs_Atti_Add_List_Content", panel, top);
    Node* add_panel = lists.panel;
    const float buttons_y = lists.buttons_y;
    add_panel->set_active(false);
    m.NG_T_Ctrs_Atti_Add_List_P = add_panel;
    m.T_NG_T_Title_AddTeams_T = lists.title;
    m.NG_T_Ctrs_Atti_Add_List_Content = lists.list.content;
    for (std::size_t t = 0; t < m.NG_T_Teams_List_TB_BGs.size(); ++t) {
        Image* row = team_row(b, "Team " + std::to_string(t), lists.list.content);
        Node* o = row->node();
        auto* button = o->add<tabula::Button>();
        tabula::Outline* outline = tap_outline(b, o, 1);
        tabula::on_slot_tap(*button, *outline, [&m] { m.NG_T_TabOn_Ctrs_Atti_Add_List_TB(); });
        const auto [circle, text] = new_badge(b, o);
        m.NG_T_Ctrs_Atti_Add_List_TB_BGs.push_back(row);
        m.NG_T_Ctrs_Atti_Add_List_TB_Outlines.push_back(outline);
        m.NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Clrs.push_back(circle);
        m.NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Txts.push_back(text);
        m.NG_T_Ctrs_Atti_Add_List_TB_Names.push_back(row_name(b, o, kPad + kSide + kPad));
        Image* mark = row_mark(b, o, "Mark", kPad, looks.accent, "\xE2\x9C\x93");  // a check
        mark->hit_target = false;
        mark->node()->set_active(false);
        m.NG_T_Ctrs_Atti_Add_List_TB_Marked_Icos.push_back(mark->node());
        o->set_active(false);
    }

    constexpr float kAddW = kRelationsW * 0.7f;
    Node* confirm = tab_button(
        b, "Add teams marked", add_panel, {kAddW, kControlH}, {0, buttons_y},
        [&m] { m.NG_T_TabOn_Ctrs_Atti_Add_List_Confrim(); }, true);
    Node* cancel =
        tab_button(b, "Cancel list", add_panel, {kRelationsW - kAddW - kSpace, kControlH},
                   {kAddW + kSpace, buttons_y}, [&m] { m.NG_T_TabOn_Ctrs_Atti_Add_List_Cancel(); });
    m.T_NG_T_AT_AddMarked_BT = tabula::button_label(confirm);
    m.T_NG_T_AT_Cancel_BT = tabula::button_label(cancel);
}

}  // namespace

void build_teams_tab(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    Node* tab = m.NG_T_Main;
    build_team_list(b, tab);
    build_members(b, tab);
    build_add_countries(b, tab);

    Node* relations = box_at(b, "Relations", tab, {kRelationsW, kContentH}, {kRelationsX, kContentTop});
    const float top = build_in_team(b, relations);
    build_attitude_list(b, relations, top);
    build_add_teams(b, relations, top);
    m.NG_T_Ctrs_Atti_List_BP = blocker(b, "NG_T_Ctrs_Atti_List_BP", relations);

    // The rows of the member and add-countries lists are copied from their templates when the menu
    // starts; then they take their taps: a member's remove button takes it out of the team, a tap on an
    // offered country marks it.
    m.after_world_data.add([&m] {
        for (tabula::Outline* outline : m.NG_T_Ctrs_List_CB_Delete_Outlines) {
            if (outline == nullptr) continue;
            if (auto* button = outline->node()->get<tabula::Button>())
                tabula::on_slot_tap(*button, *outline, [&m] { m.NG_T_TabOn_Ctrs_List_CB(); });
        }
        for (std::size_t c = 0;
             c < m.NG_T_Ctrs_Add_List_CB_BGs.size() && c < m.NG_T_Ctrs_Add_List_CB_Outlines.size(); ++c) {
            tabula::Image* row = m.NG_T_Ctrs_Add_List_CB_BGs[c];
            tabula::Outline* outline = m.NG_T_Ctrs_Add_List_CB_Outlines[c];
            if (row == nullptr || outline == nullptr) continue;
            if (auto* button = row->node()->get<tabula::Button>())
                tabula::on_slot_tap(*button, *outline, [&m] { m.NG_T_TabOn_Ctrs_Add_List_CB(); });
        }
    });
}
