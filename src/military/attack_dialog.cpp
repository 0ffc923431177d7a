// The attack dialog's buttons: the battle itself, closing the dialog, and the vassal offer after a
// conquest. The dialog's opening and its preview belong to the region panel.
#include "military/places.h"
#include "platform/ui.h"

using tabula::Str;

namespace {

using hub_objects::show;
using hub_objects::shown;

void close_dialog(GamePlayScr& h) {
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(h.ATK_P_Main, false);
}

}  // namespace

void MilitaryHub::ATK_P_TabOn_Attack() {
    GamePlayScr& h = hub();
    h.CH_P_OffAllPanels();
    if (shown(h.TRN_P_Main)) return;
    // From the unit selected before to the place selected now.
    Battle_Do_Start_Battle(h.WhatWasSelected_ID_Previous, h.WhatWasSelected_ID, kinds::place_of(h.WhatWasSelectedLast_Previous),
                           kinds::place_of(h.WhatWasSelectedLast));
}

void MilitaryHub::ATK_P_TabOn_Accept() { close_dialog(hub()); }
void MilitaryHub::ATK_P_TabOn_Conquer() { close_dialog(hub()); }

void MilitaryHub::ATK_P_TabOn_Cancel() {
    GamePlayScr& h = hub();
    h.WhatWasSelectedLast = h.WhatWasSelectedLast_Previous;
    h.WhatWasSelected_ID = h.WhatWasSelected_ID_Previous;
    close_dialog(h);
}

void MilitaryHub::ATK_P_TabOn_Vassalise() {
    GamePlayScr& h = hub();
    auto shown_image = [](const tabula::Image* i) { return i && shown(i->node()); };
    if (shown_image(h.ATK_P_Button_Vassalise_Butt_Flag_circle)) {
        h.SUR_P_WhatID = h.ATK_P_Button_Vassalise_Butt_CountryID;
        h.SUR_P_WhatIssue = "ATK_P_Region_Vassalise";
        h.SUR_P_DoOpen();
    } else if (shown_image(h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico)) {
        h.VSL_P_WhatPanelWasActiveBefore = "ATK_P";
        h.VSL_P_DoOpen(h.ATK_P_AttackedRegion);
    }
}
