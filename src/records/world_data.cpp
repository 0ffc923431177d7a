// The menu's world data: the country roster with its religions, the default teams, the working arrays,
// the built-in scenarios and the country buttons of the new-game lists.
#include <algorithm>
#include <array>

#include "menu/main_menu_scr.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/builtin_scenarios.h"

namespace {

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

// The religion table: base religion, denomination, and the country ids of the row.
struct ReligionRow {
    const char* base;
    const char* religion;
    // Both ends of a range belong to it, so a single country is written with the same id twice, as
    // in {46, 46}.
    std::vector<CountryRange> ids;
};

const std::vector<ReligionRow>& religion_table() {
    using R = CountryRange;
    // Together the rows name ids 0 to 277 exactly once. Keep it so when editing: an id in two rows
    // would take the later row's religion, and an id in none would stay at kNull.
    static const std::vector<ReligionRow> rows = {
        {"Christianity", "Catholicism",
         {R{2, 2}, R{4, 10}, R{14, 16}, R{24, 24}, R{27, 27}, R{30, 30}, R{33, 33}, R{37, 38}, R{56, 59}, R{69, 99},
          R{144, 152}, R{155, 156}, R{163, 163}, R{165, 165}, R{173, 173}, R{176, 177}, R{185, 211}, R{214, 215},
          R{265, 277}}},
        {"Christianity", "Protestantism",
         {R{0, 1}, R{3, 3}, R{18, 23}, R{25, 26}, R{60, 68}, R{153, 154}, R{157, 157}, R{161, 161}, R{164, 164},
          R{170, 171}, R{174, 175}, R{179, 179}, R{181, 184}, R{212, 213}, R{216, 264}}},
        {"Christianity", "Orthodoxy",
         {R{11, 13}, R{28, 29}, R{31, 31}, R{34, 36}, R{39, 39}, R{41, 41}, R{49, 49}, R{100, 124}, R{127, 127},
          R{130, 143}, R{158, 159}, R{162, 162}, R{172, 172}, R{178, 178}, R{180, 180}}},
        {"Islam", "Sunnism",
         {R{17, 17}, R{32, 32}, R{42, 42}, R{45, 45}, R{47, 48}, R{50, 55}, R{125, 126}, R{128, 129}, R{160, 160},
          R{166, 169}}},
        {"Islam", "Shiism", {R{40, 40}, R{43, 44}}},
        {"Judaism", "Judaism", {R{46, 46}}},
    };
    return rows;
}

// Which components of a copied row go into which of the menu's arrays. Child 0 is always the flag
// image and child 1 the name; a null member is a component the list does not take.
template <class T>
using Arr = std::vector<T*> MenuWorldData::*;

// Holds pointers to members, not arrays, so that one routine can build any of the lists:
// this->*columns.bg picks the array of the list at hand.
struct ListSpec {
    tabula::Node* MenuWorldData::*row_template;
    tabula::Node* MenuWorldData::*content;
    Arr<tabula::Outline> outline;
    // Required in each list, as is flag: Ctrs_Lists_DoMake reads both without a null check, and
    // uses bg to tell whether a row exists. The other columns are reached through helpers that
    // accept null.
    Arr<tabula::Image> bg;
    Arr<tabula::Image> flag;
    Arr<tabula::Text> name;
    Arr<tabula::Image> child2_image;
    Arr<tabula::Outline> child2_outline;
    Arr<tabula::Text> child3_text;
    Arr<tabula::Image> child4_image;
    Arr<tabula::Outline> child4_outline;
};

using W = MenuWorldData;
// The order must follow the numeric values of CountryList, because spec_of uses the value as an
// index; kNames in make_country_row_template has the same order. The entries are positional, so a
// new ListSpec member has to be added at the same place in all five.
const std::array<ListSpec, kCountryListCount> kLists{{
    {&W::PRF_CountryButton_NG_M_Ctrs_List, &W::NG_R_List_Content, &W::NG_R_List_CB_Outlines, &W::NG_R_List_CB_BGs,
     &W::NG_R_List_CB_Flags, &W::NG_R_List_CB_Names, &W::NG_R_List_CB_Marked_Icons, nullptr, nullptr, nullptr,
     nullptr},
    {&W::PRF_CountryButton_NG_T_Ctrs_List, &W::NG_T_Ctrs_List_Content, nullptr, &W::NG_T_Ctrs_List_CB_BGs,
     &W::NG_T_Ctrs_List_CB_Flags, &W::NG_T_Ctrs_List_CB_Names, nullptr, &W::NG_T_Ctrs_List_CB_Delete_Outlines,
     nullptr, nullptr, nullptr},
    {&W::PRF_CountryButton_NG_T_Ctrs_Add_List, &W::NG_T_Ctrs_Add_List_Content, &W::NG_T_Ctrs_Add_List_CB_Outlines,
     &W::NG_T_Ctrs_Add_List_CB_BGs, &W::NG_T_Ctrs_Add_List_CB_Flags, &W::NG_T_Ctrs_Add_List_CB_Names,
     &W::NG_T_Ctrs_Add_List_CB_TeamCircle_Clrs, nullptr, &W::NG_T_Ctrs_Add_List_CB_TeamCircle_Txts,
     &W::NG_T_Ctrs_Add_List_CB_Marked_Icos, nullptr},
    {&W::PRF_CountryButton_NG_P_Ctrs_List, &W::NG_P_List_Content, &W::NG_P_List_CB_Outlines, &W::NG_P_List_CB_BGs,
     &W::NG_P_List_CB_Flags, &W::NG_P_List_CB_Names, &W::NG_P_List_List_CB_TeamCircle_Clrs, nullptr,
     &W::NG_P_List_List_CB_TeamCircle_Txts, nullptr, nullptr},
    {&W::PRF_CountryButton_NG_P_Ctrs_Added_List, &W::NG_P_Added_List_Content, nullptr, &W::NG_P_Added_List_CB_BGs,
     &W::NG_P_Added_List_CB_Flags, &W::NG_P_Added_List_CB_Names, &W::NG_P_Added_List_List_CB_TeamCircle_Clrs,
     nullptr, &W::NG_P_Added_List_List_CB_TeamCircle_Txts, &W::NG_P_Added_List_CB_Delete_Images,
     &W::NG_P_Added_List_CB_Delete_Outlines},
}};

const ListSpec& spec_of(CountryList list) { return kLists[static_cast<std::size_t>(list)]; }

// New entries start as null and existing ones are kept, so a second run still finds the rows made
// by the first. A null member means that the list has no such column, which lets the caller pass
// all columns without testing them.
template <class T>
void resize_list(MenuWorldData& w, Arr<T> member, std::size_t n) {
    if (member != nullptr) (w.*member).resize(n, nullptr);
}

// The array must already reach index i, so resize_list has to run first. A row that lacks the
// child stores null.
template <class T>
void store(MenuWorldData& w, Arr<T> member, std::size_t i, const tabula::Node* object) {
    if (member != nullptr) (w.*member)[i] = object != nullptr ? object->get<T>() : nullptr;
}

// Turns on the entries named by slots and never turns one off. Slots outside the array are
// skipped: with 8 entries, {2, 9} sets entry 2 alone.
void set_entries(tabula::StrArray& entries, const std::vector<int>& slots) {
    for (int s : slots)
        if (s >= 0 && static_cast<std::size_t>(s) < entries.size()) entries[static_cast<std::size_t>(s)] = kYES;
}

// Fills built-in slot `table` of a map into its freshly set-up record.
void fill_builtin(DataClass_Scenario& sc, const BuiltInSlot& table, const ScenarioTable* regions) {
    // The arrays of sc must have their final sizes before this runs, since their lengths are the
    // bounds for everything written below.
    sc.Game_GameAge_ID = table.age_id;
    const std::size_t r = sc.Regs_Owner.size();
    const std::size_t n = sc.Ctrs_Regions_Amt.size();
    // Without a table all regions stay with country 0 and have no army, so on a map of 100 regions
    // the count below gives country 0 all 100.
    if (regions != nullptr) {
        // Regions beyond the table's keep owner 0 without army.
        for (std::size_t k = 0; k < r && k < regions->owners.size(); ++k) sc.Regs_Owner[k] = regions->owners[k];
        // Armies are a list of region numbers, unlike owners, which has one value per region.
        for (int a : regions->armies)
            if (a >= 0 && static_cast<std::size_t>(a) < r) sc.Regs_HasArmy[static_cast<std::size_t>(a)] = kYES;
    }
    // Counted from the finished arrays, after owners and armies are in place, so the totals agree
    // with them. For example, owners 0, 2, 2 with an army in region 2 give country 2 two regions
    // and one army.
    for (std::size_t k = 0; k < r; ++k) {
        const int owner = sc.Regs_Owner[k];
        if (owner < 0 || static_cast<std::size_t>(owner) >= n) continue;  // counts for nobody
        ++sc.Ctrs_Regions_Amt[static_cast<std::size_t>(owner)];
        if (sc.Regs_HasArmy[k] == kYES) ++sc.Ctrs_Armies_Amt[static_cast<std::size_t>(owner)];
    }
    for (const BuiltInTeam& t : table.teams) {
        // Slot 0 is refused along with slots out of range, so team 0 keeps its default record and
        // stays off in a built-in scenario. Teams_IsOn needs no check of its own, as the caller
        // gives it the same length as Teams_Datas.
        if (t.slot <= 0 || static_cast<std::size_t>(t.slot) >= sc.Teams_Datas.size()) continue;
        const auto j = static_cast<std::size_t>(t.slot);
        sc.Teams_IsOn[j] = kYES;
        // A country named by two teams ends up in the one that comes later in the table.
        for (const CountryRange& m : t.members)
            for (int c = m.first; c <= m.last; ++c)
                if (c >= 0 && static_cast<std::size_t>(c) < sc.Ctrs_Teams.size())
                    sc.Ctrs_Teams[static_cast<std::size_t>(c)] = t.slot;
        DataClass_Team& rec = *sc.Teams_Datas[j];
        // These flags are only ever switched on, over the kNO of default_team. War between members
        // has no entry here and stays kNO.
        if (t.alliance) rec.Team_Ctrs_Between_Alliance = kYES;
        if (t.trade) rec.Team_Ctrs_Between_Trade = kYES;
        if (t.pact) rec.Team_Ctrs_Between_Pact = kYES;
        if (t.pass) rec.Team_Ctrs_Between_Pass = kYES;
        // The relations are written to this team's record alone. For a relation to show on both
        // sides, the table must list it under both teams.
        set_entries(rec.Team_Teams_IsOn, t.listed);
        set_entries(rec.Team_Teams_Attitude_War, t.war);
        set_entries(rec.Team_Teams_Attitude_Alliance, t.alliance_with);
        set_entries(rec.Team_Teams_Attitude_Trade, t.trade_with);
    }
}

}  // namespace

// Each call returns a separate record with every flag at kNO. The four arrays have one entry per
// team, the team itself included, and are indexed by team slot.
std::shared_ptr<DataClass_Team> default_team(std::size_t teams) {
    auto t = std::make_shared<DataClass_Team>();
    t->Team_Ctrs_Between_War = kNO;
    t->Team_Ctrs_Between_Alliance = kNO;
    t->Team_Ctrs_Between_Trade = kNO;
    t->Team_Ctrs_Between_Pact = kNO;
    t->Team_Ctrs_Between_Pass = kNO;
    t->Team_Teams_IsOn.assign(teams, kNO);
    t->Team_Teams_Attitude_War.assign(teams, kNO);
    t->Team_Teams_Attitude_Alliance.assign(teams, kNO);
    t->Team_Teams_Attitude_Trade.assign(teams, kNO);
    return t;
}

// Map numbers start at 0 while the member names start at 1, so map 0 is Map_1_Scenarios. The
// pointer refers to a member of this object; another number gives null.
std::vector<std::shared_ptr<DataClass_Scenario>>* MenuWorldData::Map_Scenarios(int map) {
    switch (map) {
        case 0: return &Map_1_Scenarios;
        case 1: return &Map_2_Scenarios;
        case 2: return &Map_3_Scenarios;
        default: return nullptr;
    }
}

tabula::StrArray* MenuWorldData::Map_Scenarios_IsOn(int map) {
    switch (map) {
        case 0: return &Map_1_Scenarios_IsOn;
        case 1: return &Map_2_Scenarios_IsOn;
        case 2: return &Map_3_Scenarios_IsOn;
        default: return nullptr;
    }
}

// The number of region images in the menu defines how many regions a map has, and with it the size
// of the owner and army arrays of its scenarios.
std::size_t MenuWorldData::Map_Regions_Amt(int map) const {
    switch (map) {
        case 0: return NG_M_Map_1_Regions_Images.size();
        case 1: return NG_M_Map_2_Regions_Images.size();
        case 2: return NG_M_Map_3_Regions_Images.size();
        default: return 0;
    }
}

// The sizes come from arrays of the scene, which must be filled before this call:
// Ctrs_Flags_and_Colors for countries, NG_T_Teams_List_TB_BGs for teams, NG_M_Scenario_Buttons_BGs
// for scenario slots and the region images for regions. A second call replaces the country, team
// and scenario records but keeps the list rows already made.
void MenuWorldData::ManualStart() {
    Ctrs_DoSet_Religions();
    Teams_DoSet_Defaults();
    for (int map = 0; map < kScenarioMaps; ++map) Scenarios_DoSet_BuiltIn(map);
    for (int list = 0; list < kCountryListCount; ++list) Ctrs_Lists_DoMake(static_cast<CountryList>(list));
}

void MenuWorldData::Ctrs_DoSet_Religions() {
    const std::size_t n = Ctrs_Flags_and_Colors.size();
    Datas_Countries.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto c = std::make_shared<DataClass_Ctr>();
        // Marks a country without a religion until the table is applied; ids past the table, such
        // as 278 in a longer roster, keep this value.
        c->Ctr_Religion_Base = kNull;
        c->Ctr_Religion_Religion = kNull;
        Datas_Countries[i] = std::move(c);
    }
    // A roster shorter than the table leaves the ids beyond it out.
    for (const ReligionRow& row : religion_table()) {
        const tabula::Str base(row.base);
        const tabula::Str religion(row.religion);
        // With a roster of 52 countries the range {50, 55} writes ids 50 and 51 and stops.
        for (const CountryRange& ids : row.ids)
            for (int id = ids.first; id <= ids.last && static_cast<std::size_t>(id) < n; ++id) {
                Datas_Countries[static_cast<std::size_t>(id)]->Ctr_Religion_Base = base;
                Datas_Countries[static_cast<std::size_t>(id)]->Ctr_Religion_Religion = religion;
            }
    }
}

void MenuWorldData::Teams_DoSet_Defaults() {
    const std::size_t t = NG_T_Teams_List_TB_BGs.size();
    const std::size_t n = Ctrs_Flags_and_Colors.size();
    Teams_Names.resize(t);
    Teams_IsOn.resize(t);
    Teams_IsOn.fill(kNO);
    // Team 0 is the one team that starts switched on. The test keeps a menu without team buttons
    // from writing to an empty array.
    if (t > 0) Teams_IsOn[0] = kYES;
    Ctrs_Names.resize(n);
    Ctrs_Economy.resize(n);
    Ctrs_Teams.resize(n);
    Ctrs_IsPlayer.resize(n);
    Ctrs_Regions_Amt.resize(n);
    Ctrs_Armies_Amt.resize(n);
    Teams_Datas.resize(t);
    // One record per slot; a single shared one would make a change to one team show up in all of
    // them.
    for (std::size_t i = 0; i < t; ++i) Teams_Datas[i] = default_team(t);
}

// The map must be 0, 1 or 2, as both lookups return null for other numbers and are dereferenced at
// once.
void MenuWorldData::Scenarios_DoSet_BuiltIn(int map) {
    std::vector<std::shared_ptr<DataClass_Scenario>>& slots = *Map_Scenarios(map);
    tabula::StrArray& on = *Map_Scenarios_IsOn(map);
    const std::size_t s = NG_M_Scenario_Buttons_BGs.size();
    const std::size_t n = Ctrs_Flags_and_Colors.size();
    const std::size_t r = Map_Regions_Amt(map);
    const std::size_t t = NG_T_Teams_List_TB_BGs.size();

    // The owner and army tables of the map's built-in slots; without them only the clean map is built.
    const ScenarioFile file = read_scenario_file(Data_ScenariosPath, map, r);
    // Neither case ends the method. An absent file is logged as a warning and an unusable one as
    // an error, and the loop below then runs with no region tables.
    if (file.missing) {
        tabula::log_warning("Built-in scenarios of map " + std::to_string(map) + " left out: " + file.error);
    } else if (!file) {
        tabula::log_error("Built-in scenarios of map " + std::to_string(map) + " refused: " + file.error);
    }

    slots.resize(s);
    on.resize(s);
    // Each slot receives a fully sized record even if it stays off, so code that indexes the slots
    // finds an object behind every entry.
    for (std::size_t i = 0; i < s; ++i) {
        auto sc = std::make_shared<DataClass_Scenario>();
        on[i] = kNO;
        sc->Ctrs_Teams.resize(n);
        sc->Ctrs_Regions_Amt.resize(n);
        sc->Ctrs_Armies_Amt.resize(n);
        sc->Regs_Owner.resize(r);
        sc->Regs_HasArmy.resize(r);
        sc->Teams_Datas.resize(t);
        sc->Teams_Names.assign(t, kNull);
        sc->Teams_IsOn.assign(t, kNO);
        for (std::size_t j = 0; j < t; ++j) sc->Teams_Datas[j] = default_team(t);

        const BuiltInSlot* builtin = builtin_slot(map, static_cast<int>(i));
        // The clean map needs no owner table, which is why it can be built when the file cannot be
        // read.
        const bool clean = static_cast<int>(i) == kCleanMapScenarioSlot;
        const ScenarioTable* regions = file ? file.table(static_cast<int>(i)) : nullptr;
        // If the file is missing, the clean slot is still switched on when it has a built-in
        // entry, while any other slot stays kNO with its default record. With a readable file, a
        // slot needs both a built-in entry and a table.
        if (builtin != nullptr && (clean || regions != nullptr)) {
            on[i] = kYES;
            fill_builtin(*sc, *builtin, regions);
        }
        slots[i] = std::move(sc);
    }
}

// Works in two passes: the first makes the rows that are still missing and records their
// components, the second sets the flags on all rows. Without a template, a content node or a
// scene, the first pass is skipped and entries not filled earlier stay null.
void MenuWorldData::Ctrs_Lists_DoMake(CountryList list) {
    const ListSpec& columns = spec_of(list);
    const std::size_t n = Ctrs_Flags_and_Colors.size();
    resize_list(*this, columns.outline, n);
    resize_list(*this, columns.bg, n);
    resize_list(*this, columns.flag, n);
    resize_list(*this, columns.name, n);
    resize_list(*this, columns.child2_image, n);
    resize_list(*this, columns.child2_outline, n);
    resize_list(*this, columns.child3_text, n);
    resize_list(*this, columns.child4_image, n);
    resize_list(*this, columns.child4_outline, n);

    tabula::Node* row_template = this->*columns.row_template;
    tabula::Node* content = this->*columns.content;
    // The background doubles as the sign that row i exists, so a template without an Image on its
    // root would get its rows made again on each run.
    std::vector<tabula::Image*>& bgs = this->*columns.bg;
    if (row_template != nullptr && content != nullptr && content->scene() != nullptr) {
        tabula::Scene& scene = *content->scene();
        const tabula::Vec3 at = content->world_position();
        for (std::size_t i = 0; i < n; ++i) {
            if (bgs[i] != nullptr) continue;  // made by an earlier run
            tabula::Node* row = scene.clone(*row_template, content);
            // Rows made so far remain usable and the rest stay null; a later run carries on from
            // the first missing one.
            if (row == nullptr) break;
            // The template is kept inactive, so the copy has to be switched on.
            row->set_active(true);
            row->set_world_position(at);
            store(*this, columns.outline, i, row);
            store(*this, columns.bg, i, row);
            store(*this, columns.flag, i, row->child(0));
            store(*this, columns.name, i, row->child(1));
            // The image and the outline of child 2 sit on the same node; the list's spec decides
            // which of them is kept. Child 4 works alike.
            store(*this, columns.child2_image, i, row->child(2));
            store(*this, columns.child2_outline, i, row->child(2));
            store(*this, columns.child3_text, i, row->child(3));
            store(*this, columns.child4_image, i, row->child(4));
            store(*this, columns.child4_outline, i, row->child(4));
        }
    }
    // A separate pass, so that rows from an earlier run also pick up the current flag sprites. The
    // name texts are not written here.
    std::vector<tabula::Image*>& flags = this->*columns.flag;
    for (std::size_t i = 0; i < n; ++i)
        if (flags[i] != nullptr && Ctrs_Flags_and_Colors[i] != nullptr) flags[i]->sprite = Ctrs_Flags_and_Colors[i]->sprite;
}

// Builds the row that Ctrs_Lists_DoMake copies. Both read the same ListSpec, so the components
// added here are the ones looked up there. Rows are read by child index, which makes the order of
// creation below part of the contract, while the child names play no part in the lookup.
tabula::Node* make_country_row_template(tabula::Scene& scene, CountryList list, tabula::Node* parent) {
    static constexpr const char* kNames[kCountryListCount] = {"CountryButton_NG_M_Ctrs_List", "CountryButton_NG_T_Ctrs_List",
                                                              "CountryButton_NG_T_Ctrs_Add_List",
                                                              "CountryButton_NG_P_Ctrs_List",
                                                              "CountryButton_NG_P_Ctrs_Added_List"};
    const ListSpec& columns = spec_of(list);
    tabula::Node* row = scene.create(kNames[static_cast<std::size_t>(list)], parent);
    // Keeps the template itself from appearing as an extra row.
    row->set_active(false);
    auto* rect = row->add<tabula::Layout>();
    rect->size = {320, 32};
    row->add<tabula::Image>();
    row->add<tabula::Button>();
    // Outlines start disabled, here and on the children, so a fresh copy shows none.
    if (columns.outline != nullptr) row->add<tabula::Outline>()->enabled = false;

    // Creates each child directly under the row; the order of the calls sets the index by which it
    // is found later.
    auto child = [&](const char* name, tabula::Vec2 pos, tabula::Vec2 size) {
        tabula::Node* c = scene.create(name, row);
        auto* r = c->add<tabula::Layout>();
        r->offset = pos;
        r->size = size;
        return c;
    };
    child("Flag", {-136, 0}, {40, 26})->add<tabula::Image>()->hit_target = false;
    auto* name = child("Name", {20, 0}, {240, 28})->add<tabula::Text>();
    name->alignment = tabula::TextAlign::Left;
    name->hit_target = false;
    // Child 2: a mark image, a team circle or a delete button; child 3 the circle's text; child 4 a
    // mark or a delete button.
    if (columns.child2_image != nullptr || columns.child2_outline != nullptr) {
        tabula::Node* c = child("Badge", {140, 0}, {26, 26});
        // Added even when the list stores just the outline, as the NG_T_Ctrs_List row does.
        c->add<tabula::Image>();
        // An outline column marks a child that can be pressed, so the button comes with it.
        if (columns.child2_outline != nullptr) {
            c->add<tabula::Button>();
            c->add<tabula::Outline>()->enabled = false;
        }
    }
    // The text is child 3 only because each list with this column also has a Badge. A list with
    // the text but no Badge would put it at index 2, where the lookup expects the badge.
    if (columns.child3_text != nullptr) {
        auto* t = child("BadgeText", {140, 0}, {26, 26})->add<tabula::Text>();
        t->alignment = tabula::TextAlign::Center;
        t->hit_target = false;
    }
    // Likewise relies on BadgeText being there, which holds for both lists that have this column.
    // The node is 28 units from the Badge and both are 26 wide, which leaves a gap of 2.
    if (columns.child4_image != nullptr || columns.child4_outline != nullptr) {
        tabula::Node* c = child("Mark", {112, 0}, {26, 26});
        c->add<tabula::Image>();
        if (columns.child4_outline != nullptr) {
            c->add<tabula::Button>();
            c->add<tabula::Outline>()->enabled = false;
        }
    }
    // The row now has three children for the first two lists, four for NG_P_Ctrs_List and five for
    // the two lists with a Mark.
    return row;
}
