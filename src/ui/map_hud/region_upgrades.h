// The five upgrades of a region as the region panel shows, asks and carries them out: the level, its
// price table (indexed by the level to be reached), its highest level, its widgets and its question
// key; and the region panel's confirmation actions.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "records/records.h"

struct GamePlayScr;
struct RecordsHub;
struct RegionPanelHub;
namespace tabula {
class Node;
class Text;
}  // namespace tabula

struct RegionUpgrade {
    int DataClass_Reg::*level;
    std::vector<int> RecordsHub::*prices;
    int highest;
    tabula::Node* RegionPanelHub::*button;
    tabula::Text* RegionPanelHub::*price;
    tabula::Node* RegionPanelHub::*marker;
    tabula::Text* RegionPanelHub::*marker_txt;
    std::string_view key;
};

enum class Upgrade { Region, Barrack, Garrison, Wall, Port };
extern const std::array<RegionUpgrade, 5> kRegionUpgrades;
inline const RegionUpgrade& region_upgrade(Upgrade u) { return kRegionUpgrades[static_cast<std::size_t>(u)]; }

// The price of reaching level `level` of an upgrade; -1 when the table does not reach that far.
int upgrade_price(const GamePlayScr& h, const RegionUpgrade& u, int level);

// The region panel's confirmation actions, rows of the confirmation task's table. An upgrade of the
// selected region: its level + 1, the price of the new level paid unless arcade switch 1 is on (a
// garrison refilled for its new level), the HUD refreshed and the region tab drawn again.
void upgrade_region_level(GamePlayScr& h);
void upgrade_barrack_level(GamePlayScr& h);
void upgrade_garrison_level(GamePlayScr& h);
void upgrade_wall_level(GamePlayScr& h);
void upgrade_port_level(GamePlayScr& h);

// The vassal creation of the two vassalise keys: region WhatWasSelected_ID passes to country
// SUR_P_WhatID, which becomes the current player's vassal; the HUD and the flag circles are refreshed
// and a human vassal is told who its overlord is. From the region panel both attitudes of the pair
// become 50 and the region tab is drawn again; after a battle the attitudes stay.
void vassalise_from_region_panel(GamePlayScr& h);
void vassalise_after_battle(GamePlayScr& h);

// The buildings tab's destroy action: building slot SUR_P_WhatID of the selected region emptied with
// its yields, the slots drawn again, the HUD refreshed when the region is the player's.
void destroy_building(GamePlayScr& h);
// The army tab's actions. Raising an army in the selected region (Army_HireArmy charges and redraws).
void hire_army(GamePlayScr& h);
// The selected army or fleet disbanded: its owner refunded the recruit price of every squad by type
// and tier (never gold), the unit disbanded and the panel closed.
void disband_army(GamePlayScr& h);
// Squad SUR_P_WhatID of the selected army or fleet disbanded: the slot emptied with rank 0, the unit
// sorted, counted and drawn again, its owner refunded the squad's recruit price, its title redrawn.
void disband_troop(GamePlayScr& h);
