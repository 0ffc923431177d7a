/*
 * Opens and closes the your-turn card, works out how two countries stand to each other, and
 * maintains the alive flags, border records and news list. Apart from the card's own fields, the
 * state lives on the hub, which each method fetches through hub(). The card takes its country from
 * YTR_P_CountryID, so that field must be set before opening and kept until Start is pressed. Alive
 * flags and neighbours both depend on Ctr_Regions_Amt, so region counts must be current before
 * either is refreshed.
 */
#include "turn/turn_hub.h"

#include <algorithm>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/reg_scr.h"

namespace {

// A null widget is skipped here and in set_text, so a partly built card still shows the rest.
void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}
void set_text(tabula::Text* t, std::string text) {
    if (t) t->text = std::move(text);
}

// An id outside the list, such as -1, gives null just like an empty slot, so callers need one test
// for both.
template <class T>
const T* at(const std::vector<T*>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

void TurnHub::YTR_P_DoOpen() {
    GamePlayScr& h = hub();
    const int c = YTR_P_CountryID;
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(YTR_P_Main, true);

    const std::string name = c >= 0 && static_cast<std::size_t>(c) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(c)].str() : "";
    if (h.MyData) set_text(YTR_P_CurrentingTurn_Txt, std::to_string(h.MyData->Game_Turn_Currenting));
    set_text(YTR_P_Name_Txt, name);
    if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, c); flag && YTR_P_Flag_Ico) YTR_P_Flag_Ico->sprite = flag->sprite;
    // Without a country record both labels keep the text of the previous card.
    if (const CountryScr* country = at(h.Ctrs_Scrs, c); country && country->MyData) {
        set_text(YTR_P_Regs_Txt, std::to_string(country->MyData->Ctr_Regions_Amt));
        set_text(YTR_P_Armies_Txt, std::to_string(country->MyData->Ctr_Armies_Amt));
    }
    const std::string description = h._LanguageScr ? h._LanguageScr->YTR_P_Description_S.str() : "";
    // Joined with no separator, so any space before the name has to come from the description
    // text.
    set_text(YTR_P_Main_Txt, description + name);

    if (h.Tutorial_IsOn && h.Tutorial_Scr && h.Tutorial_Scr->_Txt_Currenting > 50) show(h.Tutorial_Scr->_HintButt_YTR_P_Start, true);
}

void TurnHub::YTR_P_TabOn_Start() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(YTR_P_Main, false);
    h.M_UI_Do_SetPlayerPanel();
    h.EVL_P_Do_SetPlayerEvents(YTR_P_CountryID);
    h.Regs_Do_Paint_FlagCircles(YTR_P_CountryID);
    h.UI_Do_Refresh_NWS_CRN_Button();
}

tabula::Str TurnHub::Ctrs_Do_Detect_Diplomaic_Statuse_Between(int _Country_A, int _Country_P) const {
    static const tabula::Str me{"me"}, owner{"owner"}, vassal{"vassal"}, alliance{"alliance"}, trade{"trade"},
        war{"war"}, neutral{"neutral"};
    const GamePlayScr& h = hub();
    if (_Country_A == _Country_P) return me;
    const CountryScr* a = at(h.Ctrs_Scrs, _Country_A);
    const CountryScr* p = at(h.Ctrs_Scrs, _Country_P);
    const DataClass_Ctr* ra = a ? a->MyData.get() : nullptr;
    const DataClass_Ctr* rp = p ? p->MyData.get() : nullptr;
    // Vassalage is looked up in both records: if country 3 has Ctr_IsVassalOf 5, asking (3, 5)
    // gives "owner" and (5, 3) gives "vassal". Either outranks the flags below, even war.
    if (ra && _Country_P == ra->Ctr_IsVassalOf) return owner;
    if (rp && _Country_A == rp->Ctr_IsVassalOf) return vassal;
    if (ra && _Country_P >= 0) {
        const auto j = static_cast<std::size_t>(_Country_P);
        // A flag list too short to hold _Country_P counts as not set.
        auto yes = [j](const tabula::StrArray& flags) { return j < flags.size() && flags[j] == tabula::kYES; };
        if (yes(ra->Octrs_Alliance)) return alliance;
        if (yes(ra->Octrs_Trade)) return trade;
        if (yes(ra->Octrs_War)) return war;
    }
    return neutral;
}

void TurnHub::Ctrs_Do_Check_AliveStatus_And_Annul() {
    GamePlayScr& h = hub();
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size() && i < h.Ctrs_IsAlive.size(); ++i) {
        CountryScr* c = hub_objects::country(h, static_cast<int>(i));
        if (!c || h.Ctrs_IsAlive[i] != tabula::kYES || c->MyData->Ctr_Regions_Amt > 0) continue;
        c->Country_Do_Annul_Diplomacy();
        // The "NO" makes later calls skip this country, so its diplomacy is not annulled again.
        h.Ctrs_IsAlive[i] = tabula::kNO;
    }
}

void TurnHub::Ctrs_Do_Refresh_Neighbors() {
    GamePlayScr& h = hub();
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size(); ++i) {
        CountryScr* c = hub_objects::country(h, static_cast<int>(i));
        // A country without regions is not reset and keeps its old counts.
        if (!c || c->MyData->Ctr_Regions_Amt <= 0) continue;
        c->Ctr_LandNeighbors_Amt = 0;
        c->Ctr_LandNeighbors_Enemies_Amt = 0;
        c->Country_Do_Annul_Neighbors();
    }
    // Needs the loop above finished for every country: a reset made afterwards would wipe marks
    // that regions had already set.
    for (RegScr* r : h.Regs_Scrs)
        if (r) r->Reg_Do_RefreshNeighbors();
}

void TurnHub::NWS_P_Do_Add_NewNews(tabula::Str _NewIssue, int _Ctr_A, int _Ctr_P) {
    GamePlayScr& h = hub();
    if (!h.MyData) return;
    DataClass_Game& g = *h.MyData;
    // The shortest of the five lists sets the length, keeping every index below valid.
    const std::size_t n = std::min({h.NWS_P_Slots_Center_Icons.size(), g.NWS_P_Issues.size(), g.NWS_P_Country_A.size(),
                                    g.NWS_P_Country_P.size(), g.NWS_P_HappnedTurn.size()});
    if (n == 0) return;
    // Every item one slot down, the last one lost; the new one on top.
    for (std::size_t i = n - 1; i > 0; --i) {
        // Runs from the end because an ascending copy would spread slot 0 over the whole list.
        // With n = 3, slot 2 takes slot 1, slot 1 takes slot 0, then slot 0 is overwritten.
        g.NWS_P_Issues[i] = g.NWS_P_Issues[i - 1];
        g.NWS_P_Country_A[i] = g.NWS_P_Country_A[i - 1];
        g.NWS_P_Country_P[i] = g.NWS_P_Country_P[i - 1];
        g.NWS_P_HappnedTurn[i] = g.NWS_P_HappnedTurn[i - 1];
    }
    g.NWS_P_Issues[0] = _NewIssue;
    g.NWS_P_Country_A[0] = _Ctr_A;
    g.NWS_P_Country_P[0] = _Ctr_P;
    g.NWS_P_HappnedTurn[0] = g.Game_Turn_Currenting;
    // Stops at n: with three slots filled, a fourth item leaves the amount at 3.
    g.NWS_P_Issues_Amount = std::min(g.NWS_P_Issues_Amount + 1, static_cast<int>(n));
}
