/*
 * Builds the widget tree of a country card and holds the steps by which a host fills it.
 * build_country_card makes the nodes and stores them in a CountryCard, and country_card_wire then
 * hooks the taps to buttons found on those nodes, so building has to come first. The circles and
 * flags of the single countries are not made here: the fill reaches them through the vectors in
 * CountryCardEntries, indexed by country id. A fill resets the entries, writes counts and content
 * widths from the country's record, and then shows and paints the entries the host's callbacks
 * accept.
 */
#include "ui/panels/country_card.h"

#include <cmath>
#include <string>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "records/hub_objects.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Vec2;

namespace {

// The card's sizes, canvas units. A list row: its icon and count on a line, its view below, where
// the entries (33 content units each) show 1.8 times larger.
constexpr float kHead = 190;
constexpr float kRowTitle = 52, kRowView = 64, kRowGap = 14;
// 52 + 64 + 14 = 130 units, so the four rows take 520 and the small card, two rows high, takes
// 260.
constexpr float kRowHeight = kRowTitle + kRowView + kRowGap;
// An entry of 33 units becomes 33 * 1.8 = 59.4 canvas units, which still fits the view height of
// 64. Raising the scale or the entry width needs a higher kRowView.
constexpr float kEntryScale = 1.8f;
constexpr int kFontCount = 34;

// The pictures of the card that the HUD has no picture for, drawn white on -1..1 (y up).
bool tower(float x, float y) {
    // The first part is the body, the second the battlements. There x + 0.6 runs from 0 to 1.2 and
    // the first 0.24 of every 0.4 is filled, which gives teeth at -0.6..-0.36, -0.2..0.04 and
    // 0.2..0.44.
    return (x >= -0.5f && x <= 0.5f && y >= -0.85f && y <= 0.45f) ||
           (y > 0.45f && y <= 0.8f && x >= -0.6f && x <= 0.6f && std::fmod(x + 0.6f, 0.4f) <= 0.24f);
}
// Two arrows passing each other: goods going both ways.
bool exchange(float x, float y) {
    // dir is 1 or -1 and mirrors the shape, so one formula draws both arrows. With dir = -1 the
    // tip is at x = -0.8, and x = -0.3 gives t = 0.5, the back edge of the head.
    auto arrow = [](float x, float y, float dir) {
        const float tip = 0.8f * dir;
        const bool shaft = std::abs(y) <= 0.09f && x * dir >= -0.8f && x * dir <= 0.35f;
        const float t = (tip - x) * dir;  // 0 at the tip
        // The head covers 0.3 to 0.8 along the direction and the shaft ends at 0.35, so they
        // overlap and no gap shows. Its half height reaches 0.35 at the back, the same as each
        // arrow's shift from the middle.
        const bool head = t >= 0 && t <= 0.5f && std::abs(y) <= t * 0.7f;
        return shaft || head;
    };
    return arrow(x, y - 0.35f, 1) || arrow(x, y + 0.35f, -1);
}

// A picture the sprite set does not have is replaced by the plain disc, so the icon still has
// something to draw.
tabula::Sprite sprite_or_disc(GameplaySceneBuild& b, const char* name) {
    const tabula::Sprite s = b.scene.sprites().find(name);
    return s ? s : b.disc;
}

tabula::Text* text_at(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font_size) {
    tabula::Text* t = ui_text(b, name, parent, size, anchor, pos, font_size);
    // Without wrapping, a long country name stays on its one line instead of breaking into the
    // widgets below.
    t->wrap = false;
    return t;
}

// A flag in a relation circle: the circle (an image with its outline, which takes the taps) and the
// flag inside it.
void flag_circle(GameplaySceneBuild& b, const std::string& name, Node* parent, float size, Vec2 anchor, Vec2 pos, Image*& circle,
                 Image*& flag, tabula::Outline** outline = nullptr) {
    circle = ui_image(b, name, parent, {size, size}, b.hub.Col_CountryCircle_Ally_Green, anchor, pos);
    circle->sprite = b.disc;
    circle->node()->add<tabula::Button>();
    auto* o = circle->node()->add<tabula::Outline>();
    // The outline starts switched off. A caller that needs to switch it later asks for it through
    // the last parameter; the others leave that null.
    o->enabled = false;
    if (outline) *outline = o;
    // The flag's half diagonal is about 0.43 of the size, below the circle's radius of 0.5, so its
    // corners stay inside the disc.
    flag = ui_image(b, "Flag", circle->node(), {size * 0.72f, size * 0.48f}, Color::white());
    // The flag lies over the circle that carries the button, so it must not take the tap itself.
    flag->hit_target = false;
}

// One list row at the given top: icon, count, and the clipped view whose content holds the entries.
CountryCardList list_row(GameplaySceneBuild& b, const std::string& name, Node* parent, float top, float width, tabula::Sprite picture,
                         Color colour) {
    CountryCardList list;
    // top counts downwards while y points up, hence the minus. The block leaves out kRowGap; the
    // gap comes from callers placing rows at multiples of kRowHeight.
    list.block = ui_box(b, name, parent, {width, kRowTitle + kRowView}, {0, 1}, {0, -top});
    ui_picture(b, "Icon", list.block, picture, colour, 42, {0, 1}, {8, -5});
    list.count = text_at(b, "Count", list.block, {200, kRowTitle}, {0, 1}, {62, 0}, kFontCount);
    Image* view = ui_image(b, "View", list.block, {width, kRowView}, b.hub.Col_UI_C_Buton_Circle.with_alpha(0.45f), {0, 0});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->vertical = false;
    scroll->wheel_step = kCardEntryWidth;
    // The content in entry units, scaled up as a whole, so that the 33 units per country stand.
    Node* scaled = ui_box(b, "Entries", view->node(), {width / kEntryScale, kRowView / kEntryScale}, {0, 0.5f});
    scaled->local_scale = tabula::Vec3{kEntryScale, kEntryScale, 1};
    // The viewport is the scaled box and not the view, so that its size and the content's are both
    // in entry units.
    scroll->viewport = scaled->get<tabula::Layout>();
    list.content = b.scene.create(name + " content", scaled);
    auto* rt = list.content->add<tabula::Layout>();
    rt->set_anchor({0, 0.5f}, {0, 0.5f});
    // The width starts at 0 and is set by country_card_count, which follows the counted countries.
    rt->size = {0, kCardEntryWidth};
    scroll->content = rt;
    auto* grid = list.content->add<tabula::LayoutGroup>();
    grid->kind = tabula::LayoutGroup::Kind::Grid;
    grid->cell_size = {kCardEntryWidth, kCardEntryWidth};
    grid->columns = 1 << 16;  // one line whatever the width says
    return list;
}

}  // namespace

void build_country_card(GameplaySceneBuild& b, Node* parent, float width, CountryCard& card) {
    GamePlayScr& h = b.hub;
    const Color text = h.Col_UI_Texts;
    // The head: the flag in its relation circle, the name, the region and army counts.
    flag_circle(b, "Circle", parent, 150, {0, 1}, {10, -14}, card.circle, card.flag);
    card.flag->keep_aspect = true;
    card.name = text_at(b, "Name", parent, {width - 190, 70}, {0, 1}, {185, -22}, kFontTitle);
    ui_picture(b, "Regions icon", parent, ui_shape_sprite(b, "Card: region", tower), text, 46, {0, 1}, {190, -108});
    card.regions = text_at(b, "Regions", parent, {150, 56}, {0, 1}, {246, -103}, kFontBody);
    ui_picture(b, "Armies icon", parent, sprite_or_disc(b, "HUD: wars"), text, 46, {0, 1}, {410, -108});
    card.armies = text_at(b, "Armies", parent, {150, 56}, {0, 1}, {466, -103}, kFontBody);

    // The lists, and the overlord line in the vassal row's place.
    card.lists = ui_box(b, "Lists", parent, {width, 4 * kRowHeight}, {0, 1}, {0, -kHead});
    card.vassals = list_row(b, "Vassals", card.lists, 0, width, sprite_or_disc(b, "HUD: vassals"), h.Col_CountryCircle_Vassal_Green);
    card.allies = list_row(b, "Allies", card.lists, kRowHeight, width, sprite_or_disc(b, "HUD: allies"), h.Col_CountryCircle_Ally_Green);
    card.trades = list_row(b, "Trades", card.lists, 2 * kRowHeight, width, ui_shape_sprite(b, "Card: trade", exchange),
                           h.Col_CountryCircle_Trade_White);
    card.wars = list_row(b, "Wars", card.lists, 3 * kRowHeight, width, sprite_or_disc(b, "HUD: wars"), h.Col_CountryCircle_Enemy_Red);
    // Same size and top left corner as the vassal row, so a host can swap the two without moving
    // anything.
    card.overlord = ui_box(b, "Overlord", card.lists, {width, kRowTitle + kRowView}, {0, 1});
    flag_circle(b, "Circle", card.overlord, 90, {0, 0.5f}, {10, 0}, card.overlord_circle, card.overlord_flag, &card.overlord_outline);
    card.overlord_text = text_at(b, "Text", card.overlord, {width - 120, 60}, {0, 0.5f}, {115, 0}, kFontBody);
    // The overlord line and the small card start hidden; the host decides when either shows.
    card.overlord->set_active(false);

    // The small card, over the lists while it shows.
    Image* small = ui_image(b, "Small card", parent, {width, 2 * kRowHeight}, h.Col_UI_S_Buton_Main, {0, 1}, {0, -kHead});
    card.small_card = small->node();
    flag_circle(b, "Circle", card.small_card, 90, {0, 1}, {20, -20}, card.small_circle, card.small_flag);
    card.small_name = text_at(b, "Name", card.small_card, {width - 150, 60}, {0, 1}, {130, -35}, kFontBody);
    // No handler is given here or for Close: country_card_wire adds both later.
    card.small_negotiations = ui_button(b, "Negotiations", card.small_card, {300, 80}, {0, 0}, {20, 20}, nullptr);
    ui_button_colour(card.small_negotiations, h.Col_UI_S_Buton_Outline);
    ui_button_label(card.small_negotiations, 30);
    card.small_close = ui_button(b, "Close", card.small_card, {220, 80}, {1, 0}, {-20, 20}, nullptr);
    ui_button_colour(card.small_close, h.Col_UI_C_Buton_Circle);
    ui_button_label(card.small_close, 30);
    card.small_card->set_active(false);
}

// Call it once per built card, since every call adds its handlers to the buttons. A widget that is
// null or has no button is skipped, and its handler is dropped.
void country_card_wire(const CountryCard& card, std::function<void()> negotiations, std::function<void()> close,
                       std::function<void()> overlord) {
    if (tabula::Button* b = card.small_negotiations ? card.small_negotiations->get<tabula::Button>() : nullptr)
        b->on_click.add(std::move(negotiations));
    if (tabula::Button* b = card.small_close ? card.small_close->get<tabula::Button>() : nullptr) b->on_click.add(std::move(close));
    if (card.overlord_circle && card.overlord_outline)
        if (tabula::Button* b = card.overlord_circle->node()->get<tabula::Button>())
            tabula::on_slot_tap(*b, *card.overlord_outline, std::move(overlord));
}

void country_card_head(const GamePlayScr& h, int s, tabula::Text* name, Image* flag, tabula::Text* regions, tabula::Text* armies) {
    // The sign is tested before the cast, because -1 as a size_t would become a huge index. An id
    // outside the names gives an empty name, and missing country data gives counts of 0, but the
    // flag keeps its former picture when none is found.
    if (name) name->text = s >= 0 && static_cast<std::size_t>(s) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(s)].str() : "";
    if (const tabula::WorldSprite* f = hub_objects::at(h.Ctrs_Flags_and_Colors, s); f && flag) flag->sprite = f->sprite;
    const DataClass_Ctr* c = hub_objects::country_data(h, s);
    if (regions) regions->text = std::to_string(c ? c->Ctr_Regions_Amt : 0);
    if (armies) armies->text = std::to_string(c ? c->Ctr_Armies_Amt : 0);
}

void country_card_count(tabula::Text* count, Node* content, int counted) {
    if (count) count->text = std::to_string(counted);
    // The width sets how far the row can scroll: 5 counted countries give 5 * 33 = 165 units, and
    // 0 gives an empty width.
    if (tabula::Layout* rt = content ? content->get<tabula::Layout>() : nullptr) rt->size.x = kCardEntryWidth * static_cast<float>(counted);
}

void country_card_reset_entry(const GamePlayScr& h, std::vector<Image*>& circles, std::vector<Image*>& flags,
                              std::vector<tabula::Outline*>& outlines, int i) {
    Image* circle = hub_objects::at(circles, i);
    // Without a circle there is no entry, so its outline and flag are left alone too.
    if (!circle) return;
    circle->node()->set_active(false);
    circle->color = h.Col_CountryCircle_Neutra_White;
    if (tabula::Outline* o = hub_objects::at(outlines, i)) o->enabled = false;
    if (Image* flag = hub_objects::at(flags, i))
        if (tabula::Layout* rt = flag->node()->get<tabula::Layout>()) {
            // Puts back the centred place and size, about 23 by 15.5 units, whatever a host's
            // paint did to the flag before.
            rt->set_anchor({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->size = {kCardEntryWidth * 0.7f, kCardEntryWidth * 0.47f};
            rt->offset = {};
        }
}

void country_card_show_entry(std::vector<Image*>& circles, int i, const Color& colour) {
    Image* circle = hub_objects::at(circles, i);
    if (!circle) return;
    circle->node()->set_active(true);
    circle->color = colour;
}

Color country_card_list_colour(const GamePlayScr& h, int k) {
    switch (k) {
        case kCardVassals: return h.Col_CountryCircle_Vassal_Green;
        case kCardAllies: return h.Col_CountryCircle_Ally_Green;
        case kCardTrades: return h.Col_CountryCircle_Trade_White;
        // The wars list lands here, and so does any k outside the four lists.
        default: return h.Col_CountryCircle_Enemy_Red;
    }
}

void country_card_fill_lists(const GamePlayScr& h, const DataClass_Ctr& c, const CountryCardLists& lists,
                             const std::function<bool(int, int)>& listed, const std::function<void(int, int, Image&, Image*)>& paint) {
    static std::vector<Image*> no_images;
    static std::vector<tabula::Outline*> no_outlines;
    const int roster = static_cast<int>(h.Ctrs_Scrs.size());
    // This pass covers the whole roster, including countries without regions that the later pass
    // skips. Otherwise a country that lost its last region would stay visible from the previous
    // fill.
    for (int i = 0; i < roster; ++i)
        for (const CountryCardEntries& l : lists)
            country_card_reset_entry(h, l.circles ? *l.circles : no_images, l.flags ? *l.flags : no_images,
                                     l.outlines ? *l.outlines : no_outlines, i);
    // The order must match kCardVassals to kCardWars. The label may differ from the circles shown:
    // a counter of 3 with one landless vassal reads 3 and is 99 units wide, but shows two circles.
    const int counted[4] = {c.Ctr_Vassals_Amt, c.Ctr_Allies_Amt, c.Ctr_Trades_Amt, c.Ctr_Enemies_Amt};
    for (int k = 0; k < 4; ++k) country_card_count(lists[static_cast<std::size_t>(k)].count, lists[static_cast<std::size_t>(k)].content, counted[k]);
    for (int i = 0; i < roster; ++i) {
        const DataClass_Ctr* other = hub_objects::country_data(h, i);
        if (!other || other->Ctr_Regions_Amt < 1) continue;
        for (int k = 0; k < 4; ++k) {
            const CountryCardEntries& l = lists[static_cast<std::size_t>(k)];
            Image* circle = l.circles ? hub_objects::at(*l.circles, i) : nullptr;
            if (!circle || !listed(k, i)) continue;
            // Activated before paint runs, so the host's paint has the last word on the entry's
            // look.
            circle->node()->set_active(true);
            paint(k, i, *circle, l.flags ? hub_objects::at(*l.flags, i) : nullptr);
        }
    }
}
