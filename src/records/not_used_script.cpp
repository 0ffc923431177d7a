/*
 * Hands one map's scene objects to the gameplay hub and clears away those of the other maps, and
 * holds tools that name, number and link region and sea objects. Game_Do_Prepare fills the hub's
 * region list first, because its length sizes the per-region lists, then fills those from the
 * small maps; removals and the hub's ManualStart come after. The small helpers pass null along, so
 * a chain of lookups can run over absent objects without a check at each step. The three tools
 * work index by index on lists of their own and do not touch the hub.
 */
#include "records/not_used_script.h"

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using tabula::Node;
using tabula::WorldSprite;

namespace {

// Regions needed for victory on maps 0, 1 and 2: half of their 238, 162 and 180 regions.
constexpr int kRegionsForWin[3] = {119, 81, 90};

// Gives null for a negative index or one past the end, so callers can pass computed indexes
// unchecked: aaa_2_act passes -1 for sea number 0.
template <class T>
T* at(const std::vector<T*>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

Node* child(Node* o, int index) { return o ? o->child(index) : nullptr; }

template <class T>
T* component(Node* o) {
    return o ? o->get<T>() : nullptr;
}

// Destroys through the scene that holds the node; a null node or one in no scene is skipped. The
// caller's list keeps its entry.
void remove(Node* o) {
    if (o && o->scene()) o->scene()->destroy(o);
}

}  // namespace

// The five selectors return the member list itself, not a copy. Since any id but 1 and 2 falls
// through to map 0, Game_Do_Prepare calls them only with ids from 0 to 2; id 7 would otherwise act
// on map 0's objects.
NotUsedScript::Objects& NotUsedScript::regions_of(int k) {
    return k == 1 ? MAP_1_Scriptes_And_Scripts : k == 2 ? MAP_2_Scriptes_And_Scripts : MAP_0_Scriptes_And_Scripts;
}
std::vector<SeaScr*>& NotUsedScript::seas_of(int k) {
    return k == 1 ? MAP_1_Seas_Scriptes : k == 2 ? MAP_2_Seas_Scriptes : MAP_0_Seas_Scriptes;
}
NotUsedScript::Objects& NotUsedScript::small_maps_of(int k) {
    return k == 1 ? MAP_1_UI_Maps : k == 2 ? MAP_2_UI_Maps : MAP_0_UI_Maps;
}
NotUsedScript::Objects& NotUsedScript::hide_list_of(int k) {
    return k == 1 ? Map_1_For_Disable_GOBs : k == 2 ? Map_2_For_Disable_GOBs : Map_0_For_Disable_GOBs;
}
NotUsedScript::Objects& NotUsedScript::removal_list_of(int k) {
    return k == 1 ? Map_1_For_Destroy_GOBs : k == 2 ? Map_2_For_Destroy_GOBs : Map_0_For_Destroy_GOBs;
}

void NotUsedScript::Game_Do_Prepare() {
    if (!m) return;
    GamePlayScr& hub = *m;
    const int k = Map_For_Prepare_ID;
    // Guards the selectors and the three-element kRegionsForWin, which an id outside 0 to 2 would
    // index out of range.
    const bool known = k >= 0 && k <= 2;

    // The map layers of map k (a map id without an element leaves the layer fields as they are).
    auto take = [k](auto& field, const auto& list) {
        // A null element inside the list is still taken and replaces the hub's field with null;
        // only a missing element leaves the field alone.
        if (k >= 0 && static_cast<std::size_t>(k) < list.size()) field = list[static_cast<std::size_t>(k)];
    };
    take(hub.MAP_Sea, MAP_Sea);
    take(hub.MAP_Underland, MAP_Underland);
    take(hub.MAP_Overland, MAP_Overland);
    take(hub.MAP_Grid, MAP_Grid);
    take(hub.MAP_Regs, MAP_Regs);
    take(hub.MAP_Citites, MAP_Citites);
    take(hub.MAP_BuildingsTitles, MAP_BuildingsTitles);
    take(hub.MAP_ArmiesTitles, MAP_ArmiesTitles);
    take(hub.MAP_Armies, MAP_Armies);
    take(hub.MAP_Ships, MAP_Ships);
    take(hub.MAP_Seas, MAP_Seas);

    // The region and sea objects of map k.
    hub.Regs_Scrs.clear();
    hub.Regs_Areas_Colors.clear();
    hub.Seas_Scrs.clear();
    if (known) {
        const Objects& regions = regions_of(k);
        hub.Regs_Scrs.resize(regions.size());
        hub.Regs_Areas_Colors.resize(regions.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // A null region object leaves null at its index instead of being skipped, so index i
            // means region i in both lists.
            hub.Regs_Scrs[i] = component<RegScr>(regions[i]);
            hub.Regs_Areas_Colors[i] = component<WorldSprite>(regions[i]);
        }
        hub.Seas_Scrs = seas_of(k);
    }

    // The per-region lists of the small maps, emptied and sized to the region count.
    const std::size_t R = hub.Regs_Scrs.size();
    // Clearing before resizing matters: resize alone would keep the old entries below R.
    auto renew = [R](auto& list) {
        list.clear();
        list.resize(R);
    };
    renew(hub.MAP_P_MapRegions);
    renew(hub.MAP_P_MapRegions_button_Outlinies);
    renew(hub.DIL_P_MapRegions);
    renew(hub.DIL_P_MapRegions_button_Outlinies);
    renew(hub.DIO_P_MAP_MapRegions);
    renew(hub.DIO_P_MAP_MapRegions_button_Outlinies);
    renew(hub.DVE_P_MAP_MapRegions);

    // Victory count, the small maps of map k wired and shown, those of the other maps removed.
    if (known) {
        hub.Game_RegionsForWin = kRegionsForWin[k];
        const Objects& small = small_maps_of(k);
        for (Node* o : small)
            if (o) o->set_active(true);
        for (std::size_t i = 0; i < R; ++i) {
            const int r = static_cast<int>(i);
            // Region r's image is child r of child 0 of small map w, and its outline child r of
            // child 1. For w = 2 and r = 5 the image comes from small map 2, child 0, child 5. An
            // absent small map yields null for each region.
            auto image = [&](int w) { return component<tabula::Image>(child(child(at(small, w), 0), r)); };
            auto outline = [&](int w) { return component<tabula::Outline>(child(child(at(small, w), 1), r)); };
            hub.MAP_P_MapRegions[i] = image(0);
            hub.MAP_P_MapRegions_button_Outlinies[i] = outline(0);
            hub.DIL_P_MapRegions[i] = image(1);
            hub.DIL_P_MapRegions_button_Outlinies[i] = outline(1);
            hub.DIO_P_MAP_MapRegions[i] = image(2);
            hub.DIO_P_MAP_MapRegions_button_Outlinies[i] = outline(2);
            // The fourth small map supplies images only; no outlines are taken from it.
            hub.DVE_P_MAP_MapRegions[i] = image(3);
        }
        // Runs only for a known map, so an unknown id leaves the small maps of all three maps in
        // place.
        for (int other = 0; other <= 2; ++other)
            if (other != k)
                for (Node* o : small_maps_of(other)) remove(o);
    }

    // Only the root of map k stays.
    for (std::size_t j = 0; j < MAP_GOBs.size(); ++j) {
        // With k = 1 and three roots, root 1 is activated and roots 0 and 2 are removed.
        if (static_cast<int>(j) == k) {
            if (MAP_GOBs[j]) MAP_GOBs[j]->set_active(true);
        } else {
            remove(MAP_GOBs[j]);
        }
    }

    // The hide list and the removal list of map k.
    if (known) {
        for (Node* o : hide_list_of(k))
            if (o) o->set_active(false);
        for (Node* o : removal_list_of(k)) remove(o);
    }

    // Last, the hub preparation.
    hub.ManualStart();
}

void NotUsedScript::Game_Do_Filln_Regions() {
    // The order follows the child positions of a base object, the same positions the wiring loop
    // below reads: 0 region title, 1 army stack title, 2 army, 3 city. Changing one means changing
    // the other.
    static constexpr const char* kChildNames[4] = {"EU180 reg title main (", "EU180 armystack title main (",
                                                   "EU180 Army (", "EU180 City ("};
    for (std::size_t i = 0; i < Reg_Bases.size(); ++i) {
        // Names count from 1 while Reg_ID counts from 0: the city of base 4 becomes "EU180 City
        // (5)" and its region gets id 4.
        const std::string n = std::to_string(i + 1);
        for (int c = 0; c < 4; ++c)
            if (Node* o = child(Reg_Bases[i], c)) o->set_name(kChildNames[c] + n + ")");
    }
    for (std::size_t i = 0; i < Reg_Scrs.size(); ++i) {
        RegScr* r = Reg_Scrs[i];
        Node* base = at(Reg_Bases, static_cast<int>(i));
        // A region without a script or base keeps its fields untouched. With both present every
        // field below is overwritten, with null where a parent node is absent.
        if (!r || !base) continue;
        auto renderer = [](Node* o, int c) { return component<WorldSprite>(child(o, c)); };
        r->Reg_ID = static_cast<int>(i);
        r->Reg_City = child(base, 3);
        r->Reg_Flag_Circle = renderer(r->Reg_City, 1);
        r->Reg_Flag_Ico = renderer(r->Reg_City, 2);
        r->Reg_Town = renderer(r->Reg_City, 3);
        r->Army_Army_GOB = child(base, 2);
        r->Army_Flag = renderer(r->Army_Army_GOB, 0);
        r->Army_General_Ico = renderer(r->Army_Army_GOB, 1);
        r->Army_General_Ico_Color = renderer(r->Army_Army_GOB, 2);
        r->Army_MoveAvailable_Ico = renderer(r->Army_Army_GOB, 3);
        r->B_Title_GOB = child(base, 0);
        Node* icons = child(r->B_Title_GOB, 0);
        r->B_Title_Ico_1 = renderer(icons, 0);
        r->B_Title_Ico_2 = renderer(icons, 1);
        r->B_Title_Ico_3 = renderer(icons, 2);
        r->B_Title_Ico_4 = renderer(icons, 3);
        r->A_Title_GOB = child(base, 1);
        r->A_Title_Stack_Transform = child(child(r->A_Title_GOB, 1), 0);
    }
}

// Region and sea numbers start at 1 because 0 marks a free entry in Neighbors_Ints. Nothing checks
// for a number already listed, so a second run enters the regions again.
void NotUsedScript::aaa_2_act() {
    for (std::size_t i = 0; i < reg_Scrs_2.size(); ++i) {
        if (!reg_Scrs_2[i]) continue;
        for (int s : reg_Scrs_2[i]->Sea_Neighbors_Ints) {
            SeaScr* sea = at(ses_Scrs_2, s - 1);  // 0 and numbers past the list name no sea
            if (!sea) continue;
            std::vector<int>& list = sea->Neighbors_Ints;
            // The added 0 guarantees that the loop finds a free entry. An earlier 0 is used first:
            // for region index 6, {4, 0} grows to {4, 0, 0} and ends as {4, 7, 0}. It is added
            // before the loop starts because push_back can invalidate the loop's iterators.
            list.push_back(0);
            for (int& entry : list)
                if (entry == 0) {
                    entry = static_cast<int>(i) + 1;
                    // Without this stop the region number would fill every remaining 0.
                    break;
                }
        }
    }
}

// An index that lacks either object is skipped and the rest still move.
void NotUsedScript::Game_Do_Filln_Seas() {
    for (std::size_t i = 0; i < Sea_Scrs.size(); ++i) {
        Node* to = at(__Sea_Bases, static_cast<int>(i));
        Node* from = at(Sea_Bases, static_cast<int>(i));
        if (to && from) to->local_position = from->local_position;
    }
}
