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

// The region panel's confirmation actions, by question key: the five upgrades, "CH_P_Region_Vassalise"
// and "ATK_P_Region_Vassalise". False for any other key.
bool region_panel_action(GamePlayScr& h, std::string_view key);

// The vassal creation of the two vassalise keys: region WhatWasSelected_ID passes to country
// SUR_P_WhatID, which becomes the current player's vassal; from the region panel both attitudes of the
// pair become 50 and the region tab is drawn again.
void region_vassal_creation(GamePlayScr& h, bool from_region_panel);
