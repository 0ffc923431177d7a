// Builders of the menu's screens: the backdrop, the main buttons, the shadow background, the settings
// panel, the warning line, the loading panel and the wait panel.
#include <array>
#include <memory>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "platform/ui_build.h"
#include "platform/world.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

namespace {

constexpr float kMargin = 60;

void not_tappable(Node* o) {
    if (auto* image = o->get<Image>()) image->hit_target = false;
}

}  // namespace

void build_menu_backdrop(MenuSceneBuild& b) {
    Node* backdrop = tabula::ui_fill(b.scene, "Backdrop", b.canvas);
    // A wall of flags on the right, fading toward the buttons.
    const std::vector<tabula::WorldSprite*>& roster = b.menu.Ctrs_Flags_and_Colors;
    if (!roster.empty()) {
        constexpr int kColumns = 6, kRows = 11;
        constexpr Vec2 kFlag{126, 84}, kStep{142, 98};
        Node* wall = tabula::ui_box(b.scene, "Flags", backdrop, {kStep.x * kColumns, kStep.y * kRows}, {1, 0.5f}, {60, 0});
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) {
                const std::size_t country = static_cast<std::size_t>(row * kColumns + col) * 37 % roster.size();
                const float shift = row % 2 == 0 ? 0 : kStep.x / 2;
                const Vec2 at{kStep.x * static_cast<float>(col) + shift, -kStep.y * static_cast<float>(row) - 7};
                Image* flag = tabula::ui_image(b.scene, "Flag", wall, kFlag,
                                               Color{1, 1, 1, 0.08f + 0.045f * static_cast<float>(col)}, {0, 1}, at);
                flag->sprite = roster[country]->sprite;
                flag->hit_target = false;
            }
    }
    // The game's name, top left.
    Node* logo = tabula::ui_box(b.scene, "Logo", backdrop, {1000, 170}, {0, 1}, {150, -100});
    auto* name = logo->add<Text>();
    name->text = "TABULA";
    name->font_size = b.looks().font_logo;
    name->color = b.looks().title;
    name->alignment = TextAlign::Left;
    name->hit_target = false;
    auto* drop = logo->add<tabula::Shadow>();
    drop->color = b.looks().drop;
    drop->offset = {4, -4};
    not_tappable(tabula::ui_image(b.scene, "Rule", backdrop, {440, 8}, b.looks().accent, {0, 1}, {162, -282})->node());
}

void build_main_buttons(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    m.P_MainButtons = b.root("P_MainButtons");
    m.P_MainButtons->set_active(true);
    Node* parent = m.P_MainButtons;

    // The column of main buttons on the left.
    constexpr Vec2 kButton{620, 104};
    constexpr float kX = 160, kTop = 150, kStep = 126;
    const std::array<std::pair<const char*, std::function<void()>>, 5> column{{
        {"Load game", [&m] { m.MB_TabOn_LoadGame(); }},
        {"New game", [&m] { m.MB_TabOn_NewGame(); }},
        {"Tutorial", [&m] { m.MB_TabOn_Tutorial(); }},
        {"Settings", [&m] { m.MB_TabOn_Settings(); }},
        {"Quit", [&m] { m.MB_TabOn_Quit(); }},
    }};
    std::array<Node*, 5> buttons{};
    for (std::size_t i = 0; i < column.size(); ++i)
        buttons[i] = b.button(column[i].first, parent, kButton, {0, 0.5f}, {kX, kTop - kStep * static_cast<float>(i)},
                              column[i].second, i == 0);
    m.MB_NewGame_Button = buttons[1];

    // The advertising note and the answers to frequent questions, bottom right.
    constexpr Vec2 kSmall{400, 84};
    m.B_ADS_Note = b.button("B_ADS_Note", parent, kSmall, {1, 0}, {-kMargin, kMargin}, [&m] { m.MB_TabOn_ADsNote(); });
    m.B_ADS_Note->set_active(false);  // the menu start shows it
    Node* faq = b.button("FAQ", parent, kSmall, {1, 0}, {-kMargin - kSmall.x - 20, kMargin}, [&m] { m.MB_TabOn_FAQ(); });
    for (Node* o : {m.B_ADS_Note, faq}) tabula::button_label(o)->font_size = b.looks().font_small;
    m.T_MB_BTs = {tabula::button_label(buttons[0]), tabula::button_label(buttons[1]), tabula::button_label(buttons[2]),
                  tabula::button_label(buttons[3]), tabula::button_label(m.B_ADS_Note), tabula::button_label(buttons[4])};
    m.T_Development_Answers_BT = tabula::button_label(faq);

    // The link buttons -305 .. -301 in a row over them; a button whose link is empty is hidden.
    constexpr float kIcon = 96, kIconStep = 114;
    const std::array<const std::string*, 5> links{
        m.Game_Is_Rustore ? &m.Game_Is_Rustore_Link_Corvel : &m.MB_Link_Store, &m.MB_Link_Social, &m.MB_Link_Video,
        &m.MB_Link_Chat, &m.MB_Link_Messenger};
    m.MB_Social_Buttons.clear();
    for (int k = 0; k < 5; ++k) {
        const int code = -305 + k;
        Node* o = b.button("Link " + std::to_string(code), parent, {kIcon, kIcon}, {1, 0},
                           {-kMargin - kIconStep * static_cast<float>(4 - k), kMargin + kSmall.y + 24},
                           [&m, code] { m.MB_TabOn_Social(code); });
        Image* icon = tabula::ui_image(b.scene, "Icon", o, {kIcon - 36, kIcon - 36}, b.looks().text);
        icon->sprite = b.scene.sprites().add("Link icon " + std::to_string(code), link_icon_picture(code, 128));
        icon->hit_target = false;
        o->set_active(!links[static_cast<std::size_t>(k)]->empty());
        m.MB_Social_Buttons.push_back(o);
    }

    // The build's version, bottom left.
    m.Game_GameVersion_Txt =
        b.label_at("Game_GameVersion_Txt", parent, {600, 50}, {0, 0}, {kMargin, kMargin}, b.looks().font_small, TextAlign::Left);
    m.Game_GameVersion_Txt->color = b.looks().dim_text;
}

void build_shadow_background(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    m.P_ShadowBG = b.root("P_ShadowBG");
    m.P_ShadowBG->add<Image>()->color = b.looks().shadow;
    m.P_ShadowBG->add<tabula::Button>()->on_click.add([&m] { m.UI_TabOn_BGPanel(); });
}

void build_settings_panel(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    constexpr Vec2 kSize{1640, 940};
    Node* p = b.dialog("P_Settings", kSize, m.P_Settings, m.T_SP_Title_Settings_T);
    const float inner = kSize.x - 6;
    const MenuLooks& looks = b.looks();

    auto heading = [&](const char* name, float x, float y) {
        Text* t = b.label_at(name, p, {700, 56}, {0, 1}, {x, y}, looks.font_body, TextAlign::Left);
        t->color = looks.dim_text;
        return t;
    };

    // The seven language buttons in one row, each labelled in its own language; the mark under the
    // button of the language in force.
    m.T_SP_Title_Language_T = heading("Language title", 60, -136);
    constexpr Vec2 kLanguage{208, 76};
    const float first = (inner - (7 * kLanguage.x + 6 * 16)) / 2;
    m.SP_Language_Marks.clear();
    for (int i = 0; i < 7; ++i) {
        Node* o = b.button("Language " + std::to_string(i), p, kLanguage, {0, 1}, {first + 224 * static_cast<float>(i), -196},
                           [&m, i] { m.SP_TabOn_ButtonSwitch_Language(i); });
        Text* name = tabula::button_label(o);
        name->text = b.values.language_names[static_cast<std::size_t>(i)];
        name->font_size = looks.font_small;
        Node* mark = tabula::ui_image(b.scene, "Mark", o, {kLanguage.x - 40, 8}, looks.accent, {0.5f, 0}, {0, 10})->node();
        not_tappable(mark);
        mark->set_active(false);
        m.SP_Language_Marks.push_back(mark);
    }

    // The six confirmation switches on the left; sounds, music, autosave and the close-up slider on the
    // right.
    constexpr Vec2 kSwitch{700, 72};
    const float kLeft = 60, kRight = inner - 60 - kSwitch.x, kRow = 84;
    // A column of n switches from `top` down, their marks and labels into the menu's lists.
    auto switches = [&](const char* name, int n, float x, float top, const std::function<void(int)>& press,
                        std::vector<Node*>& marks, std::vector<Text*>& labels) {
        marks.assign(static_cast<std::size_t>(n), nullptr);
        labels.clear();
        for (int i = 0; i < n; ++i) {
            Node* o = b.toggle(name + std::to_string(i), p, kSwitch, {0, 1}, {x, top - kRow * static_cast<float>(i)},
                               [press, i] { press(i); }, marks[static_cast<std::size_t>(i)]);
            labels.push_back(tabula::button_label(o));
        }
    };
    m.T_SP_Title_Confirms_T = heading("Confirms title", kLeft, -310);
    switches("Confirm ", 6, kLeft, -372, [&m](int i) { m.SP_TabOn_ButtonSwitch_Confirms(i); }, m.SP_Confirms_Marks,
             m.T_SP_Confirms_BTs);
    m.T_SP_Title_SFX_T = heading("Sounds title", kRight, -310);
    switches("Sound ", 2, kRight, -372, [&m](int i) { m.SP_TabOn_ButtonSwitch_SFX(i); }, m.SP_SFX_Marks, m.T_SP_SFX_BTs);
    m.T_SP_Title_Other_T = heading("Other title", kRight, -560);
    switches("Other ", 2, kRight, -622, [&m](int i) { m.SP_TabOn_ButtonSwitch_Other(i); }, m.SP_Other_Marks, m.T_SP_Other_BTs);
    Node* accept = b.button("Accept", p, {420, 92}, {1, 0}, {-60, 56}, [&m] { m.SP_TabOn_Accept(); }, true);
    m.T_SP_Accept_BT = tabula::button_label(accept);
}

void build_warning_line(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    // The line lies at the top of the screen on a dark band that is shown while it holds a warning and
    // grows with its lines.
    Image* band = tabula::ui_image(b.scene, "Warnings", b.canvas, {1240, 72}, Color{0.03f, 0.04f, 0.06f, 0.92f}, {0.5f, 1},
                                   {0, -20});
    band->hit_target = false;
    band->node()->set_active(false);
    Node* inside = tabula::ui_fill(b.scene, "Inside", band->node());
    inside->get<tabula::Layout>()->size = {-48, -20};
    Text* line = b.label("M_UI_WRM_Text", inside, b.looks().font_body, TextAlign::Top);
    line->color = b.looks().warning;
    m.M_UI_WRM_Text = line;
    tabula::Layout* band_rect = band->node()->get<tabula::Layout>();
    b.scene.on_update([band, band_rect, line](float) {
        const bool any = !line->text.empty();
        band->node()->set_active(any);
        if (!any || band_rect == nullptr) return;
        int lines = 0;
        for (char c : line->text) lines += c == '\n' ? 1 : 0;
        if (line->text.back() != '\n') ++lines;
        band_rect->size.y = 24 + 42 * static_cast<float>(lines);
    });
}

void build_loading_panel(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    m.LOA_P_Main = b.root("LOA_P_Main");
    m.LOA_P_Main->add<Image>()->color = b.looks().loading;  // covers the menu and takes its taps
    const MenuLooks& looks = b.looks();
    Text* name = b.label_at("Name", m.LOA_P_Main, {1000, 170}, {0.5f, 1}, {0, -110}, looks.font_logo);
    name->text = "TABULA";
    name->color = looks.title;
    // A ring that fills clockwise from the top, the percent inside it, and a bar under it.
    Image* ring = tabula::ui_image(b.scene, "Ring", m.LOA_P_Main, {300, 300}, looks.button, {0.5f, 0.5f}, {0, 60});
    ring->sprite = b.disc;
    m.LOA_P_Map_Progress = tabula::ui_image(b.scene, "LOA_P_Map_Progress", ring->node(), {300, 300}, looks.accent);
    m.LOA_P_Map_Progress->sprite = b.disc;
    m.LOA_P_Map_Progress->fill_kind = Image::FillKind::Radial;
    m.LOA_P_Map_Progress->fill_origin = 2;
    m.LOA_P_Map_Progress->set_fill_amount(0);
    Image* hole = tabula::ui_image(b.scene, "Hole", ring->node(), {244, 244}, looks.loading);
    hole->sprite = b.disc;
    m.LOA_P_Slider_Text = b.label("LOA_P_Slider_Text", hole->node(), looks.font_title);
    m.LOA_P_Slider_Text->text = "0%";
    Image* bar = tabula::ui_image(b.scene, "Bar", m.LOA_P_Main, {900, 14}, looks.button, {0.5f, 0.5f}, {0, -180});
    m.LOA_P_Slider_Progress = tabula::ui_image(b.scene, "LOA_P_Slider_Progress", bar->node(), {900, 14}, looks.accent);
    m.LOA_P_Slider_Progress->fill_kind = Image::FillKind::Horizontal;
    m.LOA_P_Slider_Progress->set_fill_amount(0);
}

void build_wait_panel(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    m.WAI_P_Main = b.root("WAI_P_Main");
    Image* veil = m.WAI_P_Main->add<Image>();  // takes every tap while it is shown
    m.WAI_P_Text = b.label("WAI_P_Text", m.WAI_P_Main, b.looks().font_title);
    // A tab or a scenario is set up within a frame or two: the panel darkens the menu only when it
    // stays longer, so that switching tabs does not flicker.
    constexpr float kDelay = 0.25f;
    Node* panel = m.WAI_P_Main;
    Text* text = m.WAI_P_Text;
    auto shown_for = std::make_shared<float>(0);
    b.scene.on_update([panel, veil, text, shown_for](float dt) {
        *shown_for = panel->active() ? *shown_for + dt : 0;
        const bool dark = *shown_for >= kDelay;
        veil->color = tabula::Color{0, 0, 0, dark ? 0.6f : 0};
        text->enabled = dark;
    });
}
