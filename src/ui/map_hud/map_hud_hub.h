// Fields and operations of the hub that belong to the map, the HUD and the region panel.
#pragma once

#include <string>

#include "records/hub_part.h"

struct MapHudHub : HubPart<MapHudHub> {
    // A resource amount as the HUD and the panels show it: the decimal text, with one space before the
    // last three digits when the amount has four to six digits ("1 234", "-12 345"); shorter and longer
    // amounts are the plain decimal text.
    std::string UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const;
};
