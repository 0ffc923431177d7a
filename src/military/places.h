// A unit's position resolved from its kind and id, for the military rules: the presence flag, the
// marker and the unit record of a region or a sea, and the marker redraw of each.
#pragma once

#include <memory>

#include "military/troops.h"
#include "records/hub_objects.h"

struct Place {
    RegScr* reg = nullptr;
    SeaScr* sea = nullptr;
    std::shared_ptr<DataClass_Army> record;
    tabula::Str* flag = nullptr;  // Reg_HasArmy or Sea_HasArmy
    tabula::Node* marker = nullptr;

    explicit operator bool() const { return record != nullptr; }
    DataClass_Army& army() const { return *record; }
    bool present() const { return *flag == tabula::kYES; }
    // The presence flag and the marker's visibility together.
    void set_present(bool on) const {
        *flag = on ? tabula::kYES : tabula::kNO;
        hub_objects::show(marker, on);
    }
    // The marker in its owner's flag and colour, and its move-available sign.
    void redraw() const {
        if (reg) {
            reg->Army_HasBeen_Hired_or_Moved();
            reg->Army_HasBeen_MoveAvaiableIco_OnOff();
        } else if (sea) {
            sea->Ship_HasBeen_Hired_or_Moved();
            sea->Ship_HasBeen_MoveAvaiableIco_OnOff();
        }
    }
};

// The position of kind "Region" or "Army" (a region), "Sea" or "Ship" (a sea) and id; empty for any
// other kind, an id outside the map or an object without its records.
inline Place place_of(const GamePlayScr& h, tabula::Str kind, int id) {
    Place p;
    const tabula::Str where = kinds::place_of(kind);
    if (where == kinds::kRegion) {
        if (RegScr* r = hub_objects::region(h, id)) {
            p.reg = r;
            p.record = r->Army_Mydata;
            p.flag = &r->MyData->Reg_HasArmy;
            p.marker = r->Army_Army_GOB;
        }
    } else if (where == kinds::kSea) {
        if (SeaScr* s = hub_objects::sea(h, id)) {
            p.sea = s;
            p.record = s->Army_Mydata;
            p.flag = &s->MyData->Sea_HasArmy;
            p.marker = s->Army_Army_GOB;
        }
    }
    return p;
}
