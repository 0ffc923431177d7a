// The world map tab: a small map of every region, painted by the chosen country's relation to each
// owner, with that country's card; and the small country cards of the four cards with relation lists.
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/map_zoom.h"
#include "ui/diplomacy/world_map_hub.h"
#include "ui/panels/country_card.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::Color;
using tabula::kYES;
using tabula::Str;

namespace {

// Keeps the world map tab in step with one value, MAP_P_SelectedCountry, where -1 means that no
// country is chosen. A region tap changes that value and repaints; the paint recolours the regions
// and then either shows the tip or fills the chosen country's card. Taps on list entries and
// overlord lines arrive as an outline left enabled, which the handlers search for, switch off and
// turn into a small card over that host's lists. The Negotiations buttons all end in one helper
// that stores the partner in the hub before it opens the negotiations.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }
// An index outside the names gives an empty string, so a label filled from it is blanked. The sign
// is tested before the cast, since -1 as size_t would be a huge index.
std::string name_of(const GamePlayScr& h, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(i)].str() : std::string();
}
// Does nothing for a null node or for a node without a Button, so callers need no check of their
// own.
void set_interactable(tabula::Node* n, bool on) {
    if (tabula::Button* b = n ? n->get<tabula::Button>() : nullptr) b->interactable = on;
}
void set_text(tabula::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// The map colour of an owner by its status seen from the chosen country; false for a status outside
// the table.
bool map_colour(const GamePlayScr& h, Str status, Color& c) {
    // c is written only when a status matches. MAP_P_Map_Do_Paint passes the image's colour
    // directly and ignores the result, so a region with an unmatched status keeps the colour it
    // had.
    if (status == "me") c = h.Col_UI_Map_Self;
    else if (status == "owner" || status == "alliance") c = h.Col_UI_Map_Ally;
    else if (status == "vassal") c = h.Col_UI_Map_Vassal;
    else if (status == "trade") c = h.Col_UI_Map_Trade;
    else if (status == "war") c = h.Col_UI_Map_Enemy;
    else if (status == "neutral") c = h.Col_UI_Map_Neutral;
    else return false;
    return true;
}

// One card with relation lists as the small card sees it.
enum class HostKind { CountryPanel, PlayerCard, PartnerCard, WorldMap };
// The members point at the hub's own widgets and fields: writing through small_country changes the
// hub, and a Host is only a short-lived view of it.
struct Host {
    HostKind kind;
    CountryCardLists lists;
    tabula::Node* small_card;
    tabula::Text* small_name;
    tabula::Image* small_circle;
    tabula::Image* small_flag;
    tabula::Node* small_negotiations;
    int* small_country;
    tabula::Node* list_block;
    tabula::Outline* overlord_outline;
    int country;  // whose overlord the overlord line names
    std::vector<int> no_negotiations;
};

// Built anew for each tap, because the player, the partner and the shown countries are read at
// this moment. With player 3 and partner 7, the player card names the overlord of 3, the partner
// card that of 7, and both refuse negotiations with 3 and with 7. The order of the entries is also
// the search order of UI_TabOn_ListCountry.
std::vector<Host> hosts(GamePlayScr& h) {
    const int a = player_id(h);
    const int p = h.SelectedCountry_diplomacy;
    return {
        {HostKind::CountryPanel, h.CTR_P_CT_Lists(), h.CTR_P_CT_LAP_Main_P_GOB, h.CTR_P_CT_LAP_Name, h.CTR_P_CT_LAP_Circle, h.CTR_P_CT_LAP_Flag,
         h.CTR_P_CT_LAP_Negotiations_Butt, &h.CTR_P_CT_LAP_Selected_C_ID, h.CTR_P_CT_List_Main_P_GOB, h.CTR_P_CT_List_Depence_Outline,
         h.CTR_P_SelectedCountryID, {a}},
        {HostKind::PlayerCard, h.DIO_P_CA_Lists(), h.DIO_P_CA_LAP_Main_P_GOB, h.DIO_P_CA_LAP_Name, h.DIO_P_CA_LAP_Circle, h.DIO_P_CA_LAP_Flag,
         h.DIO_P_CA_LAP_Negotiations_Butt, &h.DIO_P_CA_LAP_Selected_C_ID, h.DIO_P_CA_List_Main_P_GOB, h.DIO_P_CA_List_Depence_Outline, a, {a, p}},
        {HostKind::PartnerCard, h.DIO_P_CP_Lists(), h.DIO_P_CP_LAP_Main_P_GOB, h.DIO_P_CP_LAP_Name, h.DIO_P_CP_LAP_Circle, h.DIO_P_CP_LAP_Flag,
         h.DIO_P_CP_LAP_Negotiations_Butt, &h.DIO_P_CP_LAP_Selected_C_ID, h.DIO_P_CP_List_Main_P_GOB, h.DIO_P_CP_List_Depence_Outline, p, {a, p}},
        {HostKind::WorldMap, h.MAP_P_CT_Lists(), h.MAP_P_CT_LAP_Main_P_GOB, h.MAP_P_CT_LAP_Name, h.MAP_P_CT_LAP_Circle, h.MAP_P_CT_LAP_Flag,
         h.MAP_P_CT_LAP_Negotiations_Butt, &h.MAP_P_CT_LAP_Selected_C_ID, h.MAP_P_CT_List_Main_P_GOB, h.MAP_P_CT_List_Depence_Outline,
         h.MAP_P_SelectedCountry, {a}},
    };
}

// The small card of host in place of its lists, for country i; Negotiations off for the host's own.
void open_small_card(Host& host, int i) {
    // The small card and the lists are swapped together here and in close_small_card, so one of
    // the two is shown at a time.
    show(host.small_card, true);
    show(host.list_block, false);
    // Switched on first, because the card opened before may have been for a refused country and
    // have left the button off.
    set_interactable(host.small_negotiations, true);
    *host.small_country = i;
    for (int c : host.no_negotiations)
        if (c == i) set_interactable(host.small_negotiations, false);
}

void close_small_card(tabula::Node* small_card, tabula::Node* list_block) {
    show(small_card, false);
    show(list_block, true);
}

void negotiate_with(GamePlayScr& h, int country) {
    // DIL_P_TabOn_Negotiations takes no argument, so the partner has to be in the hub before the
    // call.
    h.SelectedCountry_diplomacy = country;
    h.DIL_P_TabOn_Negotiations();
}

}  // namespace

// --- The world map --------------------------------------------------------------------------------

void WorldMapHub::CRN_Button_Map() {
    GamePlayScr& h = hub();
    // The visible wait panel doubles as the lock against a second tap. The task runner is tested
    // before the panel is shown, since without the coroutine nothing here would hide it again.
    if (shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    h.MAP_P_TaskHandle.stop();
    h.MAP_P_TaskHandle = h.tasks->start(CRN_Button_Map_ie());
}

tabula::Task WorldMapHub::CRN_Button_Map_ie() {
    GamePlayScr& h = hub();
    // Suspends once so that the wait panel can appear before the switching of panels and the
    // repaint, which run without a pause.
    co_await tabula::Wait{0.001};
    h.CRN_Panels_OffAll_BeforeOpenNew();
    for (tabula::Image* other : {h.CRN_B_Technologies_Butt, h.CRN_B_Diplomacy_Butt})
        if (other) other->color = h.Col_UI_C_Buton_Circle;
    if (h.CRN_B_Map_Butt) h.CRN_B_Map_Butt->color = h.Col_UI_C_Buton_Selected;
    for (tabula::Node* off : {h.TCK_P_Main, h.DIL_P_Main, h.DIO_P_Main}) show(off, false);
    show(h.MAP_P_Main, true);
    // Has to come before the paint: -1 selects its branch with the plain region colours and the
    // tip, so a choice from the last visit does not return.
    h.MAP_P_SelectedCountry = -1;
    MAP_P_Map_Do_Paint();
    co_await tabula::Wait{0.001};
    // Hiding the wait panel also releases CRN_Button_Map, which ignores taps until then.
    show(h.WAI_P_Main, false);
}

void WorldMapHub::MAP_P_Map_ZoomingBySlider(float _Value) {
    if (!MAP_P_Map_Transform) return;
    // When map_zoom_scale gives no value, the map keeps its present scale. x and y take the same
    // factor, so the map is not distorted.
    if (const std::optional<float> s = map_zoom_scale(_Value)) MAP_P_Map_Transform->local_scale = tabula::Vec3{*s, *s, 1};
}

void WorldMapHub::MAP_P_Map_Do_Paint() {
    GamePlayScr& h = hub();
    const int c = h.MAP_P_SelectedCountry;
    // Only -1 means "none chosen"; a lower value leaves colours, tip and card as they are.
    if (c < -1) return;
    const std::size_t R = h.MAP_P_MapRegions.size();
    if (c == -1) {
        // One index j serves the region images, Regs_Areas_Colors and the region records, so the
        // three must keep the same order. A missing image or entry skips just that region.
        for (std::size_t j = 0; j < R; ++j) {
            tabula::Image* img = h.MAP_P_MapRegions[j];
            const tabula::WorldSprite* area = at(h.Regs_Areas_Colors, static_cast<int>(j));
            if (img && area) img->color = area->color;
        }
        show(MAP_P_CT_Country_GOB, false);
        show(MAP_P_CT_Tip_GOB, true);
        return;
    }
    for (std::size_t j = 0; j < R; ++j) {
        tabula::Image* img = h.MAP_P_MapRegions[j];
        const RegScr* reg = hub_objects::region(h, static_cast<int>(j));
        // The status is asked from the chosen country towards the owner, not from the player. If
        // it is "war", for example, the region takes Col_UI_Map_Enemy.
        if (img && reg && reg->MyData) map_colour(h, h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(c, reg->MyData->Reg_CurrentOwner), img->color);
    }
    show(MAP_P_CT_Country_GOB, true);
    show(MAP_P_CT_Tip_GOB, false);
    MAP_P_Do_Set_Country_Title();
}

void WorldMapHub::MAP_P_Do_Set_Country_Title() {
    GamePlayScr& h = hub();
    const int c = h.MAP_P_SelectedCountry;
    const int p = player_id(h);
    // A small card left open belongs to the country shown before, so the lists come back first,
    // even when the new country has no data and the rest is skipped.
    show(MAP_P_CT_LAP_Main_P_GOB, false);
    show(MAP_P_CT_List_Main_P_GOB, true);
    const DataClass_Ctr* cd = country_data(h, c);
    if (!cd) return;
    country_card_head(h, c, MAP_P_CT_Ctr_Name, MAP_P_CT_Ctr_Flag, nullptr, nullptr);
    // The colour is passed by reference and written in place; the circle shows the relation to the
    // player p, while the map shows relations to c.
    if (MAP_P_CT_Ctr_Circle) h.CRN_Do_RelationColour(p, c, MAP_P_CT_Ctr_Circle->color);

    // All five fields are hidden before one set is shown, so going from the player's card to
    // another country's never leaves both sets visible.
    for (tabula::Node* field : {MAP_P_CT_Ctr_2_Slots_Regions_Gob, MAP_P_CT_Ctr_2_Slots_Armies_Gob, MAP_P_CT_Ctr_3_Slots_Attitude_Gob,
                                MAP_P_CT_Ctr_3_Slots_Regions_Gob, MAP_P_CT_Ctr_3_Slots_Armies_Gob})
        show(field, false);
    const bool mine = c == p;
    // Set on every fill, since the same button serves all countries and must come back on after
    // the player's own card.
    if (MAP_P_CT_Ctr_Negotiations_Butt) MAP_P_CT_Ctr_Negotiations_Butt->interactable = !mine;
    if (mine) {
        show(MAP_P_CT_Ctr_2_Slots_Regions_Gob, true);
        show(MAP_P_CT_Ctr_2_Slots_Armies_Gob, true);
        set_text(MAP_P_CT_Ctr_2_Slots_Regions_Txt, std::to_string(cd->Ctr_Regions_Amt));
        set_text(MAP_P_CT_Ctr_2_Slots_Armies_Txt, std::to_string(cd->Ctr_Armies_Amt));
    } else {
        for (tabula::Node* field : {MAP_P_CT_Ctr_3_Slots_Attitude_Gob, MAP_P_CT_Ctr_3_Slots_Regions_Gob, MAP_P_CT_Ctr_3_Slots_Armies_Gob})
            show(field, true);
        // Read from the shown country's record at the player's index: with player 3 looking at
        // country 7, it is entry 3 of country 7. No player, or an array too short, gives 0.
        const int attitude = p >= 0 && static_cast<std::size_t>(p) < cd->Octrs_Attitudes.size() ? cd->Octrs_Attitudes[static_cast<std::size_t>(p)] : 0;
        set_text(MAP_P_CT_Ctr_3_Slots_Attitude_Txt, std::to_string(attitude));
        set_text(MAP_P_CT_Ctr_3_Slots_Regions_Txt, std::to_string(cd->Ctr_Regions_Amt));
        set_text(MAP_P_CT_Ctr_3_Slots_Armies_Txt, std::to_string(cd->Ctr_Armies_Amt));
    }

    // Any negative value means no overlord, while 0 is a valid country. With 4 here, the overlord
    // line names country 4 and the vassal list is hidden; the two are never shown together.
    const int o = cd->Ctr_IsVassalOf;
    show(MAP_P_CT_List_Vassals_GOB, o < 0);
    show(MAP_P_CT_List_Depence_GOB, o >= 0);
    if (o >= 0) {
        if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, o); flag && MAP_P_CT_List_Depence_Flag)
            MAP_P_CT_List_Depence_Flag->sprite = flag->sprite;
        set_text(MAP_P_CT_List_Depence_Txt, (h._LanguageScr ? h._LanguageScr->OTH_Txt_DependsOn_S.str() : std::string()) + name_of(h, o));
        if (MAP_P_CT_List_Depence_Circle) h.CRN_Do_RelationColour(p, o, MAP_P_CT_List_Depence_Circle->color);
    }

    // Whom the country is allied with, trades with and fights, each coloured by what it is to the
    // player (on the player's own card by the list's kind).
    country_card_fill_lists(
        h, *cd, MAP_P_CT_Lists(),
        [&](int k, int i) {
            // Trade has its own array instead of the status. A status is a single word and can
            // match only one of vassals, allies and wars, whereas a trading country can stand in
            // the trade list and in one of those as well.
            if (k == kCardTrades) return static_cast<std::size_t>(i) < cd->Octrs_Trade.size() && cd->Octrs_Trade[static_cast<std::size_t>(i)] == kYES;
            const Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(c, i);
            return status == (k == kCardVassals ? "vassal" : k == kCardAllies ? "alliance" : "war");
        },
        [&](int k, int i, tabula::Image& circle, tabula::Image* flag) {
            // On the player's card the list itself tells the relation, so the circle takes the
            // list's colour and the flag sprite is left alone.
            if (mine) {
                circle.color = country_card_list_colour(h, k);
                return;
            }
            // The call both writes the circle and reports success; the flag is replaced only when
            // it returned true.
            if (h.CRN_Do_RelationColour(p, i, circle.color) && flag)
                if (const tabula::WorldSprite* f = at(h.Ctrs_Flags_and_Colors, i)) flag->sprite = f->sprite;
        });
}

CountryCardLists WorldMapHub::MAP_P_CT_Lists() {
    GamePlayScr& h = hub();
    // Hands out addresses of the hub's entry vectors, so a reader sees their current contents.
    // UI_TabOn_ListCountry searches the lists in this order.
    return {{{MAP_P_CT_List_Vassals_Txt, h.MAP_P_CT_List_Vassals_Contect, &h.MAP_P_CT_List_Vassals_Circles, &h.MAP_P_CT_List_Vassals_Flags,
              &h.MAP_P_CT_List_Vassals_Outlines},
             {MAP_P_CT_List_Allies_Txt, h.MAP_P_CT_List_Allies_Contect, &h.MAP_P_CT_List_Allies_Circles, &h.MAP_P_CT_List_Allies_Flags,
              &h.MAP_P_CT_List_Allies_Outlines},
             {MAP_P_CT_List_Trades_Txt, h.MAP_P_CT_List_Trades_Contect, &h.MAP_P_CT_List_Trades_Circles, &h.MAP_P_CT_List_Trades_Flags,
              &h.MAP_P_CT_List_Trades_Outlines},
             {MAP_P_CT_List_Wars_Txt, h.MAP_P_CT_List_Wars_Contect, &h.MAP_P_CT_List_Wars_Circles, &h.MAP_P_CT_List_Wars_Flags,
              &h.MAP_P_CT_List_Wars_Outlines}}};
}

void WorldMapHub::MAP_P_Map_TabOn_Region() {
    GamePlayScr& h = hub();
    // A negative slot means that no tapped region was found, and the choice stays as it is.
    const int r = tabula::take_tapped_slot(h.MAP_P_MapRegions_button_Outlinies);
    if (r < 0) return;
    const RegScr* reg = hub_objects::region(h, r);
    if (!reg || !reg->MyData) return;
    const int o = reg->MyData->Reg_CurrentOwner;
    // With 5 chosen, a tap on a region of 5 gives -1 and a tap on a region of 2 gives 2. An owner
    // of -1 ends in no choice either way.
    h.MAP_P_SelectedCountry = o == h.MAP_P_SelectedCountry ? -1 : o;
    MAP_P_Map_Do_Paint();
}

void WorldMapHub::MAP_P_Map_TabOn_Negotiations() {
    GamePlayScr& h = hub();
    // The button lies inside the country card, which the paint shows only while a country is
    // chosen.
    negotiate_with(h, h.MAP_P_SelectedCountry);
}

// --- The small country cards ----------------------------------------------------------------------

void WorldMapHub::UI_TabOn_ListCountry() {
    GamePlayScr& h = hub();
    std::vector<Host> all = hosts(h);
    const int roster = static_cast<int>(h.Ctrs_Scrs.size());
    // The country is the outermost loop, so with several outlines on the lowest country index
    // wins, whatever its host: entry 2 in the world map's wars comes before entry 9 in the country
    // panel's vassals.
    for (int i = 0; i < roster; ++i)
        for (Host& host : all)
            for (const CountryCardEntries& list : host.lists) {
                tabula::Outline* o = list.outlines ? at(*list.outlines, i) : nullptr;
                if (!o || !o->enabled) continue;
                // Switching the outline off consumes the tap; left on, it would be found again at
                // the next one.
                o->enabled = false;
                set_text(host.small_name, name_of(h, i));
                // Circle and flag are copied from the tapped entry, so the small card matches the
                // list. A list that supplies outlines must supply circles too; its flags may be
                // absent.
                if (const tabula::Image* circle = at(*list.circles, i); circle && host.small_circle) host.small_circle->color = circle->color;
                if (const tabula::Image* flag = list.flags ? at(*list.flags, i) : nullptr; flag && host.small_flag)
                    host.small_flag->sprite = flag->sprite;
                open_small_card(host, i);
                // One call opens one card; any other outline that is on waits for the next call.
                return;
            }
}

void WorldMapHub::UI_TabOn_ListCountryDependsOn() {
    GamePlayScr& h = hub();
    const int p = player_id(h);
    // Unlike the list search, this goes through all hosts and does not stop at the first lit
    // outline.
    for (Host& host : hosts(h)) {
        if (!host.overlord_outline || !host.overlord_outline->enabled) continue;
        // Consumed before the overlord is looked up, so a country without one does not leave the
        // outline on.
        host.overlord_outline->enabled = false;
        const DataClass_Ctr* c = country_data(h, host.country);
        const int o = c ? c->Ctr_IsVassalOf : -1;
        if (o < 0) continue;
        set_text(host.small_name, name_of(h, o));
        if (const tabula::Image* flag = at(h.DIL_P_Country_Flags, o); flag && host.small_flag) host.small_flag->sprite = flag->sprite;
        if (host.small_circle) {
            if (host.kind == HostKind::PlayerCard) {
                host.small_circle->color = h.Col_CountryCircle_Ally_Green;
            } else if (h.CRN_Do_RelationColour(p, o, host.small_circle->color) && host.kind == HostKind::PartnerCard &&
                       h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(p, o) == "alliance") {
                // Kept as it stands: the partner's overlord allied with the player shows the vassal colour.
                host.small_circle->color = h.Col_CountryCircle_Vassal_Green;
            }
        }
        open_small_card(host, o);
    }
}

void WorldMapHub::UI_TabOn_CTR_P_CP_LAP_Negotiations() {
    GamePlayScr& h = hub();
    // The id was stored by open_small_card when this host's card opened, so each host negotiates
    // with the country on its own small card.
    negotiate_with(h, h.CTR_P_CT_LAP_Selected_C_ID);
}
void WorldMapHub::UI_TabOn_DIO_P_CA_LAP_Negotiations() {
    GamePlayScr& h = hub();
    negotiate_with(h, h.DIO_P_CA_LAP_Selected_C_ID);
}
void WorldMapHub::UI_TabOn_DIO_P_CP_LAP_Negotiations() {
    GamePlayScr& h = hub();
    negotiate_with(h, h.DIO_P_CP_LAP_Selected_C_ID);
}
void WorldMapHub::UI_TabOn_MAP_P_CP_LAP_Negotiations() {
    GamePlayScr& h = hub();
    negotiate_with(h, h.MAP_P_CT_LAP_Selected_C_ID);
}

void WorldMapHub::UI_TabOn_CTR_P_CA_LAP_Close() {
    GamePlayScr& h = hub();
    // Closing only swaps visibility. The stored country and the texts stay until the next opening
    // overwrites them.
    close_small_card(h.CTR_P_CT_LAP_Main_P_GOB, h.CTR_P_CT_List_Main_P_GOB);
}
void WorldMapHub::UI_TabOn_DIO_P_CA_LAP_Close() {
    GamePlayScr& h = hub();
    close_small_card(h.DIO_P_CA_LAP_Main_P_GOB, h.DIO_P_CA_List_Main_P_GOB);
}
void WorldMapHub::UI_TabOn_DIO_P_CP_LAP_Close() {
    GamePlayScr& h = hub();
    close_small_card(h.DIO_P_CP_LAP_Main_P_GOB, h.DIO_P_CP_List_Main_P_GOB);
}
void WorldMapHub::UI_TabOn_MAP_P_CA_LAP_Close() {
    close_small_card(MAP_P_CT_LAP_Main_P_GOB, MAP_P_CT_List_Main_P_GOB);
}
