// The hub preparation: array lengths from the roster, the map and the panels' widgets, and the wiring
// of what the scene objects need before a game can open.
#include <functional>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/map_hud/tap_on_scr.h"

using tabula::Node;
using tabula::Image;
using tabula::Outline;
using tabula::Text;

namespace {

constexpr std::size_t kBalanceBuildingOptions = 12;  // building prices and yields, advert bonus prices
constexpr std::size_t kBalanceLevels = 10;           // squad prices and upkeep by tier, upgrade prices

template <class T>
T* component(Node* o) {
    return o ? o->get<T>() : nullptr;
}
Node* child(Node* o, int index) { return o ? o->child(index) : nullptr; }

void point_tap(Node* marker, const char* kind, int id) {
    if (TapOnScr* tap = component<TapOnScr>(marker)) {
        tap->ObjectIs = kind;
        tap->Object_ID = id;
    }
}

// A copy of the template at the content's place, as the content's last child (its world position
// is the content's, so its local position is 0). Null when the template or the content is missing.
Node* copy_into(Node* templ, Node* content) {
    if (!templ || !content || !templ->scene()) return nullptr;
    Node* copy = templ->scene()->clone(*templ, content);
    if (!copy) return nullptr;
    copy->local_position = tabula::Vec3{0, 0, 0};
    copy->set_active(true);
    return copy;
}

void set_text(Text* t, const char* text) {
    if (t) t->text = text;
}

// One country list of rows: the diplomacy list or the offer panel's country list.
struct RowList {
    Node* content;
    std::vector<Image*>& bg;
    std::vector<Outline*>& outlines;
    std::vector<Text*>& names;
    std::vector<Image*>& circles;
    std::vector<Image*>& flags;
    std::vector<Text*>& attitudes;
    std::vector<Text*>& regs;
    std::vector<Text*>& armies;

    void resize(std::size_t n) {
        bg.resize(n);
        outlines.resize(n);
        names.resize(n);
        circles.resize(n);
        flags.resize(n);
        attitudes.resize(n);
        regs.resize(n);
        armies.resize(n);
    }
    // Row j copied from the template; a tap marks the copy's own outline, then runs on_tap (the
    // template's button carries no listener, as a copied one would mark the template's outline).
    void make_row(std::size_t j, Node* templ, const std::function<void()>& on_tap) {
        if (bg[j]) return;
        Node* row = copy_into(templ, content);
        if (!row) return;
        bg[j] = row->get<Image>();
        outlines[j] = row->get<Outline>();
        if (tabula::Button* button = row->get<tabula::Button>(); button && outlines[j]) tabula::on_slot_tap(*button, *outlines[j], on_tap);
        names[j] = component<Text>(row->child(0));
        circles[j] = component<Image>(row->child(1));
        flags[j] = component<Image>(row->child(2));
        attitudes[j] = component<Text>(row->child(5));
        regs[j] = component<Text>(row->child(3));
        armies[j] = component<Text>(row->child(4));
        set_text(attitudes[j], "0");
        set_text(regs[j], "0");
        set_text(armies[j], "0");
    }
};

// One relation list of a country card: a flag circle per country under its content.
struct CircleList {
    Node* content;
    std::vector<Image*>& circles;
    std::vector<Image*>& flags;
    std::vector<Outline*>& outlines;
};

struct Card {
    CircleList lists[4];  // vassals, allies, trades, wars
};

void set_sprite(Image* image, const tabula::WorldSprite* from) {
    if (image && from) image->sprite = from->sprite;
}

}  // namespace

void RecordsHub::ManualStart() {
    GamePlayScr& h = hub();
    const std::size_t N = h.Ctrs_Scrs.size();
    const std::size_t R = h.Regs_Scrs.size();
    const std::size_t K = h.DIO_P_ChosenOffers_GOB.size();
    auto flag_of = [&h](std::size_t j) -> const tabula::WorldSprite* {
        return j < h.Ctrs_Flags_and_Colors.size() ? h.Ctrs_Flags_and_Colors[j] : nullptr;
    };

    // The record the scene holds starts at turn 1; the advert status and the per-country texts.
    if (h.MyData) h.MyData->Game_Turn_Currenting = 1;
    h.ADS_P_LogStatus = tabula::kNull;
    h.Ctrs_IsAlive.resize(N);
    h.Ctrs_Names.resize(N);

    // The pending bundle and the region marks of every country object.
    for (CountryScr* c : h.Ctrs_Scrs) {
        if (!c) continue;
        c->Offers_Strs.resize(K);
        c->Offers_Ints.resize(K);
        c->Offers_A_Regions_Str.resize(R);
        c->Offers_P_Regions_Str.resize(R);
        c->Me_Has_Regions_Of_Dip_C_IsMarked.resize(R);
        c->Me_Has_Regions_Of_Dip_C_IsNeighboring.resize(R);
        c->Dip_C_Has_Regions_Of_Me_IsMarked.resize(R);
        c->Dip_C_Has_Regions_Of_Me_IsNeighboring.resize(R);
    }

    // The autoplay copies of the player flags.
    h.TRN_P_AutoPlayCountriesCopies.resize(N);

    // Uniform colours: the marker colour gives way to the country colour.
    for (std::size_t i = 0; i < h.Ctrs_UniformColors.size(); ++i)
        if (h.Ctrs_UniformColors[i] == h.Col_Empty)
            if (const tabula::WorldSprite* flag = flag_of(i)) h.Ctrs_UniformColors[i] = flag->color;

    // Colour check: one log line per ordered pair of countries of equal colour.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j) {
            const tabula::WorldSprite* a = flag_of(i);
            const tabula::WorldSprite* b = flag_of(j);
            if (i != j && a && b && a->color == b->color)
                tabula::log_info(std::to_string(i) + " and " + std::to_string(j) + " have the same color");
        }

    // The route distance map of the regions.
    h.Regs_PortLess_Route_Distance.resize(R);
    h.Regs_Route_Distance.resize(R);
    h.Regs_Route_Enemy_ID.resize(R);

    // Tap receivers of the army markers, the ship markers and the seas.
    for (std::size_t r = 0; r < R; ++r)
        if (RegScr* reg = h.Regs_Scrs[r]) point_tap(reg->Army_Army_GOB, "Army", static_cast<int>(r));
    for (std::size_t s = 0; s < h.Seas_Scrs.size(); ++s)
        if (SeaScr* sea = h.Seas_Scrs[s]) {
            point_tap(sea->Army_Army_GOB, "Ship", static_cast<int>(s));
            point_tap(child(sea->node(), 0), "Sea", static_cast<int>(s));
        }

    // The sea route arrays are as long as the region list; their first entries serve the seas.
    h.Seas_Route_Distance.resize(R);
    h.Seas_Route_Enemy_ID.resize(R);

    // Technology tree: line arrays sized to the line's buttons, and the research turns.
    struct Line {
        const std::vector<Image*>& images;
        tabula::StrArray& blocked;
        std::vector<int>& turns;
        std::initializer_list<int> research_turns;
    };
    auto size_line = [](const Line& line) {
        line.blocked.resize(line.images.size());
        line.turns.resize(line.images.size());
        std::size_t i = 0;
        for (int t : line.research_turns) {
            if (i < line.turns.size()) line.turns[i] = t;
            ++i;
        }
    };
    h.TCK_P_TButt_Army_Main_Turns = 0;
    size_line({h.TCK_P_TButts_Army_1_Line_Images, h.TCK_P_TButts_Army_1_Line_IsBlocked, h.TCK_P_TButts_Army_1_Line_Turns, {2, 2, 3}});
    size_line({h.TCK_P_TButts_Army_2_Line_Images, h.TCK_P_TButts_Army_2_Line_IsBlocked, h.TCK_P_TButts_Army_2_Line_Turns, {2, 2, 3}});
    size_line({h.TCK_P_TButts_Army_3_Line_Images, h.TCK_P_TButts_Army_3_Line_IsBlocked, h.TCK_P_TButts_Army_3_Line_Turns, {2, 2, 3}});
    h.TCK_P_TButt_Region_Main_Turns = 0;
    size_line({h.TCK_P_TButts_Region_1_Line_Images, h.TCK_P_TButts_Region_1_Line_IsBlocked, h.TCK_P_TButts_Region_1_Line_Turns, {2, 2}});
    size_line({h.TCK_P_TButts_Region_2_Line_Images, h.TCK_P_TButts_Region_2_Line_IsBlocked, h.TCK_P_TButts_Region_2_Line_Turns, {2, 2, 3}});
    size_line({h.TCK_P_TButts_Region_3_Line_Images, h.TCK_P_TButts_Region_3_Line_IsBlocked, h.TCK_P_TButts_Region_3_Line_Turns, {2, 2, 3}});
    size_line({h.TCK_P_TButts_Region_4_Line_Images, h.TCK_P_TButts_Region_4_Line_IsBlocked, h.TCK_P_TButts_Region_4_Line_Turns, {2}});

    // One row per country in the diplomacy list and in the offer panel's country list.
    RowList dil{h.DIL_P_ListContent_Transform, h.DIL_P_Country_BG,        h.DIL_P_Country_Outlines,
                h.DIL_P_Country_Name,          h.DIL_P_Country_Circles,   h.DIL_P_Country_Flags,
                h.DIL_P_Country_Attitudes,     h.DIL_P_Country_Regs,      h.DIL_P_Country_Armies};
    RowList dio{h.DIO_P_ListContent_Transform, h.DIO_P_Country_BG,        h.DIO_P_Country_Outlines,
                h.DIO_P_Country_Name,          h.DIO_P_Country_Circles,   h.DIO_P_Country_Flags,
                h.DIO_P_Country_Attitudes,     h.DIO_P_Country_Regs,      h.DIO_P_Country_Armies};
    dil.resize(N);
    dio.resize(N);
    // Both lists' rows go to the one handler, which serves the list on show.
    const std::function<void()> tap_row = [&h] { h.UI_TabOn_D_ListCountry(); };
    for (std::size_t j = 0; j < N; ++j) {
        dil.make_row(j, h.PRF_ListCountry, tap_row);
        dio.make_row(j, h.PRF_ListCountry, tap_row);
    }
    for (std::size_t j = 0; j < N; ++j) {
        set_sprite(dil.flags[j], flag_of(j));
        set_sprite(dio.flags[j], flag_of(j));
    }

    // The region marks of the offer panel.
    h.DIO_P_MAP_MapRegions_A_IsMarked.resize(R);
    h.DIO_P_MAP_MapRegions_P_IsMarked.resize(R);
    h.DIO_P_ChosenOffers_A_Regions_Str.resize(R);
    h.DIO_P_ChosenOffers_P_Regions_Str.resize(R);

    // One flag circle per country in each relation list of the four country cards.
    Card cards[4] = {
        {{{h.CTR_P_CT_List_Vassals_Contect, h.CTR_P_CT_List_Vassals_Circles, h.CTR_P_CT_List_Vassals_Flags, h.CTR_P_CT_List_Vassals_Outlines},
          {h.CTR_P_CT_List_Allies_Contect, h.CTR_P_CT_List_Allies_Circles, h.CTR_P_CT_List_Allies_Flags, h.CTR_P_CT_List_Allies_Outlines},
          {h.CTR_P_CT_List_Trades_Contect, h.CTR_P_CT_List_Trades_Circles, h.CTR_P_CT_List_Trades_Flags, h.CTR_P_CT_List_Trades_Outlines},
          {h.CTR_P_CT_List_Wars_Contect, h.CTR_P_CT_List_Wars_Circles, h.CTR_P_CT_List_Wars_Flags, h.CTR_P_CT_List_Wars_Outlines}}},
        {{{h.MAP_P_CT_List_Vassals_Contect, h.MAP_P_CT_List_Vassals_Circles, h.MAP_P_CT_List_Vassals_Flags, h.MAP_P_CT_List_Vassals_Outlines},
          {h.MAP_P_CT_List_Allies_Contect, h.MAP_P_CT_List_Allies_Circles, h.MAP_P_CT_List_Allies_Flags, h.MAP_P_CT_List_Allies_Outlines},
          {h.MAP_P_CT_List_Trades_Contect, h.MAP_P_CT_List_Trades_Circles, h.MAP_P_CT_List_Trades_Flags, h.MAP_P_CT_List_Trades_Outlines},
          {h.MAP_P_CT_List_Wars_Contect, h.MAP_P_CT_List_Wars_Circles, h.MAP_P_CT_List_Wars_Flags, h.MAP_P_CT_List_Wars_Outlines}}},
        {{{h.DIO_P_CA_List_Vassals_Contect, h.DIO_P_CA_List_Vassals_Circles, h.DIO_P_CA_List_Vassals_Flags, h.DIO_P_CA_List_Vassals_Outlines},
          {h.DIO_P_CA_List_Allies_Contect, h.DIO_P_CA_List_Allies_Circles, h.DIO_P_CA_List_Allies_Flags, h.DIO_P_CA_List_Allies_Outlines},
          {h.DIO_P_CA_List_Trades_Contect, h.DIO_P_CA_List_Trades_Circles, h.DIO_P_CA_List_Trades_Flags, h.DIO_P_CA_List_Trades_Outlines},
          {h.DIO_P_CA_List_Wars_Contect, h.DIO_P_CA_List_Wars_Circles, h.DIO_P_CA_List_Wars_Flags, h.DIO_P_CA_List_Wars_Outlines}}},
        {{{h.DIO_P_CP_List_Vassals_Contect, h.DIO_P_CP_List_Vassals_Circles, h.DIO_P_CP_List_Vassals_Flags, h.DIO_P_CP_List_Vassals_Outlines},
          {h.DIO_P_CP_List_Allies_Contect, h.DIO_P_CP_List_Allies_Circles, h.DIO_P_CP_List_Allies_Flags, h.DIO_P_CP_List_Allies_Outlines},
          {h.DIO_P_CP_List_Trades_Contect, h.DIO_P_CP_List_Trades_Circles, h.DIO_P_CP_List_Trades_Flags, h.DIO_P_CP_List_Trades_Outlines},
          {h.DIO_P_CP_List_Wars_Contect, h.DIO_P_CP_List_Wars_Circles, h.DIO_P_CP_List_Wars_Flags, h.DIO_P_CP_List_Wars_Outlines}}},
    };
    for (Card& card : cards)
        for (CircleList& list : card.lists) {
            list.circles.resize(N);
            list.flags.resize(N);
            list.outlines.resize(N);
        }
    for (std::size_t j = 0; j < N; ++j)
        for (Card& card : cards) {
            if (card.lists[0].circles[j]) continue;  // only the vassals circle tells: the four come together
            for (CircleList& list : card.lists) {
                Node* circle = copy_into(h.PRF_CircleCountry, list.content);
                if (!circle) continue;
                list.circles[j] = circle->get<Image>();
                list.flags[j] = component<Image>(circle->child(0));
                list.outlines[j] = circle->get<Outline>();
                set_sprite(list.flags[j], flag_of(j));
                // A tap on the entry switches its outline on and opens the host's small card.
                if (list.flags[j]) list.flags[j]->hit_target = false;
                if (list.outlines[j]) {
                    tabula::Button* button = circle->get<tabula::Button>();
                    if (!button) button = circle->add<tabula::Button>();
                    tabula::on_slot_tap(*button, *list.outlines[j], [&h] { h.UI_TabOn_ListCountry(); });
                }
            }
        }
    for (std::size_t j = 0; j < N; ++j) {
        const tabula::WorldSprite* flag = flag_of(j);
        if (!flag) continue;
        const tabula::Sprite sprite = flag->sprite;
        for (Card& card : cards)
            if (card.lists[0].circles[j])
                for (CircleList& list : card.lists)
                    if (Image* image = list.flags[j]) image->sprite = sprite;
    }

    // One arcade switch per mark; switches already held keep their values.
    h.ARC_P_Marks_Bools.resize(h.ARC_P_Marks_Icons.size());

    // Balance tables (their values come with the age).
    for (std::vector<int>* t : {&h.Profit_Buildings_1_Types_Gold, &h.Profit_Buildings_2_Types_Gold, &h.Profit_Buildings_3_Types_Gold,
                                &h.Profit_Buildings_1_Types_Food, &h.Profit_Buildings_2_Types_Food, &h.Profit_Buildings_3_Types_Food,
                                &h.Profit_Buildings_1_Types_Recruits, &h.Profit_Buildings_2_Types_Recruits,
                                &h.Profit_Buildings_3_Types_Recruits, &h.Price_Ads_Bonuses})
        t->resize(kBalanceBuildingOptions);
    for (std::vector<int>* t : {&h.Price_Troops_1_Types_Gold, &h.Price_Troops_2_Types_Gold, &h.Price_Troops_3_Types_Gold,
                                &h.Price_Troops_1_Types_Recruits, &h.Price_Troops_2_Types_Recruits, &h.Price_Troops_3_Types_Recruits,
                                &h.Price_Up_Region_Lvls, &h.Price_Up_Barrack_Lvls, &h.Price_Up_Garrison_Lvls,
                                &h.Price_Up_Wall_Lvls, &h.Price_Up_Port_Lvls})
        t->resize(kBalanceLevels);
    for (std::vector<int>* t : {&h.Price_Buildings_1_Types, &h.Price_Buildings_2_Types, &h.Price_Buildings_3_Types})
        t->resize(kBalanceBuildingOptions);
    for (std::vector<int>* t : {&h.Cost_Troops_1_Types_Gold, &h.Cost_Troops_2_Types_Gold, &h.Cost_Troops_3_Types_Gold,
                                &h.Cost_Troops_1_Types_Food, &h.Cost_Troops_2_Types_Food, &h.Cost_Troops_3_Types_Food})
        t->resize(kBalanceLevels);

    // Battle slot arrays, one entry per troop slot of each side of the attack dialog.
    h.Battle_Attacker_Slots_Types.resize(h.ATK_P_AS_TroopSlots_GOB.size());
    h.Battle_Attacker_Slots_Rangs.resize(h.ATK_P_AS_TroopSlots_GOB.size());
    h.Battle_Defender_Slots_Types.resize(h.ATK_P_DS_TroopSlots_GOB.size());
    h.Battle_Defender_Slots_Rangs.resize(h.ATK_P_DS_TroopSlots_GOB.size());
}
