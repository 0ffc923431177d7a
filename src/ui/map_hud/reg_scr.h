// RegScr: the live object of one region, on the region's object of the map (which also carries the
// region's coloured area, a sprite of the world, and its tap shape). It holds the region id, the region's
// records (bound by the load), the map's adjacency lists and native owners, and its map marks: the
// city with the flag circle, flag icon and town, the army marker, the building title and the army
// title. The hub holds them in Regs_Scrs; MainScr refers back to the hub.
//
// Adjacency lists hold region numbers (region id + 1) and sea numbers (sea id + 1); the authored maps
// hold no 0 entries, and every walk over them skips 0 and numbers out of range anyway.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"
#include "records/records.h"

struct GamePlayScr;

class RegScr : public tabula::ComponentOf<RegScr> {
public:
    GamePlayScr* MainScr = nullptr;
    int Reg_ID = 0;
    std::shared_ptr<DataClass_Reg> MyData;
    std::shared_ptr<DataClass_Army> Army_Mydata;  // meaningful while Reg_HasArmy is "YES"

    // Map data; they do not change during play.
    std::vector<int> Neighbors_Ints;       // land neighbours
    std::vector<int> Far_Neighbors_Ints;   // further regions the neighbour refresh counts as borders
    std::vector<int> Sea_Neighbors_Ints;   // seas it touches: a region with an entry is coastal
    std::vector<int> Reg_Native_Owners;    // country ids native to the region

    // The city: child 1 the flag circle, child 2 the flag icon, child 3 the town.
    tabula::Node* Reg_City = nullptr;
    tabula::WorldSprite* Reg_Flag_Circle = nullptr;
    tabula::WorldSprite* Reg_Flag_Ico = nullptr;
    tabula::WorldSprite* Reg_Town = nullptr;
    // The army marker (carries the army's tap receiver, shown while an army stands there): child 0
    // the flag, 1 the general icon, 2 its colour overlay, 3 the move-available sign.
    tabula::Node* Army_Army_GOB = nullptr;
    tabula::WorldSprite* Army_Flag = nullptr;
    tabula::WorldSprite* Army_General_Ico = nullptr;
    tabula::WorldSprite* Army_General_Ico_Color = nullptr;
    tabula::WorldSprite* Army_MoveAvailable_Ico = nullptr;
    // The building title: child 0 holds the four building icons.
    tabula::Node* B_Title_GOB = nullptr;
    tabula::WorldSprite* B_Title_Ico_1 = nullptr;
    tabula::WorldSprite* B_Title_Ico_2 = nullptr;
    tabula::WorldSprite* B_Title_Ico_3 = nullptr;
    tabula::WorldSprite* B_Title_Ico_4 = nullptr;
    // The army title and the object that stacks its troop icons (child 0 of its child 1).
    tabula::Node* A_Title_GOB = nullptr;
    tabula::Node* A_Title_Stack_Transform = nullptr;
    // The mark move mode puts over the region (hidden while no move is asked): its sprite tells what
    // entering the region would mean.
    tabula::WorldSprite* Reg_Moving_Point = nullptr;

    // Squads per troop type of the army and of the garrison, as last counted
    // (TroopSlots_DoCountTroopsAmounts_InRegArmy); every reader counts first.
    int Army_TroopType_1_Amt = 0;
    int Army_TroopType_2_Amt = 0;
    int Army_TroopType_3_Amt = 0;
    int Army_TroopTypes_ALL_Amt = 0;
    int Reg_Garrison_TroopType_1_Amt = 0;
    int Reg_Garrison_TroopType_2_Amt = 0;
    int Reg_Garrison_TroopType_3_Amt = 0;
    int Reg_Garrison_TroopTypes_ALL_Amt = 0;

    // Redraws the marker for its unit's owner: the owner's flag, the owner's uniform colour on the
    // general icon. Needs the records bound.
    void Army_HasBeen_Hired_or_Moved();
    // Shows the move-available sign when the army belongs to the current country and has move points left.
    void Army_HasBeen_MoveAvaiableIco_OnOff();
    // Marks, in the record of this region's owner, every other country that owns a region of its land
    // and far neighbour lists as a neighbour, counting each such border pair in the owner's
    // Ctr_LandNeighbors_Amt (and in Ctr_LandNeighbors_Enemies_Amt when the owner is at war with it).
    void Reg_Do_RefreshNeighbors();

    // Taps on the region's shape (its TapReceiver calls them with the pointer's screen position).
    // Positions of the press and of the release, through the camera's world-to-viewport conversion of
    // the screen point: a release is a tap when it moved less than 32 of those units on both axes.
    tabula::Vec3 StartPos;
    tabula::Vec3 PosAfter;
    // The press: recorded, unless the turn report is shown.
    void Reg_Press(tabula::Vec2 screen);
    // The release over the region that took the press: a tap selects the region (the previous one back
    // in its owner's colour) and opens the region tab, while the map takes taps (in the tutorial also
    // while the region's tap target is shown); nothing while the turn report is shown.
    void Reg_Release(tabula::Vec2 screen);
    // Selects this region (the selected id becomes the previous one) and opens the region tab.
    void Reg_TabOn_Region();
    // An authoring aid: writes this region's number into the coastal lists of the seas it touches (each
    // lengthened by one entry, the number in its first 0 entry).
    void SetMeToMySeaNeighbors();

protected:
    void remap(const tabula::CloneMap& map) override;
};
