// Lookups of the hub's scene objects by id, for the rules that walk them: each answers null for an id
// outside its list, an empty place, or an object whose records are not bound yet, so a rule never
// reads past a list or through a missing record.
#pragma once

#include <cstddef>
#include <vector>

#include "diplomacy/country_scr.h"
#include "platform/scene.h"
#include "records/game_play_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace hub_objects {

template <class T>
T* at(const std::vector<T*>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)] : nullptr;
}

// The country object of id with its record bound.
inline CountryScr* country(const GamePlayScr& h, int id) {
    CountryScr* c = at(h.Ctrs_Scrs, id);
    return c && c->MyData ? c : nullptr;
}
inline DataClass_Ctr* country_data(const GamePlayScr& h, int id) {
    CountryScr* c = country(h, id);
    return c ? c->MyData.get() : nullptr;
}

// The region or sea object of id with its record and its unit record bound.
inline RegScr* region(const GamePlayScr& h, int id) {
    RegScr* r = at(h.Regs_Scrs, id);
    return r && r->MyData && r->Army_Mydata ? r : nullptr;
}
inline SeaScr* sea(const GamePlayScr& h, int id) {
    SeaScr* s = at(h.Seas_Scrs, id);
    return s && s->MyData && s->Army_Mydata ? s : nullptr;
}

// A list entry n of a neighbour list names the region (or sea) n - 1; 0 and numbers past the list
// name none.
inline RegScr* region_of_number(const GamePlayScr& h, int number) { return region(h, number - 1); }
inline SeaScr* sea_of_number(const GamePlayScr& h, int number) { return sea(h, number - 1); }

// A panel or widget is shown while its own flag is on.
inline bool shown(const tabula::Node* o) { return o && o->active(); }
inline void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace hub_objects
