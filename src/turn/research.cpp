// The research choice of a computer country: the research priority list, and the action that starts
// the chosen research when none is running.
#include <array>

#include "records/hub_objects.h"
#include "turn/country_action.h"

using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

// A technology of the list: its id, its line in the country record, its index in the line, and the
// technology tree's research turns of that line.
struct Technology {
    const char* id;
    tabula::StrArray DataClass_Ctr::*line;
    int index;
    std::vector<int> PanelsHub::*turns;
};

constexpr Technology kArmy_L1_0{"Army_L1_0", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 0, &PanelsHub::TCK_P_TButts_Army_1_Line_Turns};
constexpr Technology kArmy_L1_1{"Army_L1_1", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 1, &PanelsHub::TCK_P_TButts_Army_1_Line_Turns};
constexpr Technology kArmy_L1_2{"Army_L1_2", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 2, &PanelsHub::TCK_P_TButts_Army_1_Line_Turns};
constexpr Technology kArmy_L2_0{"Army_L2_0", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 0, &PanelsHub::TCK_P_TButts_Army_2_Line_Turns};
constexpr Technology kArmy_L2_1{"Army_L2_1", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 1, &PanelsHub::TCK_P_TButts_Army_2_Line_Turns};
constexpr Technology kArmy_L2_2{"Army_L2_2", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 2, &PanelsHub::TCK_P_TButts_Army_2_Line_Turns};
constexpr Technology kArmy_L3_0{"Army_L3_0", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 0, &PanelsHub::TCK_P_TButts_Army_3_Line_Turns};
constexpr Technology kArmy_L3_1{"Army_L3_1", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 1, &PanelsHub::TCK_P_TButts_Army_3_Line_Turns};
constexpr Technology kArmy_L3_2{"Army_L3_2", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 2, &PanelsHub::TCK_P_TButts_Army_3_Line_Turns};
constexpr Technology kRegion_L1_0{"Region_L1_0", &DataClass_Ctr::Ctr_Tech_Region_Line_1, 0, &PanelsHub::TCK_P_TButts_Region_1_Line_Turns};
constexpr Technology kRegion_L1_1{"Region_L1_1", &DataClass_Ctr::Ctr_Tech_Region_Line_1, 1, &PanelsHub::TCK_P_TButts_Region_1_Line_Turns};
constexpr Technology kRegion_L2_0{"Region_L2_0", &DataClass_Ctr::Ctr_Tech_Region_Line_2, 0, &PanelsHub::TCK_P_TButts_Region_2_Line_Turns};
constexpr Technology kRegion_L2_1{"Region_L2_1", &DataClass_Ctr::Ctr_Tech_Region_Line_2, 1, &PanelsHub::TCK_P_TButts_Region_2_Line_Turns};
constexpr Technology kRegion_L3_0{"Region_L3_0", &DataClass_Ctr::Ctr_Tech_Region_Line_3, 0, &PanelsHub::TCK_P_TButts_Region_3_Line_Turns};
constexpr Technology kRegion_L3_1{"Region_L3_1", &DataClass_Ctr::Ctr_Tech_Region_Line_3, 1, &PanelsHub::TCK_P_TButts_Region_3_Line_Turns};
constexpr Technology kRegion_L4_0{"Region_L4_0", &DataClass_Ctr::Ctr_Tech_Region_Line_4, 0, &PanelsHub::TCK_P_TButts_Region_4_Line_Turns};

enum class When { Always, AtWar, FiveRegions, TenRegions };

struct Row {
    const Technology& technology;
    When when;
};

// The research priority list: the first row whose technology is open to the country is chosen.
// Rows 1 to 16 hold conditions; rows 17 to 32 take what is left, whatever the war and the regions.
const std::array<Row, 32> kPriorities{{
    {kRegion_L4_0, When::AtWar},      {kRegion_L1_0, When::FiveRegions}, {kRegion_L2_0, When::FiveRegions},
    {kRegion_L3_0, When::AtWar},      {kRegion_L1_1, When::TenRegions},  {kRegion_L2_1, When::TenRegions},
    {kRegion_L3_1, When::AtWar},      {kArmy_L3_0, When::AtWar},         {kArmy_L2_0, When::AtWar},
    {kArmy_L1_0, When::AtWar},        {kArmy_L3_1, When::AtWar},         {kArmy_L2_1, When::AtWar},
    {kArmy_L1_1, When::AtWar},        {kArmy_L3_2, When::AtWar},         {kArmy_L2_2, When::AtWar},
    {kArmy_L1_2, When::AtWar},        {kRegion_L1_0, When::Always},      {kRegion_L2_0, When::Always},
    {kRegion_L1_1, When::Always},     {kRegion_L2_1, When::Always},      {kRegion_L4_0, When::Always},
    {kRegion_L3_0, When::Always},     {kRegion_L3_1, When::Always},      {kArmy_L3_0, When::Always},
    {kArmy_L3_1, When::Always},       {kArmy_L2_0, When::Always},        {kArmy_L1_0, When::Always},
    {kArmy_L3_2, When::Always},       {kArmy_L2_1, When::Always},        {kArmy_L1_1, When::Always},
    {kArmy_L2_2, When::Always},       {kArmy_L1_2, When::Always},
}};

// The last technology of each line the list holds: with all of them researched the country
// researches nothing more.
const std::array<const Technology*, 7> kLineEnds{&kArmy_L1_2, &kArmy_L2_2, &kArmy_L3_2, &kRegion_L1_1,
                                                 &kRegion_L2_1, &kRegion_L3_1, &kRegion_L4_0};

bool researched(const DataClass_Ctr& c, const tabula::StrArray DataClass_Ctr::*line, int index) {
    const tabula::StrArray& l = c.*line;
    return index >= 0 && static_cast<std::size_t>(index) < l.size() && l[static_cast<std::size_t>(index)] == kYES;
}
bool researched(const DataClass_Ctr& c, const Technology& t) { return researched(c, t.line, t.index); }

// Open to the country: not researched, and every earlier technology of its line researched.
bool open_to(const DataClass_Ctr& c, const Technology& t) {
    if (researched(c, t)) return false;
    for (int i = 0; i < t.index; ++i)
        if (!researched(c, t.line, i)) return false;
    return true;
}

bool holds(const DataClass_Ctr& c, When when) {
    switch (when) {
        case When::Always: return true;
        case When::AtWar: return c.Ctr_Enemies_Amt >= 1;
        case When::FiveRegions: return c.Ctr_Regions_Amt >= 5;
        case When::TenRegions: return c.Ctr_Regions_Amt >= 10;
    }
    return false;
}

}  // namespace

Str TurnHub::Ctr_Do_Find_SuitableTecknology(int _WhatCountry) {
    GamePlayScr& h = hub();
    const DataClass_Ctr* c = hub_objects::country_data(h, _WhatCountry);
    if (!c) return kNO;
    for (const Row& row : kPriorities) {
        if (!open_to(*c, row.technology) || !holds(*c, row.when)) continue;
        Ctr_Suitable_Tecknology_Str = row.technology.id;
        Ctr_Suitable_Tecknology_Turns_Amt = country_action::at(h.*row.technology.turns, row.technology.index);
        return kYES;
    }
    return kNO;
}

void country_action::research(Call& c) {
    bool all_done = true;
    for (const Technology* t : kLineEnds) all_done = all_done && researched(c.me, *t);
    if (all_done || c.me.Ctr_Tech_TurnsLeft != 0) return;
    if (c.h.Ctr_Do_Find_SuitableTecknology(c.country) != kYES) return;
    c.me.Ctr_Tech_TurnsLeft = c.h.Ctr_Suitable_Tecknology_Turns_Amt;
    c.me.Ctr_Tech_ResearchingTech_Str = c.h.Ctr_Suitable_Tecknology_Str;
}
