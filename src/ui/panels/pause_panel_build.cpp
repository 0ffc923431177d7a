// Builders of the game menu's panels: the pause panel with its display settings, the settings, the
// save slots, the end-of-game dialog and the loading panel, with the theme tables and the widget
// groups the interface colour theme recolours.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "turn/turn_build.h"
#include "ui/panels/panels_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// The three interface colour themes, per theme table (one entry per theme; theme 1 is the default).
struct ThemeColours {
    // Packed colours that set_theme_tables passes through Color::rgb. The rows of kThemes fill
    // these members by position, so a change of order here has to be made in each row as well, or
    // colours swap places without an error.
    unsigned colored_bg, mark_bg, preoverviews, bgs, outs, icons, texts, c_icons, c_icons_outs;
};
// A row's index is the number that its swatch passes to PAU_P_Left_TabOn_ButtonsColor, and kLook
// picks its row by index too. Moving rows therefore changes what a theme number means.
constexpr std::array<ThemeColours, 3> kThemes{{
    // 0: sea blue.
    {0x17222D, 0x1F3A55, 0x22364A, 0x2F6FA8, 0x7CC0F0, 0xDCEBF7, 0xE6EEF5, 0xDCEBF7, 0x102030},
    // 1: graphite with green (the game's own look).
    {0x232323, 0x24452A, 0x333333, 0x2E8A22, 0x0CA9DB, 0xE6E6E6, 0xE6E6E6, 0xE6E6E6, 0x1E1E1E},
    // 2: amber.
    {0x2A2218, 0x553A1F, 0x43341F, 0xB8742A, 0xF0C27C, 0xF7EBDC, 0xF5EEE6, 0xF7EBDC, 0x302010},
}};

// Turns the rows of kThemes on their side: the hub keeps one table per kind of colour, indexed by
// theme. The outline table, for example, ends up as 0x7CC0F0, 0x0CA9DB, 0xF0C27C for themes 0, 1
// and 2.
void set_theme_tables(GamePlayScr& h) {
    // Paired with the values array below by index alone, so both must list the nine kinds in the
    // same order.
    PanelsHub::Colors* tables[] = {&h.PAU_P_ButtonsColor_Colors_ColoredBg, &h.PAU_P_ButtonsColor_Colors_MarkBg,
                                   &h.PAU_P_ButtonsColor_Colors_Preoverviews, &h.PAU_P_ButtonsColor_Colors_BGs,
                                   &h.PAU_P_ButtonsColor_Colors_Outs, &h.PAU_P_ButtonsColor_Colors_Icons,
                                   &h.PAU_P_ButtonsColor_Colors_Texts, &h.PAU_P_ButtonsColor_Colors_C_Icons,
                                   &h.PAU_P_ButtonsColor_Colors_C_IconsOuts};
    // Emptied first, so that building again leaves three entries per table and theme numbers still
    // match the indices.
    for (PanelsHub::Colors* t : tables) t->clear();
    for (const ThemeColours& theme : kThemes) {
        const unsigned values[] = {theme.colored_bg, theme.mark_bg, theme.preoverviews, theme.bgs, theme.outs,
                                   theme.icons, theme.texts, theme.c_icons, theme.c_icons_outs};
        for (std::size_t k = 0; k < std::size(tables); ++k) tables[k]->push_back(Color::rgb(values[k]));
    }
}

// Being a row of kThemes, it makes freshly built widgets look the same as they do under theme 1,
// before a theme has been applied to the groups they are registered in.
constexpr const ThemeColours& kLook = kThemes[1];  // the colours the widgets are made in

// Pictures of the game menu, white on a grid of -1..1 (y up), tinted by their images.
enum class MenuPicture { Pause, Save, Load, Plus, Cross, Check, Outlined, Plain };

// Tells whether a point of the grid belongs to the picture. menu_sprite hands it over as the
// shape's test, so a picture is a union of simple areas and needs no image file.
bool inside(MenuPicture picture, float x, float y) {
    auto box = [x, y](float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    // A thick line with round ends. The point is projected on the segment, t is held to 0..1 so
    // that the ends count as the nearest points beyond them, and squared distances are compared to
    // spare a root. For the first stroke of Cross, the point (0.1, 0) gives t = 0.54 and the
    // nearest point (0.05, 0.05); 0.005 is below 0.13 squared, 0.0169, so it is inside. The two
    // ends must differ, or the division is by zero.
    auto bar = [x, y](float ax, float ay, float bx, float by, float half) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::fmax(0.0f, std::fmin(1.0f, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
        const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
        return ex * ex + ey * ey <= half * half;
    };
    switch (picture) {
        case MenuPicture::Pause: return box(-0.55f, -0.7f, -0.15f, 0.7f) || box(0.15f, -0.7f, 0.55f, 0.7f);
        // A tray with an arrow going down into it (save) or coming up out of it (load).
        case MenuPicture::Save:
        case MenuPicture::Load: {
            const bool tray = box(-0.8f, -0.85f, 0.8f, -0.65f) || box(-0.8f, -0.85f, -0.6f, -0.25f) || box(0.6f, -0.85f, 0.8f, -0.25f);
            const bool down = picture == MenuPicture::Save;
            // The arrow's point and its tail. The shaft stops 0.3 short of the point and leaves
            // that part to the two slanted bars of the head: for Save it spans y from -0.15 to
            // 0.85, for Load from -0.45 to 0.55.
            const float tip = down ? -0.45f : 0.85f, base = down ? 0.85f : -0.45f;
            const bool shaft = box(-0.12f, std::fmin(tip, base) + (down ? 0.3f : 0), 0.12f, std::fmax(tip, base) - (down ? 0 : 0.3f));
            return tray || shaft || bar(0, tip, -0.45f, tip + (down ? 0.45f : -0.45f), 0.12f) ||
                   bar(0, tip, 0.45f, tip + (down ? 0.45f : -0.45f), 0.12f);
        }
        case MenuPicture::Plus: return box(-0.12f, -0.7f, 0.12f, 0.7f) || box(-0.7f, -0.12f, 0.7f, 0.12f);
        case MenuPicture::Cross: return bar(-0.6f, -0.6f, 0.6f, 0.6f, 0.13f) || bar(-0.6f, 0.6f, 0.6f, -0.6f, 0.13f);
        case MenuPicture::Check: return bar(-0.65f, 0, -0.2f, -0.5f, 0.16f) || bar(-0.2f, -0.5f, 0.7f, 0.55f, 0.16f);
        // A region in the outlined style: its colour only along its border.
        case MenuPicture::Outlined: return box(-0.85f, -0.85f, 0.85f, 0.85f) && !box(-0.5f, -0.5f, 0.5f, 0.5f);
        case MenuPicture::Plain: return box(-0.85f, -0.85f, 0.85f, 0.85f);
    }
    // Reached only with a value outside the enumerators, as the switch handles each of them.
    return false;
}

// The enumerator's number makes the sprite's name different for each picture. The test captures
// the picture by value, so it does not depend on this call's frame.
tabula::Sprite menu_sprite(GameplaySceneBuild& b, MenuPicture picture) {
    return ui_shape_sprite(b, "Game menu: " + std::to_string(static_cast<int>(picture)),
                           [picture](float x, float y) { return inside(picture, x, y); });
}

// A card of the panel's colour in the middle of a panel root; its background is themed.
Node* card(GameplaySceneBuild& b, Node* root, Vec2 size) {
    Image* bg = ui_image(b, "Card", root, size, Color::rgb(kLook.colored_bg).with_alpha(0.97f));
    // Registering the background here is what lets a theme change reach it; a panel root that
    // skips card has to do this on its own.
    b.hub.PAU_P_Panels_ColoredBGs.push_back(bg);
    return bg->node();
}

// The themed parts of a button: its background, its outline, its label and its icon (may be null).
struct ThemedButton {
    // The node owns the other three parts; the pointers only refer to them. The background is null
    // if the node has no Image, so users check it before touching its colour.
    Node* node;
    Image* bg;
    tabula::Outline* out;
    Text* text;
};
ThemedButton themed_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                           std::function<void()> on_click, int font_size = kFontButton) {
    // The common base of the closing button, the switches and the menu buttons. It only gives the
    // parts their starting colours; adding them to a theme group is left to the caller, as the
    // groups differ.
    Node* n = ui_button(b, name, parent, size, anchor, pos, std::move(on_click));
    Image* bg = n->get<Image>();
    // The colour of a switch. closing_button and the menu loop replace it with the stronger bgs
    // colour after this returns.
    if (bg) bg->color = Color::rgb(kLook.preoverviews);
    auto* out = n->add<tabula::Outline>();
    out->color = Color::rgb(kLook.outs);
    out->offset = {2, -2};
    Text* text = ui_button_label(n, font_size);
    return {n, bg, out, text};
}

// A panel's closing button at the bottom of its card, in the settings buttons' theme group; its label.
Text* closing_button(GameplaySceneBuild& b, const std::string& name, Node* panel, Vec2 size, float bottom, std::function<void()> on_click) {
    GamePlayScr& h = b.hub;
    // Anchored to the middle of the card's lower edge, so bottom is the distance up from that edge
    // and holds for cards of different heights.
    const ThemedButton button = themed_button(b, name, panel, size, {0.5f, 0}, {0, bottom}, std::move(on_click));
    if (button.bg) button.bg->color = Color::rgb(kLook.bgs);
    // The three parts are pushed together, null or not, which keeps one index on one button in the
    // three lists. Code that walks them has to allow for a null entry.
    h.PAU_P_S_Button_BGs.push_back(button.bg);
    h.PAU_P_S_Button_Outs.push_back(button.out);
    h.PAU_P_S_Button_Txts.push_back(button.text);
    return button.text;
}

// A switch: a button with a box in which its mark shows, and its name. The mark is returned.
Image* switch_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                     std::function<void()> on_click, Text** name_label, PanelsHub::Images& bgs, PanelsHub::Outlines& outs,
                     PanelsHub::Texts& txts) {
    // The caller chooses the theme group through the three lists: the pause panel passes its SL
    // group, the settings panel its S group. The mark's box goes to a group common to both.
    GamePlayScr& h = b.hub;
    const ThemedButton button = themed_button(b, name, parent, size, anchor, pos, std::move(on_click), 30);
    bgs.push_back(button.bg);
    outs.push_back(button.out);
    if (button.text) {
        button.text->alignment = tabula::TextAlign::Left;
        if (auto* rt = button.text->node()->get<tabula::Layout>()) {
            // The label is stretched over the button, which makes size a difference from the
            // button's own. A button 420 wide gets a label 336 wide, moved 38 to the right, and so
            // the text keeps clear of the 44 wide box on the left.
            rt->anchor_min = {0, 0};
            rt->anchor_max = {1, 1};
            rt->size = {-84, 0};
            rt->offset = {38, 0};
        }
        txts.push_back(button.text);
        // Hands the label to the caller, mostly straight into a slot of the language texts, where
        // the translated name can be set later. With no label the slot keeps its value.
        if (name_label) *name_label = button.text;
    }
    Image* box = ui_image(b, "Box", button.node, {44, 44}, Color::rgb(kLook.mark_bg), {0, 0.5f}, {14, 0});
    // Lets a tap on the box go to the button under it; otherwise the box would swallow taps meant
    // for the switch.
    box->hit_target = false;
    h.PAU_P_MarksBg_BGs.push_back(box);
    Image* mark = ui_picture(b, "Mark", box->node(), menu_sprite(b, MenuPicture::Check), h.Col_UI_S_Buton_Outline, 40);
    // Starts off, because the builder does not know the setting; whoever reads the setting
    // switches the mark on. The mark sits inside the box, so moving the box moves it too.
    mark->node()->set_active(false);
    return mark;
}

// An option: a swatch of its colour (or picture) with a ring that marks the option in force.
Node* option_swatch(GameplaySceneBuild& b, const std::string& name, Node* parent, float x, Color colour, tabula::Sprite sprite,
                    std::function<void()> on_click, Image** swatch_out = nullptr) {
    GamePlayScr& h = b.hub;
    Node* button = ui_button(b, name, parent, {72, 72}, {0, 0.5f}, {x, 0}, std::move(on_click));
    Image* bg = button->get<Image>();
    if (bg) bg->color = Color::rgb(kLook.mark_bg);
    // The same group as the boxes of the switches, so swatch frames and boxes change colour
    // together.
    h.PAU_P_MarksBg_BGs.push_back(bg);
    Image* swatch = ui_image(b, "Swatch", button, {56, 56}, colour);
    // An empty sprite leaves a plain patch of colour; the region styles pass a menu picture, which
    // the colour then tints.
    swatch->sprite = sprite;
    swatch->hit_target = false;
    // Filled only for callers that keep the swatch itself, such as sea, landscape and grid; the
    // others need just the mark.
    if (swatch_out) *swatch_out = swatch;
    // The tick lies at the swatch's top right corner. White with a nearly black outline, it stays
    // readable on pale and dark options alike.
    Image* mark = ui_image(b, "Mark", button, {30, 30}, Color::white(), {1, 0}, {-4, 4});
    mark->sprite = menu_sprite(b, MenuPicture::Check);
    mark->hit_target = false;
    auto* edge = mark->node()->add<tabula::Outline>();
    edge->color = Color{0, 0, 0, 0.9f};
    edge->offset = {2, -2};
    mark->node()->set_active(false);
    // The node is returned here, while switch_button returns the Image, so the callers that store
    // nodes add a node() call only for switches.
    return mark->node();
}

// A group's title over its row.
float width_of(const Node* o) {
    // Reads the stored size, which is the real width only for boxes of fixed size such as the
    // columns and groups here. Under stretched anchors it would be a difference from the parent.
    // Without a layout the result is 0.
    const tabula::Layout* rt = o->get<tabula::Layout>();
    return rt ? rt->size.x : 0;
}

// Places a titled block in a column. The top distance counts downwards and is negated for the y
// axis, which points up. The title comes back through a reference, usually an element of a text
// vector, so that vector must already have its full size when this is called.
Node* group(GameplaySceneBuild& b, const std::string& name, Node* column, float top, Text*& title, float height = 150) {
    Node* g = ui_box(b, name, column, {width_of(column), height}, {0, 1}, {0, -top});
    // With the pivot in the top left corner, the offset names that corner, and blocks of different
    // heights line up from their upper edges.
    if (auto* rt = g->get<tabula::Layout>()) rt->pivot = {0, 1};
    // The group's background, behind its title and options; themed.
    Image* bg = ui_image(b, "Background", g, {width_of(column) + 24, height - 4}, Color::rgb(kLook.preoverviews), {0, 1},
                         {-12, 6});
    bg->hit_target = false;
    b.hub.PAU_P_Preoverviews_BGs.push_back(bg);
    title = ui_text(b, "Title", g, {600, 50}, {0, 1}, {0, 0}, 32);
    // ui_text puts its label inside a box, and that box carries the position. Hence the parent's
    // layout is changed, here and in the settings panel, and not the label's own.
    if (auto* rt = title->node()->parent()->get<tabula::Layout>()) rt->pivot = {0, 1};
    title->color = Color::rgb(kLook.outs);
    return g;
}

// Starts 54 below the group's top, just under the title's 50. The row takes the group's width, so
// option positions count from the group's left edge.
Node* row_in(GameplaySceneBuild& b, Node* g, float y = -54) {
    return ui_box(b, "Options", g, {width_of(g), 80}, {0, 1}, {0, y});
}

}  // namespace

// Expects the HUD to be built already: its root, the frame counter, the profit texts and the
// events title are looked up here, and the ones that are null are left out. The theme tables are
// filled first, then come the root and card, the HUD's button, the back action and the three
// columns.
void build_pause_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    set_theme_tables(h);
    h.PAU_P_Main = ui_panel(b, "PAU_P_Main");
    Node* panel = card(b, h.PAU_P_Main, {1800, 940});

    // The HUD's pause button, bottom left beside the advert and arcade buttons.
    if (h.Panel_Main_UI) {
        // Handlers in these builders hold the hub by reference, so the hub must outlive the
        // widgets that keep them.
        h.PAU_P_Button_Open = ui_button(b, "PAU_P_Button_Open", h.Panel_Main_UI, {90, 90}, {0, 0}, {260, 60}, [&h] { h.PAU_P_DoOpen(); });
        ui_picture(b, "Icon", h.PAU_P_Button_Open, menu_sprite(b, MenuPicture::Pause), h.Col_UI_Texts, 56);
    }
    // This is the node that screenshot mode hides and the back action restores; it stays as it was
    // if the counter has not been built.
    if (h.PAU_P_Interface_ShowFPS_FPS_GOB) h.M_UI_FPS_Text_GOB = h.PAU_P_Interface_ShowFPS_FPS_GOB->find_child("Text");
    // The back action (Escape on a desktop): over the dimmed background it closes the topmost panel as
    // a tap beside it does; on the map it opens the pause panel; in screenshot mode it brings the HUD
    // back. Nothing while the wait or the loading panel covers the game or a turn passes, nor while an
    // advert shows: its own screen covers everything and answers only to its Skip and Close.
    tabula::Scene& scene = b.scene;
    // The handler runs on every update and leaves at once unless back was pressed. It keeps
    // references to the hub and the scene, so both have to live as long as the handler does.
    scene.on_update([&h, &scene](float) {
        if (!scene.input().back) return;
        auto on = [](const Node* o) { return o && o->active(); };
        if (on(h.WAI_P_Main) || on(h.LOA_P_Main) || on(h.TRN_P_Main)) return;
        if (h.ADS_P_LogStatus == "Show_Connection") return;
        // Tested before the HUD: where a panel lies over a HUD that is still on, back has to close
        // that panel instead of opening the pause panel.
        if (on(h.Panels_Shadow_BG)) {
            h.UI_TabOn_BGPanel();
        } else if (on(h.Panel_Main_UI)) {
            h.PAU_P_DoOpen();
        } else if (h.PAU_P_ScreenshotMode_IsOn) {
            // Cleared together with the HUD's return, so the next press finds the HUD on and opens
            // the pause panel.
            h.PAU_P_ScreenshotMode_IsOn = false;
            if (h.M_UI_FPS_Text_GOB) h.M_UI_FPS_Text_GOB->set_active(true);
            if (h.Panel_Main_UI) h.Panel_Main_UI->set_active(true);
        }
    });
    // The mini HUD leaves out the profits and the events bar's title.
    h.PAU_P_Interface_MiniHUD_Objects.clear();
    for (Text* profit : {h.M_UI_Gold_Profit_Txt, h.M_UI_Food_Profit_Txt, h.M_UI_Recruits_Profit_Txt})
        if (profit) h.PAU_P_Interface_MiniHUD_Objects.push_back(profit->node());
    if (h.EVL_P_MainTitle) h.PAU_P_Interface_MiniHUD_Objects.push_back(h.EVL_P_MainTitle);

    // Three columns: the map's display settings, the interface, the game menu's buttons.
    auto column = [&](const char* name, float x, float width) {
        // 880 high and 30 below the top edge of the 940 high card, which leaves 30 at the bottom
        // as well.
        Node* c = ui_box(b, name, panel, {width, 880}, {0, 1}, {x, -30});
        if (auto* rt = c->get<tabula::Layout>()) rt->pivot = {0, 1};
        return c;
    };
    // The columns divide the card's 1800 with gaps of 40: 40 to 800, 840 to 1280 and 1320 to 1760.
    Node* display = column("Display", 40, 760);
    Node* looks = column("Interface", 840, 440);
    Node* buttons = column("Buttons", 1320, 440);
    // The three vectors get their full size before a group or switch is made, since those write
    // through references and pointers to single elements; growing a vector later would leave them
    // dangling. Null marks a slot that has no label yet.
    t.PAU_P_LeftTitles_Ts.assign(7, nullptr);
    t.PAU_P_RightTitles_Ts.assign(6, nullptr);
    t.PAU_P_MainButtons_Ts.assign(10, nullptr);
    auto& sl_bgs = h.PAU_P_SL_Button_BGs;
    auto& sl_outs = h.PAU_P_SL_Button_Outs;
    auto& sl_txts = h.PAU_P_SL_Button_Txts;

    // Sea and landscape.
    Node* g = group(b, "Sea and landscape", display, 0, t.PAU_P_LeftTitles_Ts[0]);
    Node* r = row_in(b, g);
    h.PAU_P_Sea_Colors.clear();
    h.PAU_P_Sea_Marks.clear();
    for (std::size_t i = 0; i < h.Col_Sea_Array.size(); ++i) {
        Image* swatch = nullptr;
        const int n = static_cast<int>(i);
        // Swatches stand 84 apart, a 72 wide button and a gap of 12. The handler captures n by
        // value, since the loop variable is gone by the time of a tap. Marks and swatches are
        // pushed once per colour, so index i means the same colour in both lists.
        h.PAU_P_Sea_Marks.push_back(option_swatch(b, "Sea " + std::to_string(i), r, 84 * static_cast<float>(i), h.Col_Sea_Array[i], {},
                                                  [&h, n] { h.PAU_P_Left_TabOn_Sea(n); }, &swatch));
        h.PAU_P_Sea_Colors.push_back(swatch);
    }
    const Color land = Color::rgb(kLandColor);
    h.PAU_P_Landscape_Sprites.clear();
    h.PAU_P_Landscape_Marks.clear();
    {
        Image* swatch = nullptr;
        // At x = 396 it follows the sea colours after a wider gap: the fourth of them ends at 324.
        // The position is fixed, so the row has room for four sea colours at most.
        h.PAU_P_Landscape_Marks.push_back(option_swatch(b, "Landscape 0", r, 84 * 4 + 60, land, {}, [&h] { h.PAU_P_Left_TabOn_Landscape(0); }, &swatch));
        h.PAU_P_Landscape_Sprites.push_back(swatch);
    }

    // The grid's colour.
    g = group(b, "Grid", display, 160, t.PAU_P_LeftTitles_Ts[1]);
    r = row_in(b, g);
    h.PAU_P_GridColor_Colors.clear();
    h.PAU_P_GridColor_Marks.clear();
    for (std::size_t i = 0; i < kGridColorOptions.size(); ++i) {
        Image* swatch = nullptr;
        const int n = static_cast<int>(i);
        h.PAU_P_GridColor_Marks.push_back(option_swatch(b, "Grid " + std::to_string(i), r, 84 * static_cast<float>(i),
                                                        Color::rgb(kGridColorOptions[i]), {}, [&h, n] { h.PAU_P_Left_TabOn_GridColor(n); },
                                                        &swatch));
        h.PAU_P_GridColor_Colors.push_back(swatch);
    }

    // The regions: their area style, then how strongly their colours show over the land (the swatch
    // shows a region colour under the option's over-land colour).
    g = group(b, "Regions", display, 320, t.PAU_P_LeftTitles_Ts[2]);
    r = row_in(b, g);
    h.PAU_P_RegionsType_Marks.clear();
    const Color region = Color::rgb(0x4E8A3E);
    // The index is the style number given to PAU_P_Left_TabOn_RegionsType: 0 for filled regions, 1
    // for outlined ones.
    const MenuPicture styles[2] = {MenuPicture::Plain, MenuPicture::Outlined};
    for (int i = 0; i < 2; ++i)
        h.PAU_P_RegionsType_Marks.push_back(option_swatch(b, "Region style " + std::to_string(i), r, 84 * static_cast<float>(i), region,
                                                          menu_sprite(b, styles[i]), [&h, i] { h.PAU_P_Left_TabOn_RegionsType(i); }));
    h.PAU_P_RegionsAlpha_Colors.clear();
    h.PAU_P_RegionsAlpha_Marks.clear();
    for (std::size_t i = 0; i < kRegionsAlphaOptions.size(); ++i) {
        const float a = kRegionsAlphaOptions[i];
        // Option 3 lets the region colours through whole: a clear over-land layer.
        const Color over = a == 0.0f ? Color{1, 1, 1, 0} : Color{land.r, land.g, land.b, a};
        // Kept with its alpha, as the layer that lies over the land, while the swatch below needs
        // the finished mix.
        h.PAU_P_RegionsAlpha_Colors.push_back(over);
        // Mixes each channel from the region's colour towards the land's by the layer's alpha. An
        // alpha of 0 gives the plain region colour, 0.25 goes a quarter of the way to the land.
        // The result is opaque, so the swatch's dark frame does not tint the sample.
        const Color seen{region.r + (land.r - region.r) * over.a, region.g + (land.g - region.g) * over.a,
                         region.b + (land.b - region.b) * over.a, 1};
        const int n = static_cast<int>(i);
        // The 228 steps past the two style swatches, which end at 156, and leaves the same gap of
        // 72 as between sea and landscape.
        h.PAU_P_RegionsAlpha_Marks.push_back(option_swatch(b, "Region colour " + std::to_string(i), r, 84 * static_cast<float>(i) + 228,
                                                           seen, {}, [&h, n] { h.PAU_P_Left_TabOn_RegionsAlpha(n); }));
    }

    // What is seen on the map.
    g = group(b, "Seen on the map", display, 480, t.PAU_P_LeftTitles_Ts[3], 320);
    h.PAU_P_Cities_Marks.clear();
    // One switch per map layer, 70 high and 84 apart. The labels go to slots 4 to 6 of the left
    // titles, after the four group titles in 0 to 3.
    for (int i = 0; i < 3; ++i)
        h.PAU_P_Cities_Marks.push_back(switch_button(b, "Layer " + std::to_string(i), g, {560, 70}, {0, 1}, {0, -60 - 84 * static_cast<float>(i)},
                                                     [&h, i] { h.PAU_P_Left_TabOn_Cities(i); }, &t.PAU_P_LeftTitles_Ts[4 + static_cast<std::size_t>(i)],
                                                     sl_bgs, sl_outs, sl_txts)
                                           ->node());
    // An inactive image of 1 by 1 that is not drawn; it gives the field a real Image to point at.
    h.PAU_P_RegionsType_CurrentType = ui_box(b, "Spare area", display, {1, 1})->add<Image>();
    h.PAU_P_RegionsType_CurrentType->node()->set_active(false);

    // The interface: the colour theme, the two interface options and the spectator switch.
    g = group(b, "Theme", looks, 0, t.PAU_P_RightTitles_Ts[0]);
    r = row_in(b, g);
    h.PAU_P_ButtonsColor_Marks.clear();
    for (int i = 0; i < b.values.themes; ++i) {
        // The number of themes comes from the game's values and may be larger than the colour
        // table. The size check keeps the index inside the table and gives further swatches the
        // common button colour.
        const Color c = static_cast<std::size_t>(i) < kThemes.size() ? Color::rgb(kThemes[static_cast<std::size_t>(i)].bgs) : h.Col_UI_S_Buton_Main;
        h.PAU_P_ButtonsColor_Marks.push_back(option_swatch(b, "Theme " + std::to_string(i), r, 84 * static_cast<float>(i), c, {},
                                                           [&h, i] { h.PAU_P_Left_TabOn_ButtonsColor(i); }));
    }
    g = group(b, "Interface", looks, 160, t.PAU_P_RightTitles_Ts[1], 240);
    h.PAU_P_Interface_Marks.clear();
    for (int i = 0; i < 2; ++i)
        h.PAU_P_Interface_Marks.push_back(switch_button(b, "Interface " + std::to_string(i), g, {420, 70}, {0, 1},
                                                        {0, -60 - 84 * static_cast<float>(i)}, [&h, i] { h.PAU_P_Left_TabOn_Interface(i); },
                                                        &t.PAU_P_RightTitles_Ts[2 + static_cast<std::size_t>(i)], sl_bgs, sl_outs, sl_txts)
                                              ->node());
    // The numbering breaks from the screen order here: the group's title is slot 5, while the
    // switch under it takes slot 4.
    g = group(b, "Spectator", looks, 420, t.PAU_P_RightTitles_Ts[5], 160);
    h.PAU_P_SpectatorMode_Mark = switch_button(b, "Spectator mode", g, {420, 70}, {0, 1}, {0, -60},
                                               [&h] { h.PAU_P_Left_TabOn_SpectatorMode(); }, &t.PAU_P_RightTitles_Ts[4], sl_bgs, sl_outs,
                                               sl_txts)
                                     ->node();

    // The game menu's buttons, in the order of their texts.
    const struct {
        // The slot in the main button texts, kept apart from the row on screen. The two agree up
        // to 6; then the arcade button stands in row 7 with slot 9, and Menu and Quit in rows 8
        // and 9 with slots 7 and 8.
        std::size_t text;
        std::function<void()> on_click;
        // Points to the hub's field that receives the button's node, or is null where the hub
        // keeps no pointer to that button.
        Node** field;
    } menu[10] = {
        {0, [&h] { h.PAU_P_TabOn_Resume(); }, nullptr},
        {1, [&h] { h.PAU_P_TabOn_Save(); }, nullptr},
        {2, [&h] { h.PAU_P_TabOn_Load(); }, nullptr},
        {3, [&h] { h.PAU_P_TabOn_ScreenshotMode(); }, nullptr},
        {4, [&h] { h.PAU_P_TabOn_Settings(); }, nullptr},
        {5, [&h] { h.PAU_P_TabOn_GameNote(); }, nullptr},
        {6, [&h] { h.PAU_P_TabOn_AdsNote(); }, &h.PAU_P_AdsNote_Button},
        {9, nullptr, &h.PAU_P_ArcadeMode_Button},  // bound by arcade mode
        {7, [&h] { h.PAU_P_TabOn_Menu(); }, nullptr},
        {8, [&h] { h.PAU_P_TabOn_Quit(); }, nullptr},
    };
    for (int k = 0; k < 10; ++k) {
        const auto& m = menu[k];
        // Rows are 86 apart, 74 high with a gap of 12, so the tenth starts at 774 and ends at 848,
        // inside the column's 880. The handler is copied out of the table, which is gone when the
        // builder returns.
        const ThemedButton button = themed_button(b, "Button " + std::to_string(m.text), buttons, {440, 74}, {0, 1},
                                                  {0, -86 * static_cast<float>(k)}, m.on_click, 34);
        if (button.bg) button.bg->color = Color::rgb(kLook.bgs);
        // These lists run in screen order, while the texts two lines further down are stored by
        // slot; row 7 is therefore slot 9 there.
        h.PAU_P_S2_Button_BGs.push_back(button.bg);
        h.PAU_P_S2_Button_Outs.push_back(button.out);
        h.PAU_P_S2_Button_Txts.push_back(button.text);
        t.PAU_P_MainButtons_Ts[m.text] = button.text;
        if (m.field) *m.field = button.node;
    }
    // Has to come after the loop, which is what fills slot 9.
    h.ARC_P_ADDI_PAU_P_Title = t.PAU_P_MainButtons_Ts[9] ? t.PAU_P_MainButtons_Ts[9]->node() : nullptr;
    // Shown by the scene opening.
    for (Node* o : {h.PAU_P_AdsNote_Button, h.PAU_P_ArcadeMode_Button}) o->set_active(false);
}

// Builds the root that PAU_P_TabOn_Settings shows. The switches and the closing button join one
// theme group, and the marks are stored by the number that their handlers pass on.
void build_settings_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    h.SP_Main = ui_panel(b, "SP_Main");
    Node* panel = card(b, h.SP_Main, {1240, 1020});
    t.SP_Title_Settings_T = ui_text(b, "SP_Title_Settings_T", panel, {1100, 70}, {0.5f, 1}, {0, -30}, kFontTitle, tabula::TextAlign::Center);
    auto& s_bgs = h.PAU_P_S_Button_BGs;
    auto& s_outs = h.PAU_P_S_Button_Outs;
    auto& s_txts = h.PAU_P_S_Button_Txts;
    // Makes a section title across the card and writes it through the reference into the language
    // texts. The sound and other titles are narrowed to their columns at the end.
    auto title = [&](Text*& field, const char* name, float y) {
        field = ui_text(b, name, panel, {1100, 50}, {0.5f, 1}, {0, y}, 32);
        field->color = Color::rgb(kLook.outs);
    };

    // The languages, each button named in its own language.
    title(t.SP_Title_Language_T, "SP_Title_Language_T", -105);
    static constexpr const char* kLanguageNames[7] = {"English", "Русский", "Deutsch", "Norsk", "Español", "Português", "Türkçe"};
    h.SP_Language_Marks.clear();
    for (int i = 0; i < 7; ++i) {
        // Seven buttons centred on the card: x runs from -465 through 0 for the fourth to 465. At
        // 150 wide and 155 apart they leave gaps of 5.
        const float x = -465 + 155 * static_cast<float>(i);
        // Kept in a local variable, not in the language texts, because these names stay the same
        // whatever language is chosen.
        Text* name = nullptr;
        Image* mark = switch_button(b, "Language " + std::to_string(i), panel, {150, 120}, {0.5f, 1}, {x, -160},
                                    [&h, i] { h.SP_TabOn_ButtonSwitch_Language(i); }, &name, s_bgs, s_outs, s_txts);
        // The name under the box.
        if (auto* rt = name->node()->get<tabula::Layout>()) {
            // Replaces the layout that switch_button made for a label beside the box. The anchors
            // now stretch only sideways, so the width follows the button while the height is a
            // true 40, standing 8 above the lower edge.
            rt->anchor_min = {0, 0};
            rt->anchor_max = {1, 0};
            rt->size = {0, 40};
            rt->offset = {0, 8};
            rt->pivot = {0.5f, 0};
        }
        name->alignment = tabula::TextAlign::Center;
        name->font_size = 24;
        name->text = kLanguageNames[i];
        // The mark's parent is its box. Moving the box to the top middle takes the tick along and
        // frees the lower part for the name.
        if (auto* rt = mark->node()->parent()->get<tabula::Layout>()) {
            rt->set_anchor({0.5f, 1}, {0.5f, 1});
            rt->offset = {0, -14};
        }
        // The settings panel stores the marks as Images, unlike the pause panel, which stores
        // their nodes.
        h.SP_Language_Marks.push_back(mark);
    }

    // The six confirmations in two columns, then sounds and music, then autosave and the slider.
    title(t.SP_Title_Confirms_T, "SP_Title_Confirms_T", -300);
    // Sized before the loop because switch_button receives the address of a single slot.
    t.SP_Confirms_BTs.assign(6, nullptr);
    h.SP_Confirms_Marks.clear();
    for (int i = 0; i < 6; ++i) {
        // The first three go left and the rest right, with i % 3 as the row. Number 4, for
        // example, lands at x = 285 and y = -355 - 84 = -439.
        const Vec2 at{i < 3 ? -285.0f : 285.0f, -355 - 84 * static_cast<float>(i % 3)};
        h.SP_Confirms_Marks.push_back(switch_button(b, "Confirm " + std::to_string(i), panel, {540, 70}, {0.5f, 1}, at,
                                                    [&h, i] { h.SP_TabOn_ButtonSwitch_Confirms(i); }, &t.SP_Confirms_BTs[static_cast<std::size_t>(i)],
                                                    s_bgs, s_outs, s_txts));
    }
    // Made at full width and at the same height as the title of the other column, so the two
    // overlap until the lines after the loop narrow them and move them apart.
    title(t.SP_Title_SFX_T, "SP_Title_SFX_T", -615);
    t.SP_SFX_BTs.assign(2, nullptr);
    h.SP_SFX_Marks.clear();
    title(t.SP_Title_Other_T, "SP_Title_Other_T", -615);
    t.SP_Other_BTs.assign(2, nullptr);
    h.SP_Other_Marks.clear();
    for (int i = 0; i < 2; ++i) {
        // One pass makes a row of both columns, sound on the left and other on the right, at y =
        // -670 and then -754.
        const float y = -670 - 84 * static_cast<float>(i);
        h.SP_SFX_Marks.push_back(switch_button(b, "Sound " + std::to_string(i), panel, {540, 70}, {0.5f, 1}, {-285, y},
                                               [&h, i] { h.SP_TabOn_ButtonSwitch_SFX(i); }, &t.SP_SFX_BTs[static_cast<std::size_t>(i)], s_bgs,
                                               s_outs, s_txts));
        h.SP_Other_Marks.push_back(switch_button(b, "Other " + std::to_string(i), panel, {540, 70}, {0.5f, 1}, {285, y},
                                                 [&h, i] { h.SP_TabOn_ButtonSwitch_Other(i); }, &t.SP_Other_BTs[static_cast<std::size_t>(i)],
                                                 s_bgs, s_outs, s_txts));
    }
    // The two column titles side by side.
    for (Text* tt : {t.SP_Title_SFX_T, t.SP_Title_Other_T})
        if (auto* rt = tt->node()->parent()->get<tabula::Layout>()) rt->size.x = 540;
    // The same -285 and 540 as the switches under it, which keeps the title over its column; a
    // change to one has to be made to the other.
    if (auto* rt = t.SP_Title_SFX_T->node()->parent()->get<tabula::Layout>()) rt->offset.x = -285;
    if (auto* rt = t.SP_Title_Other_T->node()->parent()->get<tabula::Layout>()) rt->offset.x = 285;
    // Left alignment works against each title's own box, so the two shared titles start at their
    // columns' left edges only because their boxes were narrowed first.
    for (Text* tt : {t.SP_Title_Language_T, t.SP_Title_Confirms_T, t.SP_Title_SFX_T, t.SP_Title_Other_T}) tt->alignment = tabula::TextAlign::Left;
    if (auto* rt = t.SP_Title_Language_T->node()->parent()->get<tabula::Layout>()) rt->offset.x = 0;

    t.SP_Accept_BT = closing_button(b, "SP_Accept", panel, {400, 80}, 30, [&h] { h.SP_TabOn_Accept(); });
}

// One panel serves saving and loading: SAV_P_DoOpen is called with "Save" or "Load" and the
// handlers receive only the slot's number. The rows are made in slot order, so the per-slot lists
// are indexed by that number.
void build_save_slots(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    h.SAV_P_Main = ui_panel(b, "SAV_P_Main");
    Node* panel = card(b, h.SAV_P_Main, {1040, 1000});
    // Both title icons take the same place and both are left on by this builder, so the opening
    // has to show one and hide the other.
    h.SAV_P_Title_Icon_Save = ui_picture(b, "SAV_P_Title_Icon_Save", panel, menu_sprite(b, MenuPicture::Save), h.Col_UI_Texts, 56, {0, 1}, {50, -30})->node();
    h.SAV_P_Title_Icon_Load = ui_picture(b, "SAV_P_Title_Icon_Load", panel, menu_sprite(b, MenuPicture::Load), h.Col_UI_Texts, 56, {0, 1}, {50, -30})->node();
    for (Node* o : {h.SAV_P_Title_Icon_Save, h.SAV_P_Title_Icon_Load})
        if (auto* rt = o->get<tabula::Layout>()) rt->pivot = {0, 1};
    h.SAV_P_Title_Name = ui_text(b, "SAV_P_Title_Name", panel, {800, 60}, {0, 1}, {130, -28}, kFontTitle);

    Node* list = ui_box(b, "Slots", panel, {920, 760}, {0.5f, 1}, {0, -110});
    // The slot lists are emptied together; a leftover entry in one of them would shift its indices
    // against the slot numbers.
    for (auto* v : {&h.SAV_P_Slots_GOBs, &h.SAV_P_Slots_Plus_Icons, &h.SAV_P_Slots_DeleteButts_GOBs}) v->clear();
    h.SAV_P_Slots_Flags.clear();
    h.SAV_P_Slots_Outlines.clear();
    h.SAV_P_Slots_Turns_Txts.clear();
    t.SAV_P_Slots_BTs.clear();
    // The step is 106 unless the rows would overrun the 760 high list. Seven slots would allow
    // 108.6 and get 106, while eight get 95 and rows 83 high after the gap of 12. The lower limit
    // of 1 avoids a division by zero when there are no slots.
    const float step = std::fmin(106.0f, 760.0f / static_cast<float>(std::max(1, b.values.save_slots)));
    for (int n = 0; n < b.values.save_slots; ++n) {
        Node* row = ui_button(b, "Slot " + std::to_string(n), list, {920, step - 12}, {0.5f, 1}, {0, -step * static_cast<float>(n)},
                              [&h, n] { h.SAV_P_TabOn_Slots(n); });
        if (Image* bg = row->get<Image>()) bg->color = h.Col_SaveSlot_Saved;
        auto* outline = row->add<tabula::Outline>();
        outline->color = Color::rgb(kLook.outs);
        outline->offset = {3, -3};
        // The outline exists from the start but is off, so the slot list and the theme group have
        // a valid pointer for every row, highlighted or not.
        outline->enabled = false;
        Text* title = ui_text(b, "Title", row, {320, 60}, {0, 0.5f}, {40, 0}, 34);
        Image* plus = ui_picture(b, "Plus", row, menu_sprite(b, MenuPicture::Plus), Color::rgb(kLook.icons), 50, {0, 0.5f}, {420, 0});
        // The flag carries the turn: both show only for a used slot.
        Image* flag = ui_image(b, "Flag", row, {96, 64}, Color::white(), {0, 0.5f}, {398, 0});
        flag->hit_target = false;
        flag->keep_aspect = true;
        // A child of the flag, as the turn's number is, so that switching off the flag's node
        // hides the three together.
        Image* turn_icon = add_turn_picture(b, flag->node(), TurnPicture::Turn, 44, {1, 0.5f}, {70, 0});
        turn_icon->color = Color::rgb(kLook.icons);
        Text* turns = ui_text(b, "Turns", flag->node(), {160, 56}, {1, 0.5f}, {240, 0}, 34);
        // With the flag and the delete button off and the plus on, a new row looks like an empty
        // slot until the saves have been read.
        flag->node()->set_active(false);
        // A button inside the row's button, with its own handler for the same slot number; it lies
        // on top, at the right end.
        Node* erase = ui_button(b, "Delete", row, {70, 70}, {1, 0.5f}, {-55, 0}, [&h, n] { h.SAV_P_TabOn_DeleteButtons(n); });
        Image* erase_bg = erase->get<Image>();
        if (erase_bg) erase_bg->color = Color::rgb(kLook.bgs);
        auto* erase_out = erase->add<tabula::Outline>();
        erase_out->color = Color::rgb(kLook.outs);
        erase_out->offset = {2, -2};
        Image* cross = ui_picture(b, "Cross", erase, menu_sprite(b, MenuPicture::Cross), Color::rgb(kLook.icons), 44);
        erase->set_active(false);

        t.SAV_P_Slots_BTs.push_back(title);
        h.SAV_P_Slots_GOBs.push_back(row);
        h.SAV_P_Slots_Flags.push_back(flag);
        h.SAV_P_Slots_Plus_Icons.push_back(plus->node());
        h.SAV_P_Slots_Outlines.push_back(outline);
        h.SAV_P_Slots_Turns_Txts.push_back(turns);
        h.SAV_P_Slots_DeleteButts_GOBs.push_back(erase);
        // A second registration of the same widgets, this time by theme group. The lists above are
        // for finding slot n, these for recolouring; the outline, title, plus and turn text belong
        // to both.
        h.PAU_P_SAV_Button_Outs.push_back(outline);
        h.PAU_P_SAV_Button_PlusIcons.push_back(plus);
        h.PAU_P_SAV_Button_TitleTxts.push_back(title);
        h.PAU_P_SAV_Button_TurnsIcons.push_back(turn_icon);
        h.PAU_P_SAV_Button_TurnsTxts.push_back(turns);
        h.PAU_P_DSAV_Button_BGs.push_back(erase_bg);
        h.PAU_P_DSAV_Button_Icons.push_back(cross);
        h.PAU_P_DSAV_Button_Outs.push_back(erase_out);
    }
    t.SAV_P_Accept_BT = closing_button(b, "SAV_P_Accept", panel, {460, 80}, 40, [&h] { h.SAV_P_TabOn_Close(); });
}

void build_end_of_game_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    h.GVD_P_Main = ui_panel(b, "GVD_P_Main");
    Node* dialog = card(b, h.GVD_P_Main, {1400, 820});
    const struct {
        const char* name;
        // References to the hub's and the language texts' fields, so the loop below fills those
        // fields directly. The table being const does not prevent it, since const does not reach
        // through a reference.
        Node*& title;
        Text*& label;
        Color colour;
    } titles[2] = {{"Victory", h.GVD_P_Title_Victory, t.GVD_P_Title_Victory_T, h.Col_Resource_Gold},
                   {"Defeat", h.GVD_P_Title_Defeat, t.GVD_P_Title_Defeat_T, h.Col_Resources_Profit_Minus}};
    for (const auto& tt : titles) {
        // Victory and defeat take the same place and both are made visible, so the code that opens
        // the dialog must choose one.
        tt.title = ui_box(b, tt.name, dialog, {1300, 80}, {0.5f, 1}, {0, -60});
        tt.label = ui_label(b, "Label", tt.title);
        tt.label->font_size = kFontTitle + 10;
        tt.label->color = tt.colour;
    }
    h.GVD_P_Flag_Ico = ui_image(b, "GVD_P_Flag_Ico", dialog, {180, 120}, Color::white(), {0.5f, 1}, {0, -165});
    // Keeps flags of other proportions from being stretched to the 180 by 120 box.
    h.GVD_P_Flag_Ico->keep_aspect = true;
    h.GVD_P_Name_Txt = ui_label(b, "GVD_P_Name_Txt", ui_box(b, "Name", dialog, {1300, 60}, {0.5f, 1}, {0, -300}));
    h.GVD_P_Name_Txt->font_size = kFontBody;
    h.GVD_P_Text = ui_label(b, "GVD_P_Text", ui_box(b, "Text", dialog, {1280, 220}, {0.5f, 1}, {0, -390}), tabula::TextAlign::Top);
    h.GVD_P_Text->font_size = kFontBody;
    const struct {
        const char* name;
        Node*& button;
        Text*& label;
        float x;
        Color colour;
        // The word that GVD_P_TabOn_Buttons receives to tell the buttons apart; it is not shown,
        // so translating the label does not affect it.
        const char* code;
    } buttons[3] = {{"Continue", h.GVD_P_Butt_Continue, t.GVD_P_Continue_BT, -440, h.Col_UI_S_Buton_Outline, "Continue"},
                    {"Spectator", h.GVD_P_Butt_Spectator, t.GVD_P_ContinueAsSpectator_BT, 0, h.Col_UI_Cube_Buton_UnSelected, "Spectator"},
                    {"Menu", h.GVD_P_Butt_Menu, t.GVD_P_Menu_BT, 440, h.Col_UI_Cube_Buton_UnSelected, "Menu"}};
    for (const auto& button : buttons) {
        // Copied out so that the handler captures the pointer alone. The table row is gone after
        // this function, while the string literal it points to lasts as long as the program.
        const char* code = button.code;
        // Buttons 420 wide at -440, 0 and 440 leave gaps of 20 and cover 1300 of the dialog's
        // 1400.
        button.button = ui_button(b, button.name, dialog, {420, 110}, {0.5f, 0}, {button.x, 60}, [&h, code] { h.GVD_P_TabOn_Buttons(code); });
        ui_button_colour(button.button, button.colour);
        button.label = ui_button_label(button.button, 32);
    }
}

// Progress is shown three times, by the ring, the number and the bar, and each starts at zero
// here; code that reports progress has to update them together.
void build_loading_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.LOA_P_Main = ui_panel(b, "LOA_P_Main");
    // Used for the backdrop and again for the disc in the ring's middle, which looks like a hole
    // only as long as the two colours are equal.
    const Color veil = Color::rgb(0x101418);
    h.LOA_P_Main->add<Image>()->color = veil;  // covers the game and takes its taps
    // A ring that fills clockwise from the top, the percentage inside it, and a bar under it.
    Image* ring = ui_image(b, "Ring", h.LOA_P_Main, {300, 300}, h.Col_UI_C_Buton_Circle, {0.5f, 0.5f}, {0, 60});
    // The ring is made of stacked discs: a 300 wide base, the progress disc of the same size, and
    // the 244 wide hole, which leaves a band of 28. The hole must be added after the progress disc
    // in order to cover its middle.
    ring->sprite = b.disc;
    h.LOA_P_Map_Progress = ui_image(b, "LOA_P_Map_Progress", ring->node(), {300, 300}, h.Col_UI_S_Buton_Outline);
    h.LOA_P_Map_Progress->sprite = b.disc;
    h.LOA_P_Map_Progress->fill_kind = Image::FillKind::Radial;
    h.LOA_P_Map_Progress->fill_origin = 2;
    h.LOA_P_Map_Progress->set_fill_amount(0);
    Image* hole = ui_image(b, "Hole", ring->node(), {244, 244}, veil);
    hole->sprite = b.disc;
    // A child of the hole, so it is drawn above the disc that hides the ring's middle.
    h.LOA_P_Slider_Text = ui_label(b, "LOA_P_Slider_Text", hole->node());
    h.LOA_P_Slider_Text->font_size = kFontTitle;
    h.LOA_P_Slider_Text->text = "0%";
    Image* bar = ui_image(b, "Bar", h.LOA_P_Main, {900, 14}, h.Col_UI_C_Buton_Circle, {0.5f, 0.5f}, {0, -180});
    // Made at the bar's full size; progress changes the filled share of the image, not its width.
    h.LOA_P_Slider_Progress = ui_image(b, "LOA_P_Slider_Progress", bar->node(), {900, 14}, h.Col_UI_S_Buton_Outline);
    h.LOA_P_Slider_Progress->fill_kind = Image::FillKind::Horizontal;
    h.LOA_P_Slider_Progress->set_fill_amount(0);
}
