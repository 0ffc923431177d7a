// Builders of the version check's buttons with the news button, and of the news panel.
#include <algorithm>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "platform/ui_build.h"
#include "platform/utf8.h"

using tabula::Image;
using tabula::Layout;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

namespace {

// The news notes: cards in a column, each a text with its link button under it at the right.
constexpr Vec2 kView{1380, 660};
constexpr float kCardWidth = kView.x - 80;
constexpr float kCardPadding = 26;
constexpr Vec2 kLinkButton{300, 78};
constexpr float kLinkGap = 16;

// The height a wrapped text needs, estimated from its characters without its colour tags. The
// estimate takes the glyphs wider and the lines taller than the game's font draws them, so a note
// never runs over the card below; a card is at most a little roomier than its text.
float text_height(const std::string& text, float width, int font_size) {
    const float size = static_cast<float>(font_size);
    const int per_line = std::max(1, static_cast<int>(width / (size * 0.6f)));
    const std::string plain = tabula::plain_text(text);
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(plain.find('\n', start), plain.size());
        const int characters = tabula::utf8_length(std::string_view(plain).substr(start, end - start));
        lines += std::max(1, (characters + per_line - 1) / per_line);
        if (end >= plain.size()) break;
        start = end + 1;
    }
    return static_cast<float>(lines) * size * 1.22f;
}

}  // namespace

void build_version_buttons(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    Node* parent = m.P_MainButtons;
    // Over the row of link icons at the bottom right: the news on the left, the version check's state
    // on the right (one of its four buttons at a time, all hidden until the check starts).
    constexpr Vec2 kSize{400, 84};
    constexpr float kMargin = 60, kY = 60 + 84 + 24 + 96 + 24;
    Node* news = b.button("Dev news", parent, kSize, {1, 0}, {-kMargin - kSize.x - 20, kY}, [&m] { m.MB_TabOn_DevNews(); });
    m.T_Development_News_BT = tabula::button_label(news);

    auto state = [&](const char* name, std::function<void()> on_click, bool primary) {
        Node* o = b.button(name, parent, kSize, {1, 0}, {-kMargin, kY}, std::move(on_click), primary);
        o->set_active(false);
        return o;
    };
    m.Game_GameVersion_CheckingForUpdate_Butt = state("Checking for update", nullptr, false);
    if (auto* button = m.Game_GameVersion_CheckingForUpdate_Butt->get<tabula::Button>()) button->interactable = false;
    m.Game_GameVersion_TryAgain_Butt = state("Version try again", [&m] { m.MB_TabOn_TryAgain(); }, false);
    m.Game_GameVersion_LastUpdfateInstalled_Butt =
        state("Last update installed", [&m] { m.MB_TabOn_LastUpdateIsInstalled(); }, false);
    m.Game_GameVersion_NewVersionIsAvailable_Butt = state("New version", [&m] { m.MB_TabOn_NewUpgradeAvaiLable(); }, true);
    m.T_UpgradeChecking_BT = tabula::button_label(m.Game_GameVersion_CheckingForUpdate_Butt);
    if (Text* t = m.T_UpgradeChecking_BT) t->color = looks.dim_text;
    m.T_UpgradeTryAgain_BT = tabula::button_label(m.Game_GameVersion_TryAgain_Butt);
    m.T_UpgradeLastInstalled_BT = tabula::button_label(m.Game_GameVersion_LastUpdfateInstalled_Butt);
    m.T_UpgradeAvailable_BT = tabula::button_label(m.Game_GameVersion_NewVersionIsAvailable_Butt);
    for (Text* t : {m.T_Development_News_BT, m.T_UpgradeChecking_BT, m.T_UpgradeTryAgain_BT, m.T_UpgradeLastInstalled_BT,
                    m.T_UpgradeAvailable_BT})
        if (t != nullptr) t->font_size = looks.font_small;
}

void build_news_panel(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    Node* p = b.dialog("DNS_P_Main", {1500, 940}, m.DNS_P_Main, m.T_DNS_P_MainTitle_T);

    // The notes scroll in a clipped view.
    Image* view = tabula::ui_image(b.scene, "DNS_P_ScrollView_Main_P", p, kView, looks.box.with_alpha(0.55f), {0.5f, 1},
                                   {0, -124});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    scroll->wheel_step = 60;
    m.DNS_P_ScrollView_Main_P = view->node();
    m.DNS_P_ScrollView_Main_P->set_active(false);
    Node* content = b.scene.create("DNS_P_Content_Tr", view->node());
    m.DNS_P_Content_Tr = content->add<Layout>();
    m.DNS_P_Content_Tr->set_anchor({0.5f, 1}, {0.5f, 1});
    m.DNS_P_Content_Tr->size = {kView.x, 0.1f};
    scroll->content = m.DNS_P_Content_Tr;
    auto* column = content->add<tabula::LayoutGroup>();
    column->kind = tabula::LayoutGroup::Kind::Vertical;
    column->align = tabula::LayoutGroup::Align::Center;
    column->padding = {0, 0, 30, 30};
    column->spacing = 24;

    // A note: its card, the card's and the text's boxes, the text and its link button.
    struct Note {
        Node* card;
        Layout* card_box;
        Text* text;
        Layout* text_box;
        Node* link;
    };
    std::vector<Note> notes;
    m.DNS_P_Notes_Txts.clear();
    m.DNS_P_Buttons_GOBs.clear();
    m.T_DNS_P_Button_BTs.clear();
    for (int k = 0; k < kNewsNotes; ++k) {
        Image* card = tabula::ui_image(b.scene, "Note " + std::to_string(k + 1), content, {kCardWidth, 100},
                                       looks.button.with_alpha(0.45f));
        card->hit_target = false;
        Text* text = b.label_at("DNS_P_Notes_Txt", card->node(), {kCardWidth - 2 * kCardPadding, 40}, {0.5f, 1},
                                {0, -kCardPadding}, looks.font_body, TextAlign::TopLeft);
        Node* link = b.button("DNS_P_Button", card->node(), kLinkButton, {1, 0}, {-kCardPadding, kCardPadding},
                              [&m, k] { m.DNS_P_TabOn_Butons(k); }, true);
        link->set_active(false);
        if (Text* t = tabula::button_label(link)) t->font_size = looks.font_small;
        Layout* card_box = card->node()->get<Layout>();
        Layout* text_box = text->node()->get<Layout>();
        if (card_box != nullptr && text_box != nullptr) notes.push_back({card->node(), card_box, text, text_box, link});
        m.DNS_P_Notes_Txts.push_back(text);
        m.DNS_P_Buttons_GOBs.push_back(link);
        m.T_DNS_P_Button_BTs.push_back(tabula::button_label(link));
    }

    // Each frame the panel is open: every card as high as its text and button (a card with neither is
    // left out), and the content as high as the column.
    Layout* content_box = m.DNS_P_Content_Tr;
    Node* panel = m.DNS_P_Main;
    b.scene.on_update([panel, content_box, notes, column](float) {
        if (!panel->active()) return;
        float height = column->padding.top + column->padding.bottom;
        int shown = 0;
        for (const Note& n : notes) {
            const bool has_link = n.link->active();
            const bool has_text = !n.text->text.empty();
            n.card->set_active(has_text || has_link);
            if (!has_text && !has_link) continue;
            n.text_box->size.y = has_text ? text_height(n.text->text, n.text_box->size.x, n.text->font_size) : 0;
            n.card_box->size.y = 2 * kCardPadding + n.text_box->size.y + (has_link ? kLinkGap + kLinkButton.y : 0);
            height += n.card_box->size.y;
            ++shown;
        }
        if (shown > 1) height += column->spacing * static_cast<float>(shown - 1);
        content_box->size.y = height;
    });

    // In place of the notes while they are not loaded: why, and the button to try again, or the
    // connection under way.
    Node* not_loaded = tabula::ui_box(b.scene, "DNS_P_NotLoaded_Main_P", p, kView, {0.5f, 1}, {0, -124});
    m.DNS_P_NotLoaded_Main_P = not_loaded;
    not_loaded->set_active(false);
    m.T_DNS_P_NotLoaded_Description_T =
        b.label_at("Description", not_loaded, {kView.x - 160, 380}, {0.5f, 1}, {0, -60}, looks.font_body);
    m.DNS_P_NotLoaded_TryAgain_Butt =
        b.button("DNS_P_NotLoaded_TryAgain_Butt", not_loaded, {520, 96}, {0.5f, 0}, {0, 70}, [&m] { m.DNS_P_TabOn_Butons(-2); });
    m.DNS_P_NotLoaded_Connection_Butt =
        b.button("DNS_P_NotLoaded_Connection_Butt", not_loaded, {520, 96}, {0.5f, 0}, {0, 70}, nullptr);
    if (auto* button = m.DNS_P_NotLoaded_Connection_Butt->get<tabula::Button>()) button->interactable = false;
    m.T_DNS_P_NotLoaded_TryAgain_BT = tabula::button_label(m.DNS_P_NotLoaded_TryAgain_Butt);
    m.T_DNS_P_NotLoaded_Connecting_BT = tabula::button_label(m.DNS_P_NotLoaded_Connection_Butt);
    if (Text* t = m.T_DNS_P_NotLoaded_Connecting_BT) t->color = looks.dim_text;
    for (Node* o : {m.DNS_P_NotLoaded_TryAgain_Butt, m.DNS_P_NotLoaded_Connection_Butt}) o->set_active(false);

    m.T_DNS_P_Accept_BT = b.closing_button(p, [&m] { m.DNS_P_TabOn_Butons(-1); });
}
