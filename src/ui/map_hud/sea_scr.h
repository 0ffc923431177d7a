// SeaScr: the live object of one sea, on the sea's object of the map; child 0 of that object carries
// the sea's tap receiver. It holds the sea id, the sea's records (bound by the load), the map's
// adjacency lists and the ship marker. The hub holds them in Seas_Scrs; MainScr refers back to the hub.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"
#include "records/records.h"

struct GamePlayScr;

class SeaScr : public tabula::ComponentOf<SeaScr> {
public:
    GamePlayScr* MainScr = nullptr;
    int Sea_ID = 0;
    std::shared_ptr<DataClass_Sea> MyData;
    std::shared_ptr<DataClass_Army> Army_Mydata;  // the fleet, meaningful while Sea_HasArmy is "YES"

    // Map data: the coastal regions it touches (region numbers) and the seas it touches (sea numbers).
    std::vector<int> Neighbors_Ints;
    std::vector<int> Sea_Neighbors_Ints;

    // The ship marker (carries the ship's tap receiver): child 0 the flag, 1 the general icon, 2 its
    // colour overlay, 3 the move-available sign.
    tabula::Node* Army_Army_GOB = nullptr;
    tabula::WorldSprite* Army_Flag = nullptr;
    tabula::WorldSprite* Army_General_Ico = nullptr;
    tabula::WorldSprite* Army_General_Ico_Color = nullptr;
    tabula::WorldSprite* Army_MoveAvailable_Ico = nullptr;
    // The mark move mode puts on the sea (hidden while no move is asked), a child of an object at the
    // ship's place scaled to a tenth: its sprite tells what entering the sea would mean, its local
    // position lifts it over a ship standing there.
    tabula::WorldSprite* Sea_Moving_Point = nullptr;
    // The fleet's title above its marker, as an army's: the object that stacks its bar is child 0 of
    // its child 1.
    tabula::Node* A_Title_GOB = nullptr;
    tabula::Node* A_Title_Stack_Transform = nullptr;

    // Squads per troop type of the fleet, as last counted (TroopSlots_DoCountTroopsAmounts_InRegArmy).
    int Army_TroopType_1_Amt = 0;
    int Army_TroopType_2_Amt = 0;
    int Army_TroopType_3_Amt = 0;
    int Army_TroopTypes_ALL_Amt = 0;

    // Redraws the marker for its unit's owner: the owner's flag, the owner's uniform colour on the
    // general icon. Needs the records bound.
    void Ship_HasBeen_Hired_or_Moved();
    // Shows the move-available sign when the fleet belongs to the current country and has move points left.
    void Ship_HasBeen_MoveAvaiableIco_OnOff();

protected:
    void remap(const tabula::CloneMap& map) override;
};
