// The menu start.
#include "menu/main_menu_scr.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "menu/menu_widgets.h"

using menu_widgets::show;

namespace {

constexpr int kFrameRate = 120;

}  // namespace

void MenuShell::Start() {
    MainMenuScr& m = hub();
    // The frame rate and the save folder.
    if (m.app != nullptr) {
        m.app->set_target_frame_rate(kFrameRate);
        m.Data_SaveLoadPath = m.app->persistent_data_path() + "/saves/";
    }
    show(B_ADS_Note, true);
    // The built-in world data (with the rows of the country lists, which then take their taps), and the
    // tutorial's launch flag reset.
    m.ManualStart();
    m.after_world_data.invoke();
    if (m.prefs != nullptr) m.prefs->set_string("TutorialMode", "NO");
    if (Game_GameVersion_Txt != nullptr) Game_GameVersion_Txt->text = m.Game_GameVersion.str();

    // The language, then the stored settings (an absent one completed by its switch).
    SP_DoRead_Stored();

    // The balance defaults.
    m.NG_B_DoSet_Defaults();

    // The first map, the version check, the first background colour.
    m.NG_M_Map_Selected = 0;
    m.NG_M_DoSet_Map();
    m.DoWarmAboutUnactualVersion();
    UI_Change_BG();
}
