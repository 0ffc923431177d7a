// The country panel inside the corner panel's card: on the left the country card with its relation
// lists, in the middle the economy, on the right the action groups (or one action sub-panel in their
// place); the spending view replaces all three with the two budget inputs and the budgeted actions.
#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "ui/panels/country_card.h"
#include "ui/panels/panels_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// Sizes in the card (1840 x 930 canvas units): three columns below the card's close button.
constexpr float kTop = 30, kLeftX = 30, kLeftW = 760, kEconomyX = 830, kEconomyW = 470, kActionsX = 1340, kActionsW = 470;
// The card's height of 930 less kTop above and the same margin below: 930 - 30 - 30 = 870. Across,
// the columns run 30 to 790, 830 to 1300 and 1340 to 1810, so there are 40 units between them and
// 30 left at the card's right edge. A change to one width has to be carried through the x values
// after it.
constexpr float kColumnH = 870;
constexpr int kFontLabel = 34, kFontSmall = 30;

// Positions count from the parent's top left corner with y pointing up, so a lower line has a more
// negative y. Wrapping is off: a long text stays on one line and doesn't run down into the line
// below.
Text* text_at(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos, int font_size,
              tabula::TextAlign align = tabula::TextAlign::Left) {
    Text* t = ui_text(b, name, parent, size, {0, 1}, pos, font_size, align);
    t->wrap = false;
    return t;
}

Image* picture(GameplaySceneBuild& b, Node* parent, const char* sprite, float size, Vec2 pos) {
    // A sprite name that isn't found gives the plain disc, so the place in the layout is still
    // filled. The name also becomes the node's name.
    const tabula::Sprite found = b.scene.sprites().find(sprite);
    return ui_picture(b, sprite, parent, found ? found : b.disc, b.hub.Col_UI_Texts, size, {0, 1}, pos);
}

// A column of the panel: a box at the top of the card with its title.
Node* column(GameplaySceneBuild& b, const char* name, Node* parent, float x, float width, Text** title) {
    Node* c = ui_box(b, name, parent, {width, kColumnH}, {0, 1}, {x, -kTop});
    // The title is optional: the country column passes nullptr, gets no label and leaves the whole
    // height to the card built inside it.
    if (title) *title = text_at(b, "Title", c, {width - 110, 64}, {0, 0}, kFontTitle);
    return c;
}

// A button of the panel that sends its code; its label is one of the panel's text labels.
Node* code_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, const char* code,
                  Color colour, int font_size, std::vector<Text*>* labels) {
    GamePlayScr& h = b.hub;
    // The handler outlives this call, so it holds the hub and not the build context b. It keeps
    // the bare pointer to the code without copying the characters; the code must therefore be a
    // string literal or something else that lives as long as the button.
    Node* button = ui_button(b, name, parent, size, anchor, pos, [&h, code] { h.CTR_P_TabOn_Buttons(code); });
    ui_button_colour(button, colour);
    Text* label = ui_button_label(button, font_size);
    // Labels are stored in the order of creation, so a label's index is its button's place in the
    // group. Adding or moving a button shifts the index of those after it, and the code that fills
    // in the texts has to follow.
    if (label && labels) labels->push_back(label);
    return button;
}

// A sub-panel's back button beside its title: an arrow pointing back, in a round button (the card's
// own cross, in the corner, closes the whole corner panel).
bool back_arrow(float x, float y) {
    // Tests the point against a thick segment with round ends: it finds the nearest point of the
    // segment and compares the squared distance with the squared half width, which saves a square
    // root. The two ends must differ, or the division by the squared length is by zero.
    auto bar = [x, y](float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
        // Clamping keeps the nearest point on the segment. For the shaft and the point (0.7, 0.1),
        // t comes to 1.04 and becomes 1; the distances are then 0.05 and 0.1, and 0.0125 is under
        // 0.0169, so the point is in the rounded end.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
        return ex * ex + ey * ey <= 0.13f * 0.13f;
    };
    // The shaft and the two strokes of the head all start at (-0.6, 0), so their round ends merge
    // into one tip on the left.
    return bar(-0.6f, 0, 0.65f, 0) || bar(-0.6f, 0, -0.1f, 0.5f) || bar(-0.6f, 0, -0.1f, -0.5f);
}
void close_button(GameplaySceneBuild& b, Node* parent, const char* code) {
    GamePlayScr& h = b.hub;
    Node* button = ui_button(b, "Close", parent, {76, 76}, {1, 1}, {-110, -2}, [&h, code] { h.CTR_P_TabOn_Buttons(code); });
    ui_button_colour(button, h.Col_UI_C_Buton_Circle);
    // The button comes with its own background picture; swapping in the disc makes it round.
    if (Image* disc = button->get<Image>()) disc->sprite = b.disc;
    Image* arrow = ui_image(b, "Arrow", button, {48, 48}, h.Col_UI_C_Buton_Icon);
    arrow->sprite = ui_shape_sprite(b, "Country panel: back", back_arrow);
    // The arrow lies over the button and must not take the tap meant for it.
    arrow->hit_target = false;
}

// One line of the economy: its resource icon and its label.
Text* economy_line(GameplaySceneBuild& b, Node* parent, const char* sprite, float x, float y, float width = 190) {
    picture(b, parent, sprite, 40, {x, y - 6});
    // Gold and food each have four lines in this column, so these node names repeat. Reach a label
    // through its hub field and not by searching for its name.
    return text_at(b, std::string(sprite) + " amount", parent, {width, 52}, {x + 50, y}, kFontLabel);
}

// Lays the lines out at fixed heights from the column's top, while the recruit toggle hangs on its
// bottom edge. The last line ends at 720 + 52 = 772 and the toggle starts at 870 - 80 = 790, so
// there is no room for one more line without moving the others.
void build_economy(GameplaySceneBuild& b, Node* parent) {
    GamePlayScr& h = b.hub;
    h.CTR_P_Economy_MainP = column(b, "CTR_P_Economy_MainP", parent, kEconomyX, kEconomyW, &b.texts.CTR_P_Title_Economy_T);
    Node* e = h.CTR_P_Economy_MainP;
    ui_info_button(b, "CTR_P_Info_Butt", e, 76, {1, 1}, {-50, -2}, "CRN_CTR_P");
    // The stocks.
    h.CTR_P_Up_Gold_Txt = economy_line(b, e, "HUD: gold", 10, -90);
    h.CTR_P_Up_Food_Txt = economy_line(b, e, "HUD: food", 10, -150);
    h.CTR_P_Up_Recruits_Txt = economy_line(b, e, "HUD: recruits", 10, -210);
    // What the recruits and the troops cost each turn, and the profit of the next turn.
    b.texts.CTR_P_Title_Economy_CostsRecruits_T = text_at(b, "Costs of recruits", e, {kEconomyW, 48}, {0, -290}, kFontSmall);
    // The costs stand two to a row, hence the narrower labels: the gold text ends at 10 + 50 + 150
    // = 210, before the food icon at 240, and the food text ends at 440 of the column's 470.
    h.CTR_P_Costs_Recs_Gold_Txt = economy_line(b, e, "HUD: gold", 10, -340, 150);
    h.CTR_P_Costs_Recs_Food_Txt = economy_line(b, e, "HUD: food", 240, -340, 150);
    b.texts.CTR_P_Title_Economy_CostsArmy_T = text_at(b, "Costs of troops", e, {kEconomyW, 48}, {0, -420}, kFontSmall);
    h.CTR_P_Costs_Army_Gold_Txt = economy_line(b, e, "HUD: gold", 10, -470, 150);
    h.CTR_P_Costs_Army_Food_Txt = economy_line(b, e, "HUD: food", 240, -470, 150);
    b.texts.CTR_P_Title_Economy_ProfitNextTurn_T = text_at(b, "Profit of the next turn", e, {kEconomyW, 48}, {0, -550}, kFontSmall);
    h.CTR_P_Profit_Gold_Txt = economy_line(b, e, "HUD: gold", 10, -600);
    h.CTR_P_Profit_Food_Txt = economy_line(b, e, "HUD: food", 10, -660);
    h.CTR_P_Profit_Recruits_Txt = economy_line(b, e, "HUD: recruits", 10, -720);
    // The recruit toggle: a box with its check mark, and its label.
    Node* toggle = ui_button(b, "DontReceiveRecruits", e, {kEconomyW, 80}, {0, 0}, {0, 0},
                             [&h] { h.CTR_P_TabOn_Buttons("DontReceiveRecruits"); });
    ui_button_colour(toggle, h.Col_UI_S_Buton_Outline.with_alpha(0.3f));
    // The label is stretched over the toggle. With the anchors on opposite corners, the size is a
    // difference from the toggle's own, so -80 gives a label 470 - 80 = 390 wide, and 0 keeps the
    // full height.
    if (Text* label = ui_button_label(toggle, kFontSmall)) {
        label->alignment = tabula::TextAlign::Left;
        if (auto* rt = label->node()->get<tabula::Layout>()) {
            rt->anchor_min = {0, 0};
            rt->anchor_max = {1, 1};
            rt->offset = {40, 0};
            rt->size = {-80, 0};
        }
        b.texts.CTR_P_Button_Economy_DontReceiveRecruits_BT = label;
    }
    Image* box = ui_image(b, "Check box", toggle, {48, 48}, Color::white(), {1, 0.5f}, {-16, 0});
    box->hit_target = false;
    // The mark is a child of the box, so switching the mark off leaves the empty box in view.
    Image* mark = ui_image(b, "CTR_P_DontReceiveRecruits_Mark", box->node(), {30, 30}, h.Col_UI_S_Buton_Outline);
    mark->hit_target = false;
    h.CTR_P_DontReceiveRecruits_Mark = mark->node();
    h.CTR_P_DontReceiveRecruits_Mark->set_active(false);
}

// A group of code buttons in a column of the given number of columns under a sub-panel's title.
void button_grid(GameplaySceneBuild& b, Node* parent, float width, const std::vector<const char*>& codes, int columns, float height,
                 int font_size, Color colour, std::vector<Text*>& labels) {
    // Emptied first, so that building again replaces the old pointers and the indices start at 0
    // again.
    labels.clear();
    const float gap = 14;
    // The gaps are taken off before the width is shared out: two columns in 470 give (470 - 14) /
    // 2 = 228 each, and one column gives the full 470.
    const float w = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const float x = static_cast<float>(i % static_cast<std::size_t>(columns)) * (w + gap);
        // Rows fill from left to right and start 90 below the column's top, clear of the 64 high
        // title. In the recruits grid, index 5 with two columns and a height of 130 lands at x =
        // 242 and y = -90 - 2 * 144 = -378.
        const float y = -90 - static_cast<float>(i / static_cast<std::size_t>(columns)) * (height + gap);
        // The list of codes is gone once the caller's statement ends, but the button keeps only
        // the pointer to the literal, which stays valid.
        code_button(b, codes[i], parent, {w, height}, {0, 1}, {x, y}, codes[i], colour, font_size, &labels);
    }
}

// Builds four groups in the same rectangle: the main list and the three sub-panels its buttons
// lead to. They cover each other, so one at a time may be active. The fourth main button,
// SpendFundsOn, has no group here; its view comes from build_spending.
void build_actions(GameplaySceneBuild& b, Node* parent) {
    GamePlayScr& h = b.hub;
    const Color main = h.Col_UI_S_Buton_Outline, danger = h.Col_UI_Cube_Buton_UnSelected;
    h.CTR_P_Actions_MainP = column(b, "CTR_P_Actions_MainP", parent, kActionsX, kActionsW, &b.texts.CTR_P_Title_Actions_T);
    button_grid(b, h.CTR_P_Actions_MainP, kActionsW, {"SpendFundsOn", "Buildings", "Recruits", "Diplomacy"}, 1, 110, kFontLabel, main,
                b.texts.CTR_P_Buttons_Actions_BTs);

    h.CTR_P_Buildings_MainP = column(b, "CTR_P_Buildings_MainP", parent, kActionsX, kActionsW, &b.texts.CTR_P_Title_Buildings_T);
    close_button(b, h.CTR_P_Buildings_MainP, "BuildingsClose");
    button_grid(b, h.CTR_P_Buildings_MainP, kActionsW,
                {"BuildingsDestroyGold", "BuildingsDestroyFood", "BuildingsDestroyRecruits", "BuildingsDestroyAll"}, 1, 110, kFontSmall,
                danger, b.texts.CTR_P_Buttons_Buildings_BTs);

    h.CTR_P_Recruits_MainP = column(b, "CTR_P_Recruits_MainP", parent, kActionsX, kActionsW, &b.texts.CTR_P_Title_Recruits_T);
    close_button(b, h.CTR_P_Recruits_MainP, "RecruitsClose");
    // Nine codes in two columns make five rows, which end at 90 + 5 * 130 + 4 * 14 = 796 of the
    // column's 870. A sixth row of this height wouldn't fit.
    button_grid(b, h.CTR_P_Recruits_MainP, kActionsW,
                {"RecruitsMinus10", "RecruitsMinus50", "RecruitsMinus100", "RecruitsMinus500", "RecruitsMinus1000", "RecruitsMinus5000",
                 "RecruitsMinus10000", "RecruitsMinus50000", "RecruitsMinusAll"},
                2, 130, 26, danger, b.texts.CTR_P_Buttons_Recruits_BTs);

    h.CTR_P_Diplomacy_MainP = column(b, "CTR_P_Diplomacy_MainP", parent, kActionsX, kActionsW, &b.texts.CTR_P_Title_Diplomacy_T);
    close_button(b, h.CTR_P_Diplomacy_MainP, "DiplomacyClose");
    button_grid(b, h.CTR_P_Diplomacy_MainP, kActionsW,
                {"TerminatePass", "TerminateTrade", "TerminateAlliance", "DeclareWar", "OfferPeace", "OfferPact", "OfferTrade",
                 "OfferAlliance"},
                2, 170, 28, main, b.texts.CTR_P_Buttons_Diplomacy_BTs);
    // Leaves the main list as the group that shows when the panel is first opened.
    for (Node* sub : {h.CTR_P_Buildings_MainP, h.CTR_P_Recruits_MainP, h.CTR_P_Diplomacy_MainP}) sub->set_active(false);
}

// A budget input: a box that clips what is typed, which takes whole numbers; ending the edit
// (Enter, or a tap elsewhere) applies the budget rule.
tabula::TextField* budget_field(GameplaySceneBuild& b, Node* parent, Vec2 pos, const char* code) {
    GamePlayScr& h = b.hub;
    tabula::TextField* field = ui_number_field(b, code, parent, {330, 84}, {0, 1}, pos, kFontBody, 12);
    // The typed text is not passed on: the hub receives the code alone and has to take the amount
    // from the field, which it holds as CTR_P_Funds_1_IF_Gold or CTR_P_Funds_1_IF_Recruits.
    field->on_end_edit.add([&h, code](const std::string&) { h.CTR_P_TabOn_Buttons(code); });
    return field;
}

void build_spending(GameplaySceneBuild& b, Node* parent) {
    GamePlayScr& h = b.hub;
    // The two spending columns run from 30 to 590 and from 640 to 1810. They overlap the country,
    // economy and action columns, so those must be hidden while these are shown.
    h.CTR_P_Funds_1_MainP = column(b, "CTR_P_Funds_1_MainP", parent, kLeftX, 560, &b.texts.CTR_P_Title_SpendingFunds_T);
    Node* f1 = h.CTR_P_Funds_1_MainP;
    ui_info_button(b, "CTR_P_Funds_Info_Butt", f1, 76, {1, 1}, {-60, -2}, "CRN_CTR_P_Funds");
    // The field is 84 high and the picture 64, so the picture starts 10 lower to sit level with
    // it.
    picture(b, f1, "HUD: gold", 64, {10, -130});
    h.CTR_P_Funds_1_IF_Gold = budget_field(b, f1, {100, -120}, "SpendFundsSetGold");
    picture(b, f1, "HUD: recruits", 64, {10, -260});
    h.CTR_P_Funds_1_IF_Recruits = budget_field(b, f1, {100, -250}, "SpendFundsSetRecruits");

    // The budgeted actions: the upgrades by twos (the wall button on the right of the second row, the
    // port beside it, or alone in the middle in an age without walls), the three buildings, the hires.
    h.CTR_P_Funds_2_MainP = column(b, "CTR_P_Funds_2_MainP", parent, 640, 1170, &b.texts.CTR_P_Title_DoingActions_T);
    Node* f2 = h.CTR_P_Funds_2_MainP;
    close_button(b, f2, "SpendFundsOnClose");
    const Color main = h.Col_UI_S_Buton_Outline;
    const Vec2 button{370, 130};
    std::vector<Text*>& labels = b.texts.CTR_P_Buttons_DoingActions_BTs;
    labels.clear();
    // The order of the calls to add fixes the label indices: region 0, garrison 1, port 2, wall 3,
    // the three buildings 4 to 6, armies 7 and troops 8. The x is measured from the row's middle
    // to the button's middle.
    auto add = [&](const char* code, Node* row, float x) {
        return code_button(b, code, row, button, {0.5f, 0.5f}, {x, 0}, code, main, kFontLabel, &labels);
    };
    // Each row starts 130 + 30 = 160 below the one before: -90, -250, -410 and -570.
    auto row = [&](const char* name, int n) { return ui_box(b, name, f2, {1170, button.y}, {0, 1}, {0, -90 - n * (button.y + 30)}); };
    Node* upgrades = row("Upgrades", 0);
    add("UpgradeRegion", upgrades, -200);
    add("UpgradeGarrison", upgrades, 200);
    Node* works = row("Port and wall", 1);
    // The two places are empty boxes, kept for their layouts alone. They share the port button's
    // parent, anchor and size, so an offset read from either one, -200 or 0, fits the button
    // unchanged.
    h.CTR_P_Funds_2_ButtonTransform_1 = ui_box(b, "Place beside the wall", works, button, {0.5f, 0.5f}, {-200, 0})->get<tabula::Layout>();
    h.CTR_P_Funds_2_ButtonTransform_2 = ui_box(b, "Place alone", works, button, {0.5f, 0.5f}, {0, 0})->get<tabula::Layout>();
    // Starts at the place beside the wall, which matches the wall button being active at first.
    h.CTR_P_Funds_2_MoveableButton = add("UpgradePort", works, -200)->get<tabula::Layout>();
    h.CTR_P_Funds_2_UpgradeWall_Butt = add("UpgradeWall", works, 200);
    Node* builds = row("Buildings", 2);
    // Three buttons of 370 set 390 apart leave gaps of 20 and take 1150 of the row's 1170.
    add("BuildingsBuildGold", builds, -390);
    add("BuildingsBuildFood", builds, 0);
    add("BuildingsBuildRecruits", builds, 390);
    Node* hires = row("Hires", 3);
    add("HireArmies", hires, -200);
    add("HireTroops", hires, 200);
    for (Node* f : {h.CTR_P_Funds_1_MainP, h.CTR_P_Funds_2_MainP}) f->set_active(false);
}

}  // namespace

void build_country_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    // The corner panel has to be built before this: the card is looked up by name under
    // Panel_Corner, and both the pointer and the child named "Card" must exist.
    h.CTR_P_Main = ui_object(b, "CTR_P_Main", h.Panel_Corner->find_child("Card"));
    h.CTR_P_Main->set_active(false);

    h.CTR_P_Left_MainP = column(b, "CTR_P_Left_MainP", h.CTR_P_Main, kLeftX, kLeftW, nullptr);
    // A local carrier for the pointers that the card's builder hands back. It goes away at the end
    // of this function, so whatever is needed later must be copied into the hub or the texts here.
    CountryCard card;
    build_country_card(b, h.CTR_P_Left_MainP, kLeftW, card);
    h.CTR_P_CT_Ctr_Name = card.name;
    h.CTR_P_CT_Ctr_Flag = card.flag;
    h.CTR_P_CT_Ctr_Circle = card.circle;
    h.CTR_P_CT_Ctr_Regions_Txt = card.regions;
    h.CTR_P_CT_Ctr_Armies_Txt = card.armies;
    h.CTR_P_CT_List_Main_P_GOB = card.lists;
    h.CTR_P_CT_List_Depence_GOB = card.overlord;
    h.CTR_P_CT_List_Depence_Txt = card.overlord_text;
    h.CTR_P_CT_List_Depence_Circle = card.overlord_circle;
    h.CTR_P_CT_List_Depence_Flag = card.overlord_flag;
    h.CTR_P_CT_List_Depence_Outline = card.overlord_outline;
    // Of the four lists, the vassals' is the one whose whole block is kept in the hub; for the
    // other three the hub gets just the count and the content.
    h.CTR_P_CT_List_Vassals_GOB = card.vassals.block;
    h.CTR_P_CT_List_Vassals_Txt = card.vassals.count;
    h.CTR_P_CT_List_Vassals_Contect = card.vassals.content;
    h.CTR_P_CT_List_Allies_Txt = card.allies.count;
    h.CTR_P_CT_List_Allies_Contect = card.allies.content;
    h.CTR_P_CT_List_Trades_Txt = card.trades.count;
    h.CTR_P_CT_List_Trades_Contect = card.trades.content;
    h.CTR_P_CT_List_Wars_Txt = card.wars.count;
    h.CTR_P_CT_List_Wars_Contect = card.wars.content;
    h.CTR_P_CT_LAP_Main_P_GOB = card.small_card;
    h.CTR_P_CT_LAP_Name = card.small_name;
    h.CTR_P_CT_LAP_Circle = card.small_circle;
    h.CTR_P_CT_LAP_Flag = card.small_flag;
    h.CTR_P_CT_LAP_Negotiations_Butt = card.small_negotiations;
    b.texts.CTR_P_LAP_Negotiations_BT = tabula::button_label(card.small_negotiations);
    b.texts.CTR_P_LAP_Close_BT = tabula::button_label(card.small_close);
    // Wired last, once the builder has filled in the card. The handlers are, in order, the small
    // card's negotiations, its close button, and the tap on the country this one depends on. They
    // hold the hub by reference, so it must outlive the card.
    country_card_wire(card, [&h] { h.UI_TabOn_CTR_P_CP_LAP_Negotiations(); }, [&h] { h.UI_TabOn_CTR_P_CA_LAP_Close(); },
                      [&h] { h.UI_TabOn_ListCountryDependsOn(); });

    build_economy(b, h.CTR_P_Main);
    build_actions(b, h.CTR_P_Main);
    // Both spending columns come out of this hidden, so the panel opens on the three ordinary
    // columns.
    build_spending(b, h.CTR_P_Main);
}
