// The corner panel's shared opening, and the news tab.
#include <algorithm>
#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/panels/panels_hub.h"

using hub_objects::at;
using hub_objects::show;
using tabula::Str;

namespace {

constexpr float kNewsRow = 32;    // one news item
constexpr float kNewsSpare = 3;   // below the last one
// Kept just above zero while the items are being filled in.
constexpr float kNewsClosed = 0.1f;  // the list's height while the tab opens

// How a kind of news item shows: the offer kind icon it borrows, its colour and its text.
struct NewsKind {
    const char* kind;
    int icon;  // entry of DIO_P_OffersButts_Ico
    // A member pointer, so the colour is read from the hub when the row is filled and follows the
    // hub's current colours.
    tabula::Color GamePlayScr::*colour;
    int text;  // entry of NWS_P_Issues_Ss
};
// "war" and "conquered" share icon 1 and differ by colour and text. The text index is not the row
// number: "conquered" uses entry 3. A kind missing from this table leaves the icon and text of its
// row unchanged.
constexpr NewsKind kNewsKinds[] = {
    {"war", 1, &GamePlayScr::Col_EVL_ICO_Red, 0},
    {"peace", 2, &GamePlayScr::Col_EVL_ICO_Green, 1},
    {"conquered", 1, &GamePlayScr::Col_EVL_ICO_Golden, 3},
};

// If either image is missing, the target keeps the picture it had.
void set_sprite_of(tabula::Image* image, const tabula::Image* from) {
    if (image && from) image->sprite = from->sprite;
}

}  // namespace

// Brings the corner panel to a neutral state: visible, with no tab open and all five buttons in
// the same colour. The caller must afterwards colour its own button and show its own tab, since
// doing so earlier would be undone here.
void PanelsHub::CRN_Panels_OffAll_BeforeOpenNew() {
    GamePlayScr& h = hub();
    h.CH_P_OffAllPanels();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Corner, true);
    for (tabula::Image* button : {h.CRN_B_Country_Butt, CRN_B_Newses_Butt, CRN_B_Technologies_Butt, h.CRN_B_Diplomacy_Butt, CRN_B_Map_Butt})
        if (button) button->color = h.Col_UI_C_Buton_Circle;
    for (tabula::Node* tab : {CTR_P_Main, TCK_P_Main, NWS_P_Main, h.DIL_P_Main, h.DIO_P_Main, h.MAP_P_Main}) show(tab, false);
}

// Gives the circle colour for one country as another sees it. For a status not listed here it
// returns false and leaves the colour untouched, so a caller that ignores the result keeps the old
// colour.
bool PanelsHub::CRN_Do_RelationColour(int _SeenFrom, int _Country, tabula::Color& colour) const {
    const GamePlayScr& h = hub();
    const Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(_SeenFrom, _Country);
    if (status == "me" || status == "owner" || status == "alliance") colour = h.Col_CountryCircle_Ally_Green;
    else if (status == "vassal") colour = h.Col_CountryCircle_Vassal_Green;
    else if (status == "trade") colour = h.Col_CountryCircle_Trade_White;
    else if (status == "war") colour = h.Col_CountryCircle_Enemy_Red;
    else if (status == "neutral") colour = h.Col_CountryCircle_Neutra_White;
    else return false;
    return true;
}

// The wait panel doubles as a lock: while it is shown, a further tap on any tab launched through
// here is ignored. The opening task must therefore hide it at its end, or no tab could be launched
// again. Without a task runner it returns before showing the panel, as nothing would hide it.
void PanelsHub::CRN_Do_Launch(tabula::TaskHandle& handle, tabula::Task (PanelsHub::*opening)()) {
    GamePlayScr& h = hub();
    if (hub_objects::shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    handle.stop();
    handle = h.tasks->start((this->*opening)());
}

void PanelsHub::CRN_Button_Newses() { CRN_Do_Launch(NWS_P_TaskHandle, &PanelsHub::CRN_Button_Newses_ie); }

tabula::Task PanelsHub::CRN_Button_Newses_ie() {
    GamePlayScr& h = hub();
    show(h.M_UI_NewsAmt_BG, false);
    // Back at the top, nearly empty until the items are in.
    if (NWS_P_Content) {
        NWS_P_Content->size.y = kNewsClosed;
        NWS_P_Content->offset.y = 0;
    }
    // Suspends once, so the wait panel can appear before the tab is switched and filled.
    co_await tabula::Wait{0.001};

    CRN_Panels_OffAll_BeforeOpenNew();
    if (CRN_B_Newses_Butt) CRN_B_Newses_Butt->color = h.Col_UI_C_Buton_Selected;
    show(NWS_P_Main, true);

    // Without a game record the tab still opens, unfilled, and the wait panel is still hidden at
    // the end.
    if (h.MyData) {
        const DataClass_Game& g = *h.MyData;
        const int n = g.NWS_P_Issues_Amount;
        // Four items give 32 * 4 + 3 = 131; with none, the list keeps the height of one row, 32 +
        // 3 = 35, for the "no news" object.
        if (NWS_P_Content) NWS_P_Content->size.y = n > 0 ? kNewsRow * static_cast<float>(n) + kNewsSpare : kNewsRow + kNewsSpare;
        show(NWS_P_NoNews_GOB, n <= 0);
        const int player = g.Game_Player_Currenting;
        const LanguageScr* texts = h._LanguageScr;
        // Goes over the slots of the panel rather than the number of items, so rows left from an
        // earlier opening are hidden. Items beyond the last slot are not shown.
        for (std::size_t i = 0; i < NWS_P_Slots_GOBs.size(); ++i) {
            const int slot = static_cast<int>(i);
            // An item needs an entry in all three parallel lists, and a null kind marks an empty
            // place.
            const bool item = i < g.NWS_P_Issues.size() && i < g.NWS_P_Country_A.size() && i < g.NWS_P_Country_P.size() &&
                              g.NWS_P_Issues[i] != tabula::kNull;
            show(NWS_P_Slots_GOBs[i], item);
            if (!item) continue;
            for (const NewsKind& kind : kNewsKinds) {
                if (g.NWS_P_Issues[i] != kind.kind) continue;
                tabula::Image* icon = at(NWS_P_Slots_Center_Icons, slot);
                set_sprite_of(icon, at(DIO_P_OffersButts_Ico, kind.icon));
                if (icon) icon->color = h.*kind.colour;
                if (tabula::Text* text = at(NWS_P_Slots_Center_Txts, slot); text && texts &&
                                                                             static_cast<std::size_t>(kind.text) < texts->NWS_P_Issues_Ss.size())
                    text->text = texts->NWS_P_Issues_Ss[static_cast<std::size_t>(kind.text)].str();
            }
            // Both countries as the player sees them now.
            const struct {
                int country;
                tabula::Image* circle;
                tabula::Image* flag;
                tabula::Text* name;
            } sides[2] = {{g.NWS_P_Country_A[i], at(NWS_P_Slots_Ctr_A_Circles, slot), at(NWS_P_Slots_Ctr_A_Flags, slot),
                           at(NWS_P_Slots_Ctr_A_Names, slot)},
                          {g.NWS_P_Country_P[i], at(NWS_P_Slots_Ctr_P_Circles, slot), at(NWS_P_Slots_Ctr_P_Flags, slot),
                           at(NWS_P_Slots_Ctr_P_Names, slot)}};
            // The flag, name and circle are checked separately, so one missing widget or an
            // unknown country does not stop the rest of the row.
            for (const auto& side : sides) {
                if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, side.country); flag && side.flag)
                    side.flag->sprite = flag->sprite;
                if (side.name && side.country >= 0 && static_cast<std::size_t>(side.country) < h.Ctrs_Names.size())
                    side.name->text = h.Ctrs_Names[static_cast<std::size_t>(side.country)].str();
                if (side.circle) CRN_Do_RelationColour(player, side.country, side.circle->color);
            }
        }
    }

    co_await tabula::Wait{0.001};
    // Comes last, because it releases the lock that CRN_Do_Launch tests.
    show(h.WAI_P_Main, false);
}
