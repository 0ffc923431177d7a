// The confirmation dialog: every question key with the panel it hides, the buttons it shows and what
// its question appends; asking, opening, Yes and No.
#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "texts/text_codes.h"
#include "ui/map_hud/move_questions.h"

using hub_objects::show;

namespace {

// The panel a question hides while it is open.
enum class Opener { None, RegionPanelClosed, RegionPanel, AttackDialog, PausePanel, EndOfGame, SaveSlots, Corner };

// What follows the question.
enum class Appended {
    None,
    Amount,      // SUR_P_WhatID as a resource amount ("12 500")
    Count,       // SUR_P_WhatID as plain decimal text
    ArcadeNote,  // the arcade note, when the slot SUR_P_WhatID was saved on another map
};

// The buttons a question shows.
enum Buttons : unsigned {
    // Each bit's position is the index of its button in the buttons array of SUR_P_DoOpen: kYes is
    // bit 0 and entry 0, kVassaliseCancel bit 8 and entry 8. A flag moved or inserted here needs
    // the same change there, or questions show the wrong buttons.
    kYes = 1u << 0,
    kNo = 1u << 1,
    kAccept = 1u << 2,
    kCancel = 1u << 3,
    kAskMoveArmy = 1u << 4,
    kAskArmyPass = 1u << 5,
    kNegotiations = 1u << 6,
    kVassalise = 1u << 7,
    kVassaliseCancel = 1u << 8,
};
constexpr unsigned kYesNo = kYes | kNo;

// One row ties a key to its opener, its button mask and its optional suffix; rows that leave out
// the last member append nothing.
struct QuestionKey {
    std::string_view key;
    Opener opener;
    unsigned buttons;
    Appended appended = Appended::None;
};

// The question of each key is its entry of SUR_P_Asks_Texts_Ss, question_index(key).
constexpr std::array<QuestionKey, 49> kQuestionKeys{{
    {"CompleteTurn", Opener::RegionPanelClosed, kYesNo},
    {"CH_P_Upgrade_Region_Lvl", Opener::RegionPanel, kYesNo},
    {"CH_P_Upgrade_Barrack_Lvl", Opener::RegionPanel, kYesNo},
    {"CH_P_Upgrade_Garrison_Lvl", Opener::RegionPanel, kYesNo},
    {"CH_P_Upgrade_Wall_Lvl", Opener::RegionPanel, kYesNo},
    {"CH_P_Upgrade_Port_Lvl", Opener::RegionPanel, kYesNo},
    {"CH_P_Building_Destroy", Opener::RegionPanel, kYesNo},
    {"CH_P_Army_Hire", Opener::RegionPanel, kYesNo},
    {"CH_P_Army_Disband", Opener::RegionPanel, kYesNo},
    {"CH_P_Troop_Disband", Opener::RegionPanel, kYesNo},
    {"ReferToRegion", Opener::None, kAskArmyPass | kNegotiations | kCancel},
    {"ReferToArmy", Opener::None, kAskMoveArmy | kNegotiations | kCancel},
    {"ReferToShip", Opener::None, kAskMoveArmy | kNegotiations | kCancel},
    {"CH_P_Region_Vassalise", Opener::RegionPanel, kVassalise | kVassaliseCancel},
    {"ATK_P_Region_Vassalise", Opener::AttackDialog, kVassalise | kVassaliseCancel},
    {"PAU_P_Menu", Opener::PausePanel, kYesNo},
    {"GVD_P_Menu", Opener::EndOfGame, kYesNo},
    {"PAU_P_Exit", Opener::PausePanel, kYesNo},
    {"SAV_P_SaveTo_AutoSave_Slot", Opener::SaveSlots, kYesNo},
    {"SAV_P_SaveTo_Busy_Slot", Opener::SaveSlots, kYesNo},
    {"SAV_P_Load", Opener::SaveSlots, kYesNo, Appended::ArcadeNote},
    {"SAV_P_Delete", Opener::SaveSlots, kYesNo},
    {"TCK_Cancel_Research", Opener::Corner, kYesNo},
    {"CTR_P_MinusRecruits", Opener::Corner, kYesNo, Appended::Amount},
    {"CTR_P_Destroy_Buildings_Gold", Opener::Corner, kYesNo},
    {"CTR_P_Destroy_Buildings_Food", Opener::Corner, kYesNo},
    {"CTR_P_Destroy_Buildings_Recruits", Opener::Corner, kYesNo},
    {"CTR_P_Destroy_Buildings_All", Opener::Corner, kYesNo},
    {"CTR_P_Build_Buildings_Gold", Opener::Corner, kYesNo},
    {"CTR_P_Build_Buildings_Food", Opener::Corner, kYesNo},
    {"CTR_P_Build_Buildings_Recruits", Opener::Corner, kYesNo},
    {"CTR_P_Upgrade_Level_Of_Region", Opener::Corner, kYesNo},
    {"CTR_P_Upgrade_Level_Of_Garrison", Opener::Corner, kYesNo},
    {"CTR_P_Upgrade_Level_Of_Port", Opener::Corner, kYesNo},
    {"CTR_P_Upgrade_Level_Of_Wall", Opener::Corner, kYesNo},
    {"CTR_P_Armies_HireArmies", Opener::Corner, kYesNo},
    {"CTR_P_Armies_HireTroops", Opener::Corner, kYesNo},
    {"CTR_P_Terminate_Pass", Opener::Corner, kYesNo},
    {"CTR_P_Terminate_Trade", Opener::Corner, kYesNo, Appended::Count},
    {"CTR_P_Terminate_Alliance", Opener::Corner, kYesNo, Appended::Count},
    {"CTR_P_Declare_War", Opener::Corner, kYesNo},
    {"CTR_P_Offer_Peace", Opener::Corner, kYesNo, Appended::Count},
    {"EVL_P_Accept_All", Opener::None, kYesNo},
    {"EVL_P_Reject_All", Opener::None, kYesNo},
    {"EVL_P_Clean_Unimportant", Opener::None, kYesNo},
    {"EVL_P_Clean_All", Opener::None, kYesNo},
    {"CTR_P_Offer_Pact", Opener::Corner, kYesNo},
    {"CTR_P_Offer_Trade", Opener::Corner, kYesNo},
    {"CTR_P_Offer_Alliance", Opener::Corner, kYesNo},
}};

// Linear search by exact key. The result points into the constant table, so it stays valid for the
// whole run; null means that the key has no row.
const QuestionKey* question_key(std::string_view key) {
    for (const QuestionKey& q : kQuestionKeys)
        if (q.key == key) return &q;
    return nullptr;
}

// These three keys keep the title that move_questions::title leaves; every other key with a row
// gets the common title.
bool is_refer_to(std::string_view key) { return key == "ReferToRegion" || key == "ReferToArmy" || key == "ReferToShip"; }

// Shown in the hierarchy: the hire and build panels are parts of the region panel.
bool open(const tabula::Node* o) { return o && o->active_in_tree(); }

// Does nothing for a null node or for a node without a Button.
void set_interactable(tabula::Node* o, bool on) {
    if (tabula::Button* b = o ? o->get<tabula::Button>() : nullptr) b->interactable = on;
}

// Bounds-checked lookup: a negative or too large index gives null, which callers turn into an
// empty text.
const tabula::Str* entry(const std::vector<tabula::Str>& table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)] : nullptr;
}

// The HUD hidden under the dimmed background, as under every modal panel.
void dim(GamePlayScr& h) {
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
}

}  // namespace

// Key and id are stored before the switch is looked at, because both Yes and the dialog read them
// from the fields. kNO carries the action out at once without a dialog, kYES asks first, and any
// other value leaves only the two fields changed.
void MapHudHub::SUR_P_DoAsk(std::string_view _Key, int _ID, const tabula::Str& _ConfirmSwitch) {
    SUR_P_WhatIssue = tabula::Str(_Key);
    SUR_P_WhatID = _ID;
    if (_ConfirmSwitch == tabula::kNO) SUR_P_TabOn_Yes();
    else if (_ConfirmSwitch == tabula::kYES) SUR_P_DoOpen();
}

// The form for questions that no switch can silence: it opens the dialog whatever the player's
// settings are.
void MapHudHub::SUR_P_DoAsk(std::string_view _Key, int _ID) {
    SUR_P_WhatIssue = tabula::Str(_Key);
    SUR_P_WhatID = _ID;
    SUR_P_DoOpen();
}

// Works in three stages: the shared widgets are reset, the key's row is looked up and its opener
// hidden, then title, question and buttons are filled in. SUR_P_WhatIssue and SUR_P_WhatID must
// already be set.
void MapHudHub::SUR_P_DoOpen() {
    GamePlayScr& h = hub();
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_SUR_P_Opened) h.AUD_SUR_P_Opened->play();

    dim(h);
    show(SUR_P_Main, true);
    // One dialog serves all questions, so texts, circle and buttons of the last one are cleared
    // first.
    if (SUR_P_Main_Txt) SUR_P_Main_Txt->text.clear();
    if (SUR_P_Title_Name) SUR_P_Title_Name->text.clear();
    if (SUR_P_Title_Circle) show(SUR_P_Title_Circle->node(), false);
    // The order matters: the loop further down tests bit k of the row's mask for entry k.
    tabula::Node* const buttons[] = {SUR_P_Butt_Yes,          SUR_P_Butt_No,          SUR_P_Butt_Accept,
                                     SUR_P_Butt_Cancel,       SUR_P_Butt_AskMoveArmy, SUR_P_Butt_AskArmyPass,
                                     SUR_P_Butt_Negotiations, SUR_P_Butt_Vassalise,   SUR_P_Butt_Vassalise_Cancel};
    for (tabula::Node* b : buttons) show(b, false);
    // A button disabled for an earlier question would stay disabled, so both are enabled again
    // before button_states has its say.
    set_interactable(SUR_P_Butt_AskMoveArmy, true);
    set_interactable(SUR_P_Butt_Negotiations, true);
    // Comes after the clearing above, which would otherwise wipe the title and hide the circle
    // again.
    move_questions::title(h);

    // A view into SUR_P_WhatIssue, so that field must not change while this method still uses the
    // key.
    const std::string_view key = SUR_P_WhatIssue.view();
    const QuestionKey* q = question_key(key);
    if (!q) return;
    // Hides the panel the question came from. SUR_P_TabOn_No brings panels back by the key's
    // prefix rather than by this value, so a new row needs a matching branch there.
    switch (q->opener) {
        case Opener::None: break;
        case Opener::RegionPanelClosed: CH_P_OffAllPanels(); break;
        case Opener::RegionPanel: show(CH_P_Main, false); break;
        case Opener::AttackDialog: show(ATK_P_Main, false); break;
        case Opener::PausePanel: show(h.PAU_P_Main, false); break;
        case Opener::EndOfGame: show(h.GVD_P_Main, false); break;
        case Opener::SaveSlots: show(h.SAV_P_Main, false); break;
        case Opener::Corner: show(h.Panel_Corner, false); break;
    }

    // Without language texts the question has no wording, yet its buttons are still shown.
    const LanguageScr* texts = h._LanguageScr;
    if (texts && !is_refer_to(key) && SUR_P_Title_Name) SUR_P_Title_Name->text = texts->SUR_P_MainTitle_S.str();
    std::string question;
    if (texts)
        if (const tabula::Str* t = entry(texts->SUR_P_Asks_Texts_Ss, question_index(key))) question = t->str();
    switch (q->appended) {
        case Appended::None: break;
        case Appended::Amount: question += UI_Do_Set_ResourceAmount_With_Spaces_InUI(SUR_P_WhatID); break;
        // With id 3 the question simply ends in "3"; the wording has to leave room for the number
        // at its end.
        case Appended::Count: question += std::to_string(SUR_P_WhatID); break;
        case Appended::ArcadeNote: {
            // For slot 2 the preference read is "Save_Slot_GameMap_2". With no preferences the map
            // counts as 0, so the note then depends on whether the current map is 0.
            const int map = h.prefs ? h.prefs->get_int("Save_Slot_GameMap_" + std::to_string(SUR_P_WhatID)) : 0;
            if (texts && map != h.Game_MapID) question += texts->OTH_Txt_ArcadeModeWillBeTurnedOff_S.str();
            break;
        }
    }
    if (SUR_P_Main_Txt) SUR_P_Main_Txt->text = question;
    // For kYesNo the mask is 3: k = 0 and k = 1 find their bits set, and the seven other buttons
    // are hidden. The limit 9 has to match both the array and the flags.
    for (int k = 0; k < 9; ++k) show(buttons[k], (q->buttons & (1u << k)) != 0);

    // The vassalise button names the country that becomes the vassal.
    if (q->buttons & kVassalise) {
        if (SUR_P_Butt_Vassalise_Flag_Ico)
            if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, SUR_P_WhatID))
                SUR_P_Butt_Vassalise_Flag_Ico->sprite = flag->sprite;
        // The prefix depends on which panel asked, the attack dialog or the region panel. A
        // country id outside Ctrs_Names leaves the prefix alone on the button.
        if (SUR_P_Butt_Vassalise_Name_Txt && texts) {
            const tabula::Str& prefix = key == "ATK_P_Region_Vassalise" ? texts->ATK_P_VassaliseAs_S : texts->SUR_P_VassaliseAs_S;
            const tabula::Str* name = entry(h.Ctrs_Names, SUR_P_WhatID);
            SUR_P_Butt_Vassalise_Name_Txt->text = prefix.str() + (name ? name->str() : std::string());
        }
    }
    // Last on purpose: run before the loop over the mask, its changes to button visibility would
    // be overwritten.
    move_questions::button_states(h);
}

// Starts the confirmed action as a task, after ending a run that is still going, so that one
// handle is enough to follow the current run.
void MapHudHub::SUR_P_TabOn_Yes() {
    GamePlayScr& h = hub();
    // The run stopped here never hides the wait panel it showed: it goes with the run.
    if (SUR_P_TaskHandle.stop() && SUR_P_WaitPanel_IsShown) SUR_P_WaitPanel(false);
    // Cleared before the new run starts, so that the flag speaks only for a wait panel shown by
    // that run.
    SUR_P_WaitPanel_IsShown = false;
    if (h.tasks) SUR_P_TaskHandle = h.tasks->start(SUR_P_TabOn_Yes_ie());
}

// Panel and flag change together here. An action that showed WAI_P_Main directly would leave the
// flag false, and a later Yes could not take the panel down.
void MapHudHub::SUR_P_WaitPanel(bool _Shown) {
    show(hub().WAI_P_Main, _Shown);
    SUR_P_WaitPanel_IsShown = _Shown;
}

// First restores the plain HUD, then, by the key's prefix, shows the panel that asked and dims
// again. Keys that match no branch, such as "CompleteTurn" or those starting with "EVL_P", end
// with the HUD alone.
void MapHudHub::SUR_P_TabOn_No() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(SUR_P_Main, false);

    const std::string_view key = SUR_P_WhatIssue.view();
    // Five characters fit the three-letter panel names, as in "CTR_P" from "CTR_P_Declare_War";
    // the two-letter CH takes its second underscore along, giving "CH_P_". A shorter or empty key
    // is harmless, since substr from 0 just returns what there is.
    const std::string_view prefix = key.substr(0, 5);
    if (prefix == "ATK_P") {
        show(ATK_P_Main, true);
        dim(h);
    } else if (prefix == "CH_P_") {
        // Must precede the test below: open() looks at the whole branch of the tree, so the hire
        // and build panels count as closed while CH_P_Main is hidden. The region panel alone
        // leaves the HUD visible; with either of them open the background is dimmed again.
        show(CH_P_Main, true);
        if (open(CH_P_HireTroops) || open(CH_P_BuildBuildings)) dim(h);
    } else if (key == "TCK_Cancel_Research" || prefix == "CTR_P") {
        show(h.Panel_Corner, true);
        dim(h);
    } else if (prefix == "GVD_P") {
        show(h.GVD_P_Main, true);
        dim(h);
    } else if (prefix == "PAU_P") {
        show(h.PAU_P_Main, true);
        dim(h);
    } else if (prefix == "SAV_P") {
        show(h.SAV_P_Main, true);
        dim(h);
    }
}
