// The tutorial launch: a fixed new game (map 0, the built-in scenario of slot 4, country 161 the only
// player, the balance defaults) started into the scene of map 0 with "TutorialMode" "YES".
#include <cstddef>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using menu_widgets::show;
using menu_widgets::shown;

namespace {

constexpr int kTutorialMap = 0;
constexpr int kTutorialScenarioSlot = 4;
constexpr std::size_t kTutorialCountry = 161;
// The least pause after each step of the launch, seconds.
constexpr double kAfterDefaults = 0.1, kAfterMap = 0.5, kAfterScenario = 0.1, kAfterPlayers = 0.1;

}  // namespace

tabula::Task MenuHub::MB_Start_Tutorial_IE() {
    MainMenuScr& m = hub();
    // A scenario set-up runs behind the wait panel, and a set-up asked for while it shows is dropped:
    // each step goes on only once the set-up before it has ended, however long the frames are.
    auto setup_ended = [&m] { return !shown(m.WAI_P_Main); };

    // 1. The loading panel at 0, the launch flag and the balance defaults.
    show(m.LOA_P_Main, true);
    if (m.LOA_P_Slider_Progress != nullptr) m.LOA_P_Slider_Progress->set_fill_amount(0);
    if (m.LOA_P_Map_Progress != nullptr) m.LOA_P_Map_Progress->set_fill_amount(0);
    if (m.LOA_P_Slider_Text != nullptr) m.LOA_P_Slider_Text->text = "0%";
    if (m.prefs != nullptr) m.prefs->set_string("TutorialMode", "YES");
    m.NG_B_DoSet_Defaults();
    co_await tabula::Wait{kAfterDefaults};
    co_await tabula::Until{setup_ended};

    // 2. Map 0, which sets its first scenario up.
    m.NG_M_Map_Selected_Previous = m.NG_M_Map_Selected;
    m.NG_M_Map_Selected = kTutorialMap;
    m.NG_M_DoSet_Map();
    co_await tabula::Wait{kAfterMap};
    co_await tabula::Until{setup_ended};

    // 3. The tutorial's scenario.
    m.NG_M_Scenario_Selected_Previous = m.NG_M_Scenario_Selected;
    m.NG_M_Scenario_Selected = kTutorialScenarioSlot;
    m.NG_M_DoSet_Scenario();
    co_await tabula::Wait{kAfterScenario};
    co_await tabula::Until{setup_ended};

    // 4. Country 161 the only player.
    m.Ctrs_IsPlayer.fill(tabula::kNO);
    if (kTutorialCountry < m.Ctrs_IsPlayer.size()) m.Ctrs_IsPlayer[kTutorialCountry] = tabula::kYES;
    m.NG_P_Players_Amt = 1;
    co_await tabula::Wait{kAfterPlayers};
    co_await tabula::Until{setup_ended};

    // 5. The start. A game whose only player holds nothing could not be played: the launch is dropped.
    const bool holds = kTutorialCountry < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[kTutorialCountry] >= 1 &&
                       m.NG_M_Map_Selected == kTutorialMap && m.NG_M_Scenario_Selected == kTutorialScenarioSlot;
    if (!holds) {
        tabula::log_warning("Tutorial not started: country " + std::to_string(kTutorialCountry) +
                            " holds no region in scenario slot " + std::to_string(m.NG_M_Scenario_Selected) +
                            " of map " + std::to_string(m.NG_M_Map_Selected));
        if (m.prefs != nullptr) m.prefs->set_string("TutorialMode", "NO");
        show(m.LOA_P_Main, false);
        show(m.P_MainButtons, true);
        co_return;
    }
    m.NG_P_TabOn_Start();
}
