// Builder of the new-game panel's Player tab, around the centre panel it shares with the Map tab: the
// chosen countries on the left; above the centre panel what the tab is for, Start and the spectator
// start; on the right the countries that can be chosen, with their search.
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

// Both lists show their rows of 32 units this many times larger.
constexpr float kListScale = 1.6f;
constexpr int kPlayerSearch = 2;  // the Player list's entry among the search header texts
constexpr float kTitleH = 56;
constexpr float kButtonH = 66, kButtonGap = 12;

}  // namespace

void build_player_tab(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    Node* tab = m.NG_P_Main;

    // The chosen countries (column A).
    m.T_NG_P_Title_Selected_T = column_title(b, tab, "Chosen title", kColumnAX, kColumnA);
    country_list_box(b, "Chosen list", CountryList::PlayersAdded, tab, {kColumnA, kContentH - kTitleH}, {kColumnAX, kContentTop - kTitleH},
                     kListScale, kNoSearch);

    // What the tab is for, and the two starts, over the centre panel (column B).
    constexpr float kSpectatorY = kCentreTop + 14 + kButtonH;
    constexpr float kStartY = kSpectatorY + kButtonH + kButtonGap;
    Text* about = b.label_at("About", tab, {kColumnB, kContentTop - kStartY - 24}, {0, 1}, {kColumnBX, kContentTop},
                             b.looks().font_small, TextAlign::TopLeft);
    about->color = b.looks().dim_text;
    m.T_NG_P_Title_Center_T = about;
    Node* start = b.button("Start", tab, {kColumnB, kButtonH}, {0, 1}, {kColumnBX, kStartY}, [&m] { m.NG_P_TabOn_Start(); }, true);
    Node* spectator = b.button("Spectator", tab, {kColumnB, kButtonH}, {0, 1}, {kColumnBX, kSpectatorY},
                               [&m] { m.NG_P_TabOn_StartAsSpectator(); });
    for (Node* o : {start, spectator}) {
        tabula::button_label(o)->font_size = b.looks().font_small;
        dim_when_locked(b, o);
    }
    m.T_NG_P_Start_BT = tabula::button_label(start);
    m.T_NG_P_PlayeAsSpectator_BT = tabula::button_label(spectator);
    m.NG_P_Start_B = start->get<tabula::Button>();
    m.NG_P_PlayAsObserver_B = spectator->get<tabula::Button>();

    // The countries that can be chosen, with the search (column C).
    m.T_NG_P_Title_Countries_T = column_title(b, tab, "Countries title", kColumnCX, kColumnC);
    constexpr float kListTop = kContentTop - kTitleH - 62 - 16;
    const CountryListBox list = country_list_box(b, "Countries list", CountryList::Players, tab, {kColumnC, kInnerH + kListTop - kContentBottom},
                                                 {kColumnCX, kListTop}, kListScale, kPlayerSearch);
    m.NG_P_Country_Search_Results_BG = list.results_header;
    m.NG_P_Country_Search_NothingFound_BG = list.nothing_header;
    m.NG_P_Country_Search_Other_BG = list.other_header;
    const CountrySearchControls search =
        country_search_controls(b, tab, kColumnC, {kColumnCX, kContentTop - kTitleH}, list.scroll, [&m] { m.NG_P_Search_butt_Find(); },
                                [&m] { m.NG_P_Search_butt_Cancel(); });
    m.NG_P_Search_InpitField = search.field;
    m.NG_P_Search_Search_Butt = search.find;
    m.NG_P_Search_Cancel_Butt = search.cancel;

    // The rows are copied from their templates when the menu starts; then they take their taps: a row
    // of the right list chooses its country, a chosen row's remove button takes it back.
    m.after_world_data.add([&m] {
        for (std::size_t c = 0; c < m.NG_P_List_CB_BGs.size() && c < m.NG_P_List_CB_Outlines.size(); ++c) {
            tabula::Image* row = m.NG_P_List_CB_BGs[c];
            tabula::Outline* outline = m.NG_P_List_CB_Outlines[c];
            if (row == nullptr || outline == nullptr) continue;
            if (auto* button = row->node()->get<tabula::Button>())
                tabula::on_slot_tap(*button, *outline, [&m] { m.NG_P_TabOn_List_CB(); });
        }
        for (tabula::Outline* outline : m.NG_P_Added_List_CB_Delete_Outlines) {
            if (outline == nullptr) continue;
            if (auto* button = outline->node()->get<tabula::Button>())
                tabula::on_slot_tap(*button, *outline, [&m] { m.NG_P_TabOn_Added_List_CB(); });
        }
    });
}
