/*
 * Holds the tutorial's script: the names to colour, and the chains and steps, built as tables on
 * first use. A step points at its chain by index, and make_steps takes the chain's tap total as
 * the step's count, so the chains exist before the steps are finished. TutorialScr reads both
 * tables through tutorial_steps() and tutorial_chains(). Names are the link to the scene's
 * objects, so they must match the registered ones letter for letter.
 */
#include "tutorial/tutorial_steps.h"

// ManualStart looks up each name and takes the object's image into the hint colour cycle. A
// highlight that a step shows but that is missing here would still appear, yet the cycle would not
// colour it. The size is repeated in the header; a shorter list would compile and leave empty
// names at the end.
const std::array<std::string_view, 43> kTutorialHints{
    // On the HUD.
    "_Hint_Main_Flag", "_Hint_Main_Profit", "_Hint_Main_Resources_1", "_Hint_Main_Resources_2",
    "_Hint_Main_Diplomacy",
    // On the region tab.
    "_Hint_Reg_Upgrades_Title", "_Hint_Reg_Upgrade_Region", "_Hint_Reg_Upgrade_Barrack",
    "_Hint_Reg_Upgrade_Garrison",
    // On the region panel.
    "_Hint_CH_P_WholePanel", "_Hint_CH_P_Switch_Region", "_Hint_CH_P_Switch_Buildings",
    "_Hint_CH_P_Switch_Garrison", "_Hint_CH_P_Switch_Army", "_Hint_CH_P_Army_Disband", "_Hint_CH_P_Army_Move",
    "_Hint_CH_P_Buildings_Title", "_Hint_CH_P_Building_Slot_1", "_Hint_CH_P_Building_Slot_2",
    "_Hint_CH_P_Building_Slot_3", "_Hint_CH_P_Building_Slot_4", "_Hint_CH_P_Troops_Title",
    "_Hint_CH_P_Troop_Slot_1", "_Hint_CH_P_Troop_Slot_3",
    // On the diplomacy list.
    "_Hint_DIL_P_List_List", "_Hint_DIL_P_List_Data", "_Hint_DIL_P_List_Title", "_Hint_DIL_P_Map_Map",
    "_Hint_DIL_P_Map_Title", "_Hint_DIL_P_Map_Negotiations",
    // On the offer panel.
    "_Hint_DIO_P_Country_Name", "_Hint_DIO_P_Country_Data", "_Hint_DIO_P_Country_DiplomacicStatus",
    "_Hint_DIO_P_Offers_Buttons_MainThree",
    // On the country panel.
    "_Hint_CTR_P_DiplomaticStatus", "_Hint_CTR_P_Resources_Title", "_Hint_CTR_P_Resource_Gold",
    "_Hint_CTR_P_Resource_Food", "_Hint_CTR_P_Resource_Recruits", "_Hint_CTR_P_Economy", "_Hint_CTR_P_Actions",
    // On the technology tree.
    "_Hint_TCK_P_Turns", "_Hint_TCK_P_Research",
};

// The nine region targets must stay at the front, in the order of kTutorialTargetRegions:
// Region_Target_Shown tests just the first kTutorialRegionTargets names, and _HintButt_Region_4 at
// index 3 stands over region 129.
const std::array<std::string_view, 53> kTutorialHintButts{
    // On the map, over the regions 150, 237, 20, 129, 127, 144, 153, 1 and 177.
    "_HintButt_Region_1", "_HintButt_Region_2", "_HintButt_Region_3", "_HintButt_Region_4", "_HintButt_Region_5",
    "_HintButt_Region_6", "_HintButt_Region_7", "_HintButt_Region_8", "_HintButt_Region_9",
    // On the HUD.
    "_HintButt_MUI_Flag", "_HintButt_MUI_Country", "_HintButt_MUI_Technologies", "_HintButt_MUI_Diplomacy",
    "_HintButt_MUI_NextTurn",
    // On the region panel.
    "_HintButt_CH_P_Switch_Region", "_HintButt_CH_P_Switch_Buildings", "_HintButt_CH_P_Switch_Garrison",
    "_HintButt_CH_P_Switch_Army", "_HintButt_CH_P_Close_Panel", "_HintButt_CH_P_Upgrade_Garrison",
    "_HintButt_CH_P_Upgrade_Barrack", "_HintButt_CH_P_Buildings_Slot_1", "_HintButt_CH_P_Troop_Slot_1",
    "_HintButt_CH_P_Troop_Slot_2", "_HintButt_CH_P_Troop_Slot_3", "_HintButt_CH_P_Troop_Slot_4",
    "_HintButt_CH_P_Army_Move",
    // On the build panel.
    "_HintButt_CH_P_BuildBuildings_Slot_2", "_HintButt_CH_P_BuildBuildings_Switch_Gold",
    "_HintButt_CH_P_BuildBuildings_Switch_Food", "_HintButt_CH_P_BuildBuildings_Switch_Recruits",
    "_HintButt_CH_P_BuildBuildings_Close",
    // On the hire panel.
    "_HintButt_CH_P_HireTroop_Slot_1", "_HintButt_CH_P_HireTroop_Slot_2", "_HintButt_CH_P_HireTroop_Slot_3",
    "_HintButt_CH_P_HireTroop_Switch_1", "_HintButt_CH_P_HireTroop_Switch_2", "_HintButt_CH_P_HireTroop_Switch_3",
    "_HintButt_CH_P_HireTroop_Close",
    // On the diplomacy screens.
    "_HintButt_DIL_P_List_Country_1", "_HintButt_DIL_P_Map_Negotiations", "_HintButt_DIO_P_Offers_Add",
    "_HintButt_DIO_P_Offers_Peace", "_HintButt_DIO_P_Offers_Trade", "_HintButt_DIO_P_Offers_Send",
    "_HintButt_DIO_P_ClosePanel",
    // On the country panel, the attack dialog, the your-turn card and the technology tree.
    "_HintButt_CTR_P_ClosePanel", "_HintButt_ATK_P_Attack", "_HintButt_ATK_P_Conquer", "_HintButt_YTR_P_Start",
    "_HintButt_TCK_P_Army_L1_0", "_HintButt_TCK_P_Research", "_HintButt_TCK_P_Close_Panel",
};

// Counts taps, not targets: chain C has 8 targets, three of them taking two taps, so it returns
// 11. chain_tap works out the current tap from this same total. A chain without targets gives 0.
int TutorialChain::taps() const {
    int n = 0;
    for (const TutorialChainTarget& t : targets) n += t.taps;
    return n;
}

namespace {

// Short names of the targets the chains repeat.
constexpr std::string_view R1 = "_HintButt_Region_1", R2 = "_HintButt_Region_2", R3 = "_HintButt_Region_3",
                           R4 = "_HintButt_Region_4", R5 = "_HintButt_Region_5", R6 = "_HintButt_Region_6",
                           R7 = "_HintButt_Region_7", R8 = "_HintButt_Region_8", R9 = "_HintButt_Region_9";
// These names are looked up at run time, so a misspelt one still compiles: show() would find no
// object and do nothing, and the chain would reach a target that never appears.
constexpr std::string_view T1 = "_HintButt_CH_P_Troop_Slot_1", T2 = "_HintButt_CH_P_Troop_Slot_2",
                           T3 = "_HintButt_CH_P_Troop_Slot_3", T4 = "_HintButt_CH_P_Troop_Slot_4";
constexpr std::string_view H1 = "_HintButt_CH_P_HireTroop_Slot_1", H2 = "_HintButt_CH_P_HireTroop_Slot_2";
constexpr std::string_view HS1 = "_HintButt_CH_P_HireTroop_Switch_1", HS2 = "_HintButt_CH_P_HireTroop_Switch_2",
                           HS3 = "_HintButt_CH_P_HireTroop_Switch_3";
constexpr std::string_view HC = "_HintButt_CH_P_HireTroop_Close";
constexpr std::string_view AM = "_HintButt_CH_P_Army_Move";
constexpr std::string_view AT = "_HintButt_ATK_P_Attack";
constexpr std::string_view CQ = "_HintButt_ATK_P_Conquer";
constexpr std::string_view CP = "_HintButt_CH_P_Close_Panel";
constexpr std::string_view BuildSlot2 = "_HintButt_CH_P_BuildBuildings_Slot_2";
constexpr std::string_view Add = "_HintButt_DIO_P_Offers_Add";

// The camera and shown_by_scene keep their defaults. The first of the two taps lowers the step's
// count and leaves the target shown; the second hides it and brings up the next.
constexpr TutorialChainTarget twice(std::string_view name) { return {name, 2}; }

// The order must match the Chain enum, because a step finds its chain by position. A chain shows a
// target when the one before it is left, so the step that starts the chain must itself show the
// first: step 15 shows _HintButt_CH_P_Buildings_Slot_1 for chain A. The step numbers are written
// by hand and have to follow a renumbering of the steps.
std::vector<TutorialChain> make_chains() {
    // The fields after a name are taps, camera and shown_by_scene. Chain E takes 30 taps over 28
    // targets: its first _HintButt_ATK_P_Conquer is tap 4, reached at count 26, and moves the
    // camera to CameraPos_3; the second is tap 14, at count 16, and moves it to CameraPos_4. In
    // chain F the tap on the next-turn target hides it and shows nothing, and count 1 then waits
    // for the tap on the start target.
    return {
        {'A', 15, {{"_HintButt_CH_P_Buildings_Slot_1"}, {BuildSlot2}, {"_HintButt_CH_P_BuildBuildings_Switch_Food"},
                   {BuildSlot2}, {"_HintButt_CH_P_BuildBuildings_Switch_Recruits"}, {BuildSlot2},
                   {"_HintButt_CH_P_BuildBuildings_Close"}}},
        {'B', 18, {{"_HintButt_CH_P_Switch_Region"}, {"_HintButt_CH_P_Upgrade_Garrison"}, {"_HintButt_CH_P_Switch_Garrison"}}},
        {'C', 29, {{T3}, twice(H2), {HS2}, twice(H1), {HS1}, twice(T1), {H2}, {HC}}},
        {'D', 41, {{Add}, {"_HintButt_DIO_P_Offers_Peace"}, {Add}, {"_HintButt_DIO_P_Offers_Trade"},
                   {"_HintButt_DIO_P_Offers_Send"}}},
        // The first conquest moves the camera to the next front, the second to the one after.
        {'E', 54, {{R2}, {AM}, {R3}, {AT}, {CQ, 1, 3}, {R4}, {T2}, twice(H2), {H1}, {HC},
                   {AM}, {R5}, {AT}, {CQ, 1, 4}, {R6}, {T2}, twice(H2), {HS2}, {H1}, {HC}, {CP},
                   {R7}, {T2}, {HS1}, {H2}, {H1}, {HC}, {CP}}},
        {'F', 55, {{"_HintButt_MUI_NextTurn"}, {"_HintButt_YTR_P_Start", 1, 0, true}}},
        {'G', 56, {{R6}, {AM}, {R8}, {AT}, {CQ}, {R7}, {"_HintButt_CH_P_Switch_Region"},
                   {"_HintButt_CH_P_Upgrade_Barrack"}, {"_HintButt_CH_P_Switch_Army"}, {T4}, {HS3}, twice(H1), {HC},
                   {AM}, {R9}, {AT}, {CQ}}},
        {'H', 61, {{"_HintButt_TCK_P_Research"}, {"_HintButt_TCK_P_Close_Panel"}}},
    };
}

enum Chain { A, B, C, D, E, F, G, H };

// A step's number is its position in the list, which _Txts, _Pos and _Butt share, so inserting a
// step shifts the later ones against their texts. The list must keep kTutorialSteps entries,
// because Tutorial_TabOn_Button indexes it up to kTutorialLastStep without a bounds check.
std::vector<TutorialStep> make_steps() {
    // One list serves step 1, which shows these highlights, and step 2, which hides them, so the
    // two stay in agreement. The steps copy the vector, and its views point to string literals, so
    // nothing refers to this local after the return.
    const std::vector<std::string_view> main4{"_Hint_Main_Flag", "_Hint_Main_Profit", "_Hint_Main_Resources_1",
                                              "_Hint_Main_Resources_2"};
    // Step 6 shows all four. Step 7 hides them all and shows _Hint_Reg_Upgrade_Region again, which
    // works because entering a step hides before it shows; in the reverse order that highlight
    // would end up hidden.
    const std::vector<std::string_view> upgrades4{"_Hint_Reg_Upgrades_Title", "_Hint_Reg_Upgrade_Region",
                                                  "_Hint_Reg_Upgrade_Barrack", "_Hint_Reg_Upgrade_Garrison"};
    const std::vector<std::string_view> switches3{"_Hint_CH_P_Switch_Region", "_Hint_CH_P_Switch_Buildings",
                                                  "_Hint_CH_P_Switch_Garrison"};
    const std::vector<std::string_view> switches4{"_Hint_CH_P_Switch_Region", "_Hint_CH_P_Switch_Buildings",
                                                  "_Hint_CH_P_Switch_Garrison", "_Hint_CH_P_Switch_Army"};
    // Step 12 shows these slots together with the title. Step 13 hides the title alone, so the
    // slots stay framed until step 14 hides them with this list.
    const std::vector<std::string_view> slots4{"_Hint_CH_P_Building_Slot_1", "_Hint_CH_P_Building_Slot_2",
                                               "_Hint_CH_P_Building_Slot_3", "_Hint_CH_P_Building_Slot_4"};
    const std::vector<std::string_view> map3{"_Hint_DIL_P_Map_Map", "_Hint_DIL_P_Map_Title",
                                             "_Hint_DIL_P_Map_Negotiations"};
    const std::vector<std::string_view> country2{"_Hint_DIO_P_Country_Name", "_Hint_DIO_P_Country_Data"};
    const std::vector<std::string_view> research2{"_Hint_TCK_P_Turns", "_Hint_TCK_P_Research"};
    // On at steps 5, 17, 19 and 22, off at 6, 18, 20 and 23. Highlights stay on from step to step,
    // so a step that shows one needs a later step that hides it.
    constexpr std::string_view panel = "_Hint_CH_P_WholePanel";
    constexpr std::string_view flag = "_HintButt_MUI_Flag", country = "_HintButt_MUI_Country";

    // Each step needs a way on: the next button, or a target whose taps bring the count down. Step
    // 63 has neither and ends the tutorial as it is entered. A target shown without tap_hides or a
    // chain, as at steps 11, 16 and 30, stays on after its tap and is hidden by the following
    // step.
    std::vector<TutorialStep> s{
        /* 0 */ {.side = 'D', .next = true},
        /* 1 */ {.side = 'D', .next = true, .show = main4},
        /* 2 */ {.side = 'D', .next = true, .hide = main4},
        /* 3 */ {.side = 'D', .show = {R1}, .count = 1, .tap_hides = {R1}},
        /* 4 */ {.side = 'U', .next = true},
        /* 5 */ {.side = 'U', .next = true, .show = {panel}},
        /* 6 */ {.side = 'U', .next = true, .hide = {panel}, .show = upgrades4},
        /* 7 */ {.side = 'U', .next = true, .hide = upgrades4, .show = {"_Hint_Reg_Upgrade_Region"}},
        /* 8 */ {.side = 'U', .next = true, .hide = {"_Hint_Reg_Upgrade_Region"}, .show = {"_Hint_Reg_Upgrade_Barrack"}},
        /* 9 */ {.side = 'U', .next = true, .hide = {"_Hint_Reg_Upgrade_Barrack"}, .show = {"_Hint_Reg_Upgrade_Garrison"}},
        /* 10 */ {.side = 'U', .next = true, .hide = {"_Hint_Reg_Upgrade_Garrison"}, .show = switches3},
        // The tap leaves its target shown; step 12 hides it.
        /* 11 */ {.side = 'U', .hide = switches3, .show = {"_HintButt_CH_P_Switch_Buildings"}, .count = 1},
        /* 12 */ {.side = 'U', .next = true, .hide = {"_HintButt_CH_P_Switch_Buildings"},
                  .show = {"_Hint_CH_P_Buildings_Title", "_Hint_CH_P_Building_Slot_1", "_Hint_CH_P_Building_Slot_2",
                           "_Hint_CH_P_Building_Slot_3", "_Hint_CH_P_Building_Slot_4"}},
        /* 13 */ {.side = 'U', .next = true, .hide = {"_Hint_CH_P_Buildings_Title"}},
        /* 14 */ {.side = 'U', .next = true, .hide = slots4},
        /* 15 */ {.side = 'U', .show = {"_HintButt_CH_P_Buildings_Slot_1"}, .chain = A},
        // Steps 16 and 30 show a target without a count of their own: chain A (C) left 0, so one tap goes on.
        /* 16 */ {.side = 'U', .show = {"_HintButt_CH_P_Switch_Garrison"}},
        /* 17 */ {.side = 'U', .next = true, .hide = {"_HintButt_CH_P_Switch_Garrison"}, .show = {panel}},
        /* 18 */ {.side = 'U', .hide = {panel}, .show = {"_HintButt_CH_P_Switch_Region"}, .chain = B},
        /* 19 */ {.side = 'U', .next = true, .show = {panel}},
        /* 20 */ {.side = 'U', .hide = {panel}, .show = {CP}, .count = 1, .tap_hides = {CP}},
        /* 21 */ {.side = 'D', .show = {R2}, .count = 1, .camera = 2, .tap_hides = {R2}},
        /* 22 */ {.side = 'U', .next = true, .show = {panel, "_Hint_CH_P_Army_Move", "_Hint_CH_P_Army_Disband"}},
        /* 23 */ {.side = 'U', .next = true, .hide = {panel, "_Hint_CH_P_Army_Disband"}},
        /* 24 */ {.side = 'U', .next = true, .hide = {"_Hint_CH_P_Army_Move"}, .show = {"_Hint_CH_P_Army_Disband"}},
        /* 25 */ {.side = 'U', .next = true, .hide = {"_Hint_CH_P_Army_Disband"},
                  .show = {"_Hint_CH_P_Troop_Slot_1", "_Hint_CH_P_Troop_Slot_3"}},
        /* 26 */ {.side = 'U', .next = true, .hide = {"_Hint_CH_P_Troop_Slot_1", "_Hint_CH_P_Troop_Slot_3"},
                  .show = switches4},
        /* 27 */ {.side = 'U', .next = true, .hide = switches4, .show = {"_Hint_CH_P_Troops_Title"}},
        /* 28 */ {.side = 'U', .next = true, .hide = {"_Hint_CH_P_Troops_Title"}},
        /* 29 */ {.side = 'U', .show = {T3}, .chain = C},
        /* 30 */ {.side = 'U', .show = {CP}},
        /* 31 */ {.side = 'U', .hide = {CP}, .show = {"_HintButt_MUI_Diplomacy"}, .count = 1,
                  .tap_hides = {"_HintButt_MUI_Diplomacy"}},
        /* 32 */ {.side = 'R', .next = true, .show = {"_Hint_DIL_P_List_List"}},
        /* 33 */ {.side = 'R', .next = true, .hide = {"_Hint_DIL_P_List_List"}, .show = {"_Hint_DIL_P_List_Data"}},
        /* 34 */ {.side = 'R', .next = true, .hide = {"_Hint_DIL_P_List_Data"}, .show = {"_Hint_DIL_P_List_Title"}},
        /* 35 */ {.side = 'D', .hide = {"_Hint_DIL_P_List_Title"}, .show = {"_HintButt_DIL_P_List_Country_1"},
                  .count = 1, .tap_hides = {"_HintButt_DIL_P_List_Country_1"}},
        /* 36 */ {.side = 'L', .next = true, .show = map3},
        /* 37 */ {.side = 'L', .hide = map3, .show = {"_HintButt_DIL_P_Map_Negotiations"}, .count = 1,
                  .tap_hides = {"_HintButt_DIL_P_Map_Negotiations"}},
        /* 38 */ {.side = 'L', .next = true, .show = country2},
        /* 39 */ {.side = 'L', .next = true, .hide = country2, .show = {"_Hint_DIO_P_Country_DiplomacicStatus"}},
        /* 40 */ {.side = 'L', .next = true, .hide = {"_Hint_DIO_P_Country_DiplomacicStatus"},
                  .show = {"_Hint_DIO_P_Offers_Buttons_MainThree"}},
        /* 41 */ {.side = 'L', .hide = {"_Hint_DIO_P_Offers_Buttons_MainThree"}, .show = {Add}, .chain = D},
        /* 42 */ {.side = 'L', .show = {"_HintButt_DIO_P_ClosePanel"}, .count = 1,
                  .tap_hides = {"_HintButt_DIO_P_ClosePanel"}},
        /* 43 */ {.side = 'D', .show = {flag, country}, .count = 1, .tap_hides = {flag, country}},
        /* 44 */ {.side = 'R', .next = true, .show = {"_Hint_CTR_P_DiplomaticStatus"}},
        /* 45 */ {.side = 'D', .next = true, .hide = {"_Hint_CTR_P_DiplomaticStatus"}, .show = {"_Hint_CTR_P_Resources_Title"}},
        /* 46 */ {.side = 'D', .next = true, .hide = {"_Hint_CTR_P_Resources_Title"}, .show = {"_Hint_CTR_P_Resource_Gold"}},
        /* 47 */ {.side = 'D', .next = true, .hide = {"_Hint_CTR_P_Resource_Gold"}, .show = {"_Hint_CTR_P_Resource_Food"}},
        /* 48 */ {.side = 'D', .next = true, .hide = {"_Hint_CTR_P_Resource_Food"}, .show = {"_Hint_CTR_P_Resource_Recruits"}},
        /* 49 */ {.side = 'L', .next = true, .hide = {"_Hint_CTR_P_Resource_Recruits"}, .show = {"_Hint_CTR_P_Economy"}},
        /* 50 */ {.side = 'L', .next = true, .hide = {"_Hint_CTR_P_Economy"}, .show = {"_Hint_CTR_P_Actions"}},
        /* 51 */ {.side = 'L', .hide = {"_Hint_CTR_P_Actions"}, .show = {"_HintButt_CTR_P_ClosePanel"}, .count = 1,
                  .tap_hides = {"_HintButt_CTR_P_ClosePanel"}},
        /* 52 */ {.side = 'D', .next = true},
        /* 53 */ {.side = 'D', .next = true, .show = {"_Hint_Main_Diplomacy"}},
        /* 54 */ {.side = 'D', .hide = {"_Hint_Main_Diplomacy"}, .show = {R2}, .chain = E},
        /* 55 */ {.side = 'U', .show = {"_HintButt_MUI_NextTurn"}, .chain = F},
        /* 56 */ {.side = 'D', .show = {R6}, .chain = G},
        /* 57 */ {.side = 'D', .next = true},
        /* 58 */ {.side = 'D', .show = {"_HintButt_MUI_Technologies"}, .count = 1,
                  .tap_hides = {"_HintButt_MUI_Technologies"}},
        /* 59 */ {.side = 'R', .show = {"_HintButt_TCK_P_Army_L1_0"}, .count = 1,
                  .tap_hides = {"_HintButt_TCK_P_Army_L1_0"}},
        /* 60 */ {.side = 'L', .next = true, .show = research2},
        /* 61 */ {.side = 'L', .hide = research2, .show = {"_HintButt_TCK_P_Research"}, .chain = H},
        /* 62 */ {.side = 'D', .next = true},
        /* 63 */ {},
    };
    // Calling the function builds the chains now if nothing has asked for them yet. make_chains
    // must not call tutorial_steps() in return, as that would re-enter its unfinished
    // initialisation.
    const std::vector<TutorialChain>& chains = tutorial_chains();
    // The counts for A to H come out as 7, 3, 11, 5, 30, 2, 18 and 2, and replace a .count written
    // in the table. Were chain A's step to start at 8 instead, chain_tap would get 7 - 8 = -1 for
    // the first tap and move nothing.
    for (TutorialStep& step : s)
        if (step.chain >= 0) step.count = chains[static_cast<std::size_t>(step.chain)].taps();
    return s;
}

}  // namespace

const std::vector<TutorialChain>& tutorial_chains() {
    // Built on the first call and kept to the end of the program, so a reference that a caller
    // holds stays valid.
    static const std::vector<TutorialChain> chains = make_chains();
    return chains;
}

const std::vector<TutorialStep>& tutorial_steps() {
    // The first call also builds the chains, through make_steps. Callers index the result by step
    // number and must stay within 0 to kTutorialLastStep themselves.
    static const std::vector<TutorialStep> steps = make_steps();
    return steps;
}
