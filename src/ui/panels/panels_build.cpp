/*
 * Builds the corner panel: its card, the row of five corner buttons, the news tab and the
 * technology tree. The builders store what they make in the hub's fields, and the buttons do
 * nothing but call the hub's methods, so the behaviour lives there and the layout here.
 * build_corner_panel must run before build_technology_tree, which looks up the card by name under
 * Panel_Corner. Both tabs start hidden. The icons come from no image file: inside decides for a
 * point whether it belongs to a picture, and corner_sprite turns that test into a sprite.
 */
#include "ui/panels/panels_build.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "turn/turn_build.h"

using tabula::Color;
using tabula::Node;
using tabula::Image;
using tabula::Vec2;
using Images = PanelsHub::Images;
using Texts = PanelsHub::Texts;

namespace {

// Pictures of the corner panel, drawn white on a grid of -1..1 (y up) and tinted by their images.
enum class CornerPicture { Country, News, Technologies, Diplomacy, WorldMap, Close, Peace, Morale, Tactics, Retreat, Region, Port };

// Answers whether the point (x, y) is part of the picture. The shapes are unions of boxes, thick
// segments and rings around the origin, so overlapping parts simply merge. Keep new shapes within
// -1..1 in both directions.
bool inside(CornerPicture picture, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    auto box = [x, y](float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    auto bar = [x, y](float ax, float ay, float bx, float by, float half) {  // a thick segment
        const float dx = bx - ax, dy = by - ay;
        // t is the place of the nearest point along the segment, held between its ends, which
        // rounds them off. A segment whose ends coincide would divide by zero.
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
        return ex * ex + ey * ey <= half * half;
    };
    switch (picture) {
        // A flag on its pole.
        case CornerPicture::Country: return box(-0.75f, -0.9f, -0.6f, 0.85f) || box(-0.6f, 0.05f, 0.75f, 0.85f);
        // A sheet of news: a frame, a headline and lines of text.
        case CornerPicture::News: {
            if (!box(-0.75f, -0.85f, 0.75f, 0.85f)) return false;
            // Past the first test the point is on the sheet; outside this smaller box it is on the
            // frame, 0.13 wide. The order matters, because the tests below count on being inside
            // the frame.
            if (!box(-0.62f, -0.72f, 0.62f, 0.72f)) return true;
            if (box(-0.5f, 0.3f, 0.5f, 0.58f)) return true;
            for (float ly : {0.05f, -0.2f, -0.45f})
                if (box(-0.5f, ly - 0.07f, 0.5f, ly + 0.07f)) return true;
            return false;
        }
        // A gear: a ring with eight teeth.
        case CornerPicture::Technologies: {
            // The hole has to be ruled out first, as the ring's test takes in everything up to
            // 0.62.
            if (r <= 0.28f) return false;
            if (r <= 0.62f) return true;
            const float a = std::atan2(y, x);
            // The step is an eighth of a turn, and remainder gives the signed angle to the nearest
            // tooth's middle. At 0.9 radians that is about 0.11, within 0.2 and so on a tooth; at
            // 0.4 it is about -0.39, in a gap.
            return r <= 0.88f && std::abs(std::remainder(a, 0.7853982f)) <= 0.2f;
        }
        // A scroll: a sheet between two rolls.
        case CornerPicture::Diplomacy:
            return box(-0.55f, -0.6f, 0.55f, 0.6f) || bar(-0.8f, 0.68f, 0.8f, 0.68f, 0.16f) || bar(-0.8f, -0.68f, 0.8f, -0.68f, 0.16f);
        // A globe: its outline, the equator and a meridian.
        case CornerPicture::WorldMap:
            // The meridian is an ellipse 0.4 wide and about 0.85 high from its centre. Its
            // tolerance applies to the ellipse's equation and not to a distance, so the line's
            // thickness varies: on the equator it covers x from about 0.35 to 0.44.
            return (r <= 0.85f && r >= 0.7f) || (r <= 0.85f && (std::abs(y) <= 0.07f || std::abs(x) <= 0.07f)) ||
                   (std::abs(x * x / 0.16f + y * y / 0.72f - 1) <= 0.22f);
        // A cross.
        case CornerPicture::Close: return bar(-0.6f, -0.6f, 0.6f, 0.6f, 0.13f) || bar(-0.6f, 0.6f, 0.6f, -0.6f, 0.13f);
        // A white flag: a pole and a waving cloth.
        case CornerPicture::Peace:
            // The same wave is added to the top and bottom edges, so the cloth bends but stays 0.7
            // high all along.
            return box(-0.7f, -0.9f, -0.57f, 0.85f) || (x >= -0.57f && x <= 0.8f && y <= 0.8f + 0.1f * std::sin(x * 5) && y >= 0.1f + 0.1f * std::sin(x * 5));
        // A star.
        case CornerPicture::Morale: {
            if (r > 0.9f) return false;
            // Angles are turned by a quarter so that 0 points straight up, which puts one tip of
            // the star at the top.
            const float a = std::atan2(y, x) - 1.5707964f;
            // t is 0 on a tip and 1 halfway to the next, the tips being a fifth of a turn apart.
            // The permitted radius falls with it from 0.9 to 0.4; straight to the right the
            // nearest tip is 0.314 radians away, so t is 0.5 and the limit 0.65.
            const float t = std::abs(std::remainder(a, 1.2566371f)) / 0.6283185f;
            return r <= 0.9f - 0.5f * t;
        }
        // Two chevrons pointing ahead.
        case CornerPicture::Tactics:
            return bar(-0.75f, 0.6f, -0.15f, 0, 0.13f) || bar(-0.75f, -0.6f, -0.15f, 0, 0.13f) || bar(0.05f, 0.6f, 0.65f, 0, 0.13f) ||
                   bar(0.05f, -0.6f, 0.65f, 0, 0.13f);
        // An arrow turning back.
        case CornerPicture::Retreat:
            return bar(-0.7f, 0, 0.7f, 0, 0.13f) || bar(-0.7f, 0, -0.25f, 0.45f, 0.13f) || bar(-0.7f, 0, -0.25f, -0.45f, 0.13f);
        // A tower with battlements.
        case CornerPicture::Region:
            // The battlements repeat every 0.4: 0.24 of stone, then 0.16 of gap. The bound on x
            // comes before fmod for a reason: left of -0.6 the argument would be negative, fmod
            // would return a negative value, and that would pass as stone.
            return box(-0.5f, -0.85f, 0.5f, 0.45f) ||
                   (y > 0.45f && y <= 0.8f && x >= -0.6f && x <= 0.6f && std::fmod(x + 0.6f, 0.4f) <= 0.24f);
        // An anchor.
        case CornerPicture::Port:
            // The arms are the part of a ring below y = -0.15. The eye is a small ring around (0,
            // 0.72), with radii 0.1 and 0.2 compared as the squares 0.01 and 0.04.
            return bar(0, -0.75f, 0, 0.55f, 0.1f) || bar(-0.4f, 0.4f, 0.4f, 0.4f, 0.09f) || (r <= 0.82f && r >= 0.64f && y <= -0.15f) ||
                   (x * x + (y - 0.72f) * (y - 0.72f) <= 0.04f && x * x + (y - 0.72f) * (y - 0.72f) >= 0.01f);
    }
    return false;
}

tabula::Sprite corner_sprite(GameplaySceneBuild& b, CornerPicture picture) {
    // The sprite's name is built from the picture's number in the enum, such as "Corner: 5" for
    // Close, so no two pictures share a name. The test captures the picture by value and doesn't
    // depend on this call's variables.
    return ui_shape_sprite(b, "Corner: " + std::to_string(static_cast<int>(picture)),
                           [picture](float x, float y) { return inside(picture, x, y); });
}

// A round badge with its number, in the top right corner of a corner button.
void badge(GameplaySceneBuild& b, Node* badge, tabula::Text*& text, Node* button) {
    // Takes a badge that already exists and moves it under the button; it is then shown and hidden
    // together with the button.
    badge->set_parent(button);
    if (auto* rt = badge->get<tabula::Layout>()) {
        // Fixed to the button's corner by its own centre. With the offset of 6 inwards and a
        // radius of 20, the badge sticks out 14 units past the button's top and right edges.
        rt->set_anchor({1, 1}, {0.5f, 0.5f});
        rt->size = {40, 40};
        rt->offset = {-6, -6};
    }
    if (Image* disc = badge->get<Image>()) disc->sprite = b.disc;
    // The text is a reference to the hub's field, so a label made here is stored there at once;
    // one that the hub already has is kept and only restyled.
    if (!text) text = ui_label(b, "Text", badge);
    text->font_size = 26;
    text->wrap = false;
}

// The corner panel's sizes, canvas units: the row of corner buttons in the top right corner, over
// the HUD's top bar and over the open panel, and the panel's card below them.
constexpr float kCornerButton = 76, kCornerStep = 82, kCornerBarHeight = 112;
// The columns and lines placed inside the card are worked out from this size, here and in the
// country panel, so changing it means going over their positions too.
constexpr Vec2 kCard{1840, 930};
// Leaves 128 - 112 = 16 units between the bar of corner buttons and the card.
constexpr float kCardTop = 128;
constexpr float kNewsScale = 2;  // the news rows are 32 units high, shown twice that
// In units before the scaling: on the card the list measures 1760 x 760, and starting 120 down it
// ends at 880 of 930.
constexpr Vec2 kNewsList{880, 380};

}  // namespace

// Creates the panel, its card and the news tab. The news badge is expected from the HUD: if its
// field is null when this runs, the badge is skipped and not made here. The other tabs hang
// themselves under the card afterwards.
void build_corner_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Panel_Corner = ui_panel(b, "Panel_Corner");
    Node* card = ui_image(b, "Card", h.Panel_Corner, kCard, h.Col_UI_S_Buton_Main.with_alpha(0.97f), {0.5f, 1}, {0, -kCardTop})->node();
    Node* close = ui_button(b, "Close", card, {84, 84}, {1, 1}, {-18, -18}, [&h] { h.CRN_Button_Close(); });
    ui_button_colour(close, h.Col_UI_C_Buton_Circle);
    ui_picture(b, "Cross", close, corner_sprite(b, CornerPicture::Close), h.Col_UI_C_Buton_Icon, 52);

    // The corner buttons, shown while the map's HUD or the corner panel is.
    Node* buttons = ui_box(b, "Corner buttons", nullptr, {kCornerStep * 5, kCornerBarHeight}, {1, 1}, {-12, 0});
    // The button member is a reference to the hub's own field, so filling the table's entry in the
    // loop sets the hub.
    const struct {
        const char* name;
        CornerPicture picture;
        tabula::Image*& button;
        std::function<void()> on_click;
    } corner[5] = {{"CRN_B_Country_Butt", CornerPicture::Country, h.CRN_B_Country_Butt, [&h] { h.CRN_Button_Country(); }},
                   {"CRN_B_Newses_Butt", CornerPicture::News, h.CRN_B_Newses_Butt, [&h] { h.CRN_Button_Newses(); }},
                   {"CRN_B_Technologies_Butt", CornerPicture::Technologies, h.CRN_B_Technologies_Butt, [&h] { h.CRN_Button_Technologies(); }},
                   {"CRN_B_Diplomacy_Butt", CornerPicture::Diplomacy, h.CRN_B_Diplomacy_Butt, [&h] { h.CRN_Button_Diplomacy(); }},
                   {"CRN_B_Map_Butt", CornerPicture::WorldMap, h.CRN_B_Map_Butt, [&h] { h.CRN_Button_Map(); }}};
    // Each button is 76 wide in a step of 82, and the start at 3 splits the spare 6 evenly: the
    // first begins at 3 and the last ends at 3 + 4 * 82 + 76 = 407 of the box's 410.
    for (int k = 0; k < 5; ++k) {
        Node* button = ui_button(b, corner[k].name, buttons, {kCornerButton, kCornerButton}, {0, 0.5f},
                                 {3 + kCornerStep * static_cast<float>(k), 0}, corner[k].on_click);
        Image* circle = button->get<Image>();
        if (circle) {
            circle->sprite = b.disc;
            circle->color = h.Col_UI_C_Buton_Circle;
        }
        // Stored even when the button has no image. The field is then null, which is why the
        // badges below check it before asking for its node.
        corner[k].button = circle;
        ui_picture(b, "Icon", button, corner_sprite(b, corner[k].picture), h.Col_UI_C_Buton_Icon, 46);
    }
    if (h.M_UI_NewsAmt_BG && h.CRN_B_Newses_Butt) badge(b, h.M_UI_NewsAmt_BG, h.M_UI_NewsAmt_Txt, h.CRN_B_Newses_Butt->node());
    // Made without a parent, because badge moves it under the technologies button a few lines on.
    Image* tech_badge = ui_image(b, "M_UI_TechTurns_BG", nullptr, {40, 40}, h.Col_UI_C_Buton_IcoBG_Red);
    tech_badge->hit_target = false;
    h.M_UI_TechTurns_BG = tech_badge->node();
    if (h.CRN_B_Technologies_Butt) badge(b, h.M_UI_TechTurns_BG, h.M_UI_TechTurns_Txt, h.CRN_B_Technologies_Butt->node());
    h.M_UI_TechTurns_BG->set_active(false);
    // The badge covers part of the news button, so it must let taps through.
    if (h.M_UI_NewsAmt_BG)
        if (Image* disc = h.M_UI_NewsAmt_BG->get<Image>()) disc->hit_target = false;
    // The state is read afresh on each update, so the code that opens or closes a panel needn't
    // know about the buttons. They hang outside both panels; otherwise they would vanish with
    // whichever was closed.
    b.scene.on_update([&h, buttons](float) {
        buttons->set_active((h.Panel_Main_UI && h.Panel_Main_UI->active()) || (h.Panel_Corner && h.Panel_Corner->active()));
    });

    // The offer panel's kind icons that the news borrow, until the offer panel makes its own: 1 war,
    // 2 peace.
    if (h.DIO_P_OffersButts_Ico.empty()) {
        // The disc at index 0 is there to put war at 1 and peace at 2. The check for an empty list
        // keeps icons made earlier and prevents adding these twice.
        const tabula::Sprite sprites[3] = {b.disc, b.scene.sprites().find("HUD: wars"), corner_sprite(b, CornerPicture::Peace)};
        for (const tabula::Sprite& s : sprites) {
            Image* icon = ui_image(b, "Offer kind", b.templates, {48, 48}, Color::white());
            icon->sprite = s;
            h.DIO_P_OffersButts_Ico.push_back(icon);
        }
    }

    // The news tab: its title, and the list of news in a clipped, scrolled view, with the note that
    // there is none at its top.
    h.NWS_P_Main = ui_object(b, "NWS_P_Main", card);
    h.NWS_P_Main->set_active(false);
    b.texts.NWS_P_MainTitle_T = ui_text(b, "Title", h.NWS_P_Main, {1000, 70}, {0, 1}, {40, -24}, kFontTitle);
    Image* view = ui_image(b, "News list", h.NWS_P_Main, kNewsList, h.Col_UI_C_Buton_Circle.with_alpha(0.6f), {0.5f, 1}, {0, -120});
    // Everything inside the view is sized at half of what is seen: a 32 high row shows as 64, and
    // a font size of 15 as 30. The view's own offset belongs to the card and is not scaled.
    view->node()->local_scale = tabula::Vec3{kNewsScale, kNewsScale, 1};
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    // One wheel step moves the list by exactly one row.
    scroll->wheel_step = 32;
    Node* content = b.scene.create("NWS_P_Content", view->node());
    h.NWS_P_Content = content->add<tabula::Layout>();
    // Held by its top edge, so the list grows downwards as rows are added and the first one stays
    // at the top.
    h.NWS_P_Content->set_anchor({0.5f, 1}, {0.5f, 1});
    h.NWS_P_Content->size = {kNewsList.x, 35};
    scroll->content = h.NWS_P_Content;
    // The group stacks the rows, which is why the slots below are given no position of their own.
    content->add<tabula::LayoutGroup>()->kind = tabula::LayoutGroup::Kind::Vertical;
    // Hung on the view and not on the content, so the note neither scrolls nor takes up a place
    // among the rows.
    h.NWS_P_NoNews_GOB = ui_box(b, "NWS_P_NoNews_GOB", view->node(), {kNewsList.x, 32}, {0.5f, 1}, {0, -2});
    b.texts.NWS_P_NoNews_T = ui_label(b, "Text", h.NWS_P_NoNews_GOB);
    b.texts.NWS_P_NoNews_T->font_size = 16;

    // These lists run in parallel: one index means the same row in all of them. They are emptied
    // together, so a second build can't leave old pointers in front of the new ones.
    for (auto* v : {&h.NWS_P_Slots_Center_Icons, &h.NWS_P_Slots_Ctr_A_Circles, &h.NWS_P_Slots_Ctr_A_Flags, &h.NWS_P_Slots_Ctr_P_Circles,
                    &h.NWS_P_Slots_Ctr_P_Flags})
        v->clear();
    for (auto* v : {&h.NWS_P_Slots_Center_Txts, &h.NWS_P_Slots_Ctr_A_Names, &h.NWS_P_Slots_Ctr_P_Names}) v->clear();
    h.NWS_P_Slots_GOBs.clear();
    // A fixed number of rows is made in advance, to be filled and shown as news come in. How many
    // can be seen at once is thus limited by news_slots.
    for (int i = 0; i < b.values.news_slots; ++i) {
        // Even and odd rows alternate between two background colours, the first taking that of the
        // circle buttons.
        Image* row = ui_image(b, "News slot " + std::to_string(i + 1), content, {kNewsList.x, 32},
                              (i % 2 ? h.Col_UI_S_Buton_Main : h.Col_UI_C_Buton_Circle).with_alpha(0.35f));
        row->hit_target = false;
        Node* slot = row->node();
        // A country: its relation circle with its flag in it, and its name.
        auto country = [&](const char* side, float x, Images& circles, Images& flags, Texts& names, float name_width) {
            // The circle is 28 wide and the name starts 34 from its left edge, which leaves 6
            // between them. The flag is the circle's child and so follows it.
            Image* circle = ui_picture(b, std::string(side) + " circle", slot, b.disc, h.Col_CountryCircle_Neutra_White, 28, {0, 0.5f}, {x, 0});
            Image* flag = ui_image(b, "Flag", circle->node(), {22, 15}, Color::white());
            flag->hit_target = false;
            circles.push_back(circle);
            flags.push_back(flag);
            tabula::Text* name = ui_text(b, std::string(side) + " name", slot, {name_width, 30}, {0, 0.5f}, {x + 34, 0}, 15);
            name->wrap = false;
            names.push_back(name);
        };
        // Across the 880 units of a row: the first country from 8 to 292, the kind's icon at 300
        // and its text from 330 to 520, then the second country from 530 to 530 + 34 + 300 = 864.
        country("A", 8, h.NWS_P_Slots_Ctr_A_Circles, h.NWS_P_Slots_Ctr_A_Flags, h.NWS_P_Slots_Ctr_A_Names, 250);
        // No sprite yet: the kind of news is known only when the slot is filled.
        h.NWS_P_Slots_Center_Icons.push_back(ui_picture(b, "Kind", slot, tabula::Sprite{}, Color::white(), 24, {0, 0.5f}, {300, 0}));
        tabula::Text* what = ui_text(b, "Kind text", slot, {190, 30}, {0, 0.5f}, {330, 0}, 15);
        what->wrap = false;
        h.NWS_P_Slots_Center_Txts.push_back(what);
        country("P", 530, h.NWS_P_Slots_Ctr_P_Circles, h.NWS_P_Slots_Ctr_P_Flags, h.NWS_P_Slots_Ctr_P_Names, 300);
        // Hidden until there is news for it, so empty slots don't show as blank stripes.
        slot->set_active(false);
        h.NWS_P_Slots_GOBs.push_back(slot);
    }
}

namespace {

// The tree's sizes, in the card: a main technology on the left of its lines, the lines' buttons left
// to right, the detail panel on the right.
constexpr Vec2 kTechButton{250, 84};
// A main button ends at 40 + 250 = 290, 50 before its lines begin. Three buttons with two gaps are
// 786 wide, so a line ends at 1126, clear of the detail panel, which starts at 1840 - 40 - 620 =
// 1180.
constexpr float kTechStep = 100, kTechGap = 18, kLinesLeft = 340, kMainLeft = 40;
// The army's three lines start at 130, 230 and 330. The region's four run from 470 to 770, and the
// last ends at 854, inside the card's 930.
constexpr float kArmyTop = 130, kRegionTop = 470;

}  // namespace

// Builds the tree under the card, with one button for each technology, and puts the parts of each
// button into the hub's parallel lists. Panel_Corner and its card must exist already. Nothing here
// decides what is researched; the buttons begin in the unresearched colour.
void build_technology_tree(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TCK_P_Main = ui_object(b, "TCK_P_Main", h.Panel_Corner->find_child("Card"));
    h.TCK_P_Main->set_active(false);
    b.texts.TCK_P_MainTitle_T = ui_text(b, "Title", h.TCK_P_Main, {1000, 70}, {0, 1}, {40, -24}, kFontTitle);
    // Drawn at 470 - 28 = 442, halfway between the end of the last army line at 414 and the start
    // of the region lines at 470.
    ui_image(b, "Between the trees", h.TCK_P_Main, {1100, 3}, h.Col_UI_C_Buton_Icon.with_alpha(0.3f), {0, 1}, {kMainLeft, -kRegionTop + 28});

    // A technology button: its background (whose colour is its state) with the button and the outline,
    // its icon and its caption. A tap switches its own outline off, then selects.
    struct Parts {
        Image* image;
        tabula::Button* button;
        Image* icon;
        tabula::Text* caption;
        tabula::Outline* outline;
    };
    // Image, outline and button all sit on one node, while the icon and the caption are its
    // children. The pieces are returned together because the main buttons go into single fields
    // and the line buttons into lists.
    auto tech_button = [&b, &h](const std::string& name, Node* parent, Vec2 anchor, Vec2 pos, tabula::Sprite icon) {
        Image* image = ui_image(b, name, parent, kTechButton, h.Col_UI_ST_Buton_UnResearched, anchor, pos);
        Node* o = image->node();
        auto* outline = o->add<tabula::Outline>();
        outline->color = h.Col_UI_C_Buton_Icon_Outline;
        outline->offset = {3, 3};
        auto* button = o->add<tabula::Button>();
        // The call to the hub carries no argument, so the outline switched off just before it is
        // the one trace this handler leaves of which button was tapped. Keep the two statements in
        // this order.
        button->on_click.add([&h, outline] {
            outline->enabled = false;
            h.TCK_P_Tab_On_TButton();
        });
        // The icon covers 12 to 60 and the caption 70 to 240 of the button's 250.
        Image* ico = ui_picture(b, "Icon", o, icon, h.Col_UI_Texts, 48, {0, 0.5f}, {12, 0});
        // The caption is the button's own child, right of the icon.
        tabula::Text* caption = ui_label(b, "Caption", o, tabula::TextAlign::Left);
        caption->font_size = 26;
        if (auto* rt = caption->node()->get<tabula::Layout>()) {
            rt->set_anchor({0, 0.5f}, {0, 0.5f});
            rt->size = {170, 78};
            rt->offset = {70, 0};
        }
        return Parts{image, button, ico, caption, outline};
    };
    const tabula::Sprite swords = b.scene.sprites().find("HUD: wars");
    // One step below the top of the army lines, at 230, which puts the button level with the
    // middle one of the three.
    const Parts army = tech_button("Army", h.TCK_P_Main, {0, 1}, {kMainLeft, -(kArmyTop + kTechStep)}, swords);
    // Four lines have no middle one, so the button goes a step and a half down, at 620, between
    // the second at 570 and the third at 670.
    const Parts region = tech_button("Region", h.TCK_P_Main, {0, 1}, {kMainLeft, -(kRegionTop + 1.5f * kTechStep)},
                                     corner_sprite(b, CornerPicture::Region));
    // The tuples carry the addresses of the hub's fields, so writing through them fills the hub
    // although the tuples are copies. Both must list their fields in the same order and with the
    // same types.
    for (const auto& [parts, image, button, ico, caption, outline] :
         {std::tuple{army, &h.TCK_P_TButt_Army_Main_Image, &h.TCK_P_TButt_Army_Main_Butt, &h.TCK_P_TButt_Army_Main_Ico,
                     &h.TCK_P_TButt_Army_Main_Txt, &h.TCK_P_TButt_Army_Main_Out},
          std::tuple{region, &h.TCK_P_TButt_Region_Main_Image, &h.TCK_P_TButt_Region_Main_Butt, &h.TCK_P_TButt_Region_Main_Ico,
                     &h.TCK_P_TButt_Region_Main_Txt, &h.TCK_P_TButt_Region_Main_Out}}) {
        *image = parts.image;
        *button = parts.button;
        *ico = parts.icon;
        *caption = parts.caption;
        *outline = parts.outline;
    }

    // The lists are references to the hub's vectors, so what the loop below clears and fills is
    // the hub itself.
    struct Line {
        const char* name;
        float top;
        tabula::Sprite icon;
        Images& images;
        std::vector<tabula::Button*>& buttons;
        Images& icons;
        std::vector<tabula::Text*>& captions;
        std::vector<tabula::Outline*>& outlines;
    };
// Pastes the line's name into five field names: Army_1 gives TCK_P_TButts_Army_1_Line_Images and
// its four companions. This keeps the five lists of one line from being mixed up.
#define LINE(title, top, icon, line)                                                                                       \
    Line {                                                                                                                 \
        title, top, icon, h.TCK_P_TButts_##line##_Line_Images, h.TCK_P_TButts_##line##_Line_Butts,                         \
            h.TCK_P_TButts_##line##_Line_Icons, h.TCK_P_TButts_##line##_Line_Txts, h.TCK_P_TButts_##line##_Line_Outs       \
    }
    Line lines[7] = {
        LINE("Army line 1", kArmyTop, corner_sprite(b, CornerPicture::Morale), Army_1),
        LINE("Army line 2", kArmyTop + kTechStep, corner_sprite(b, CornerPicture::Tactics), Army_2),
        LINE("Army line 3", kArmyTop + 2 * kTechStep, corner_sprite(b, CornerPicture::Retreat), Army_3),
        LINE("Region line 1", kRegionTop, b.scene.sprites().find("HUD: gold"), Region_1),
        LINE("Region line 2", kRegionTop + kTechStep, b.scene.sprites().find("HUD: food"), Region_2),
        LINE("Region line 3", kRegionTop + 2 * kTechStep, b.scene.sprites().find("HUD: recruits"), Region_3),
        LINE("Region line 4", kRegionTop + 3 * kTechStep, corner_sprite(b, CornerPicture::Port), Region_4),
    };
#undef LINE
    for (Line& line : lines) {
        Node* row = ui_box(b, line.name, h.TCK_P_Main, {kTechButton.x * 3 + kTechGap * 2, kTechButton.y}, {0, 1}, {kLinesLeft, -line.top});
        if (auto* rt = row->get<tabula::Layout>()) rt->pivot = {0, 1};
        // The group places the buttons from left to right, so each is created with an empty
        // position.
        auto* flow = row->add<tabula::LayoutGroup>();
        flow->kind = tabula::LayoutGroup::Kind::Horizontal;
        flow->spacing = kTechGap;
        line.images.clear();
        line.buttons.clear();
        line.icons.clear();
        line.captions.clear();
        line.outlines.clear();
        for (int i = 0; i < b.values.technology_line_buttons[static_cast<std::size_t>(&line - lines)]; ++i) {
            const Parts parts = tech_button("Button " + std::to_string(i + 1), row, {0, 1}, {}, line.icon);
            line.images.push_back(parts.image);
            line.buttons.push_back(parts.button);
            line.icons.push_back(parts.icon);
            line.captions.push_back(parts.caption);
            line.outlines.push_back(parts.outline);
        }
    }

    // On the right: the hint while nothing is selected, else the selected technology's details and
    // its action button.
    Node* side = ui_box(b, "Selected", h.TCK_P_Main, {620, 760}, {1, 1}, {-40, -130});
    if (auto* rt = side->get<tabula::Layout>()) rt->pivot = {1, 1};
    // The hint and the details fill the same box, so one of them has to be hidden whenever the
    // other is shown.
    h.TCK_P_Selected_HintP = ui_object(b, "TCK_P_Selected_HintP", side);
    b.texts.TCK_P_Note_Title_T = ui_text(b, "Title", h.TCK_P_Selected_HintP, {600, 60}, {0.5f, 1}, {0, -10}, kFontBody + 4,
                                       tabula::TextAlign::Center);
    b.texts.TCK_P_Note_Description_T = ui_text(b, "Text", h.TCK_P_Selected_HintP, {600, 660}, {0.5f, 1}, {0, -90}, 30,
                                             tabula::TextAlign::TopLeft);
    h.TCK_P_Selected_MainP = ui_object(b, "TCK_P_Selected_MainP", side);
    Node* detail = h.TCK_P_Selected_MainP;
    // Has no picture until a technology is selected.
    h.TCK_P_Selected_Ico = ui_picture(b, "TCK_P_Selected_Ico", detail, tabula::Sprite{}, h.Col_UI_Texts, 96, {0, 1}, {20, -10});
    h.TCK_P_Selected_Name = ui_text(b, "TCK_P_Selected_Name", detail, {480, 96}, {0, 1}, {130, -10}, kFontTitle);
    add_turn_picture(b, detail, TurnPicture::Turn, 44, {0, 1}, {40, -130});
    h.TCK_P_Selected_TurnsAmount = ui_text(b, "TCK_P_Selected_TurnsAmount", detail, {200, 50}, {0, 1}, {100, -127}, kFontBody);
    h.TCK_P_Selected_Description = ui_text(b, "TCK_P_Selected_Description", detail, {580, 400}, {0.5f, 1}, {0, -200}, 30,
                                         tabula::TextAlign::TopLeft);
    const struct {
        const char* name;
        Node*& button;
        tabula::Text*& text;
        Color colour;
        std::function<void()> on_click;
    } actions[4] = {
        {"TCK_P_Butt_Research", h.TCK_P_Butt_Research, b.texts.TCK_P_Research_BT, h.Col_UI_S_Buton_Outline, [&h] { h.TCK_P_Tab_On_Research_Butt(); }},
        {"TCK_P_Butt_CancelResearch", h.TCK_P_Butt_CancelResearch, b.texts.TCK_P_StopResearch_BT, h.Col_UI_Cube_Buton_UnSelected,
         [&h] { h.TCK_P_Tab_On_CancelResearch_Butt(); }},
        {"TCK_P_Butt_YouHaveAnotherResearching", h.TCK_P_Butt_YouHaveAnotherResearching, b.texts.TCK_P_AnotherResearching_BT,
         h.Col_UI_C_Buton_Circle, [&h] { h.TCK_P_Tab_On_AnotherResearching_Butt(); }},
        {"TCK_P_Butt_YouHaveAlreadyResearched", h.TCK_P_Butt_YouHaveAlreadyResearched, b.texts.TCK_P_Researched_BT,
         h.Col_UI_C_Buton_Circle, [&h] { h.TCK_P_Tab_On_AlreadyResearched_Butt(); }},
    };
    for (const auto& a : actions) {
        // All four buttons get the same place and size, since each stands for a different state of
        // the selected technology. They start hidden, and no two should be active together. The
        // entries are const, but their members are references, so the assignments still reach the
        // hub and the texts.
        a.button = ui_button(b, a.name, detail, {580, 110}, {0.5f, 0}, {0, 20}, a.on_click);
        ui_button_colour(a.button, a.colour);
        a.text = ui_button_label(a.button, 32);
        a.button->set_active(false);
    }
    // With the details hidden and the hint left active, the tab first opens on the hint.
    h.TCK_P_Selected_MainP->set_active(false);
}


