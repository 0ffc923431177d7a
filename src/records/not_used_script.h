// NotUsedScript: the map preparation of a gameplay scene and three scene-authoring tools.
//
// A gameplay scene may hold the objects of several maps (all three in a full template, one in the
// scenes the builder makes): per map its region and sea objects, the four small maps of the panels,
// objects to hide and objects to remove, the map root and one element per map in each layer list.
// Game_Do_Prepare wires map Map_For_Prepare_ID into the hub, sets the regions needed for victory,
// removes or hides the other maps' objects and ends with the hub preparation. Lists of other maps may
// be empty and layer elements null: the preparation takes what there is.
//
// The authoring tools change only scene objects, as when a scene is made; the game never calls them.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace tabula {
class WorldSprite;
}
struct GamePlayScr;
class RegScr;
class SeaScr;

class NotUsedScript : public tabula::ComponentOf<NotUsedScript> {
public:
    using Objects = std::vector<tabula::Node*>;

    int Map_For_Prepare_ID = 0;
    GamePlayScr* m = nullptr;

    // Per map: the region objects in region order (each carries a RegScr and its area's sprite
    // renderer), the sea objects in sea order, the four small maps (world map panel, diplomacy list,
    // offer panel's region map, inbox dialog's map: child 0 holds one image per region, child 1 one
    // outline per region), and the objects to hide and to remove when that map is prepared.
    Objects MAP_0_Scriptes_And_Scripts;
    Objects MAP_1_Scriptes_And_Scripts;
    Objects MAP_2_Scriptes_And_Scripts;
    std::vector<SeaScr*> MAP_0_Seas_Scriptes;
    std::vector<SeaScr*> MAP_1_Seas_Scriptes;
    std::vector<SeaScr*> MAP_2_Seas_Scriptes;
    Objects MAP_0_UI_Maps;
    Objects MAP_1_UI_Maps;
    Objects MAP_2_UI_Maps;
    Objects Map_0_For_Disable_GOBs;
    Objects Map_1_For_Disable_GOBs;
    Objects Map_2_For_Disable_GOBs;
    Objects Map_0_For_Destroy_GOBs;
    Objects Map_1_For_Destroy_GOBs;
    Objects Map_2_For_Destroy_GOBs;

    // The root of each map, element k for map k, and the map layers, one element per map.
    Objects MAP_GOBs;
    std::vector<tabula::WorldSprite*> MAP_Sea;
    std::vector<tabula::WorldSprite*> MAP_Underland;
    std::vector<tabula::WorldSprite*> MAP_Overland;
    std::vector<tabula::WorldSprite*> MAP_Grid;
    Objects MAP_Regs;
    Objects MAP_Citites;
    Objects MAP_BuildingsTitles;
    Objects MAP_ArmiesTitles;
    Objects MAP_Armies;
    Objects MAP_Ships;
    Objects MAP_Seas;

    // Inputs of the authoring tools only.
    Objects Reg_Bases;
    std::vector<RegScr*> Reg_Scrs;
    std::vector<RegScr*> reg_Scrs_2;
    std::vector<SeaScr*> ses_Scrs_2;
    Objects Sea_Bases;
    Objects __Sea_Bases;
    std::vector<SeaScr*> Sea_Scrs;  // only its length is used

    // The lists of map k (0, 1 or 2); the lists of map 0 for any other k.
    Objects& regions_of(int k);
    std::vector<SeaScr*>& seas_of(int k);
    Objects& small_maps_of(int k);
    Objects& hide_list_of(int k);
    Objects& removal_list_of(int k);

    // Prepares the scene for Map_For_Prepare_ID and runs the hub preparation. A map id other than 0, 1
    // or 2 leaves the hub with no regions, no seas and empty small-map lists, sets no victory count and
    // removes every map root.
    void Game_Do_Prepare();

    // Names the four children of each base object of Reg_Bases ("EU180 reg title main (n)", "EU180
    // armystack title main (n)", "EU180 Army (n)", "EU180 City (n)", n = index + 1) and wires each
    // RegScr of Reg_Scrs from the base object of its index: its id, city, army marker, titles and their
    // sprites of the world.
    void Game_Do_Filln_Regions();
    // Appends, for each region i of reg_Scrs_2 and each sea number s of its Sea_Neighbors_Ints, the
    // region number i + 1 to the Neighbors_Ints of sea object s - 1 of ses_Scrs_2.
    void aaa_2_act();
    // Moves each object of __Sea_Bases to the local position of the object of Sea_Bases of the same
    // index, for the indexes below the length of Sea_Scrs.
    void Game_Do_Filln_Seas();
};
