/*
 * Puts the tutorial's highlights and targets over the controls they frame, and makes taps on a
 * target's control reach the tutorial. The kPlaces table pairs each member name with a function
 * that looks its controls up in the hub at the time of the call. place_tutorial_objects walks the
 * table, fetches the registered frame by name and hands both to place(), which reparents, sizes
 * and draws the frame. The lookup helpers answer null for whatever they can't find, and place()
 * turns down a row with a null in it before touching the frame. Once the rows are done, the
 * buttons under targets get their listeners wrapped, one wrapper per button.
 */
#include "tutorial/tutorial_places.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>

#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "tutorial/tutorial_build.h"
#include "tutorial/tutorial_scr.h"

using tabula::Node;
using Nodes = std::vector<Node*>;

namespace {

// The overloads bring the hub's differently typed fields to the node a frame can be parented to.
// They pass null through, so the table's rows need no checks of their own.
Node* of(const tabula::Image* i) { return i ? i->node() : nullptr; }
Node* of(const tabula::Text* t) { return t ? t->node() : nullptr; }
Node* of(const tabula::Button* b) { return b ? b->node() : nullptr; }
Node* of(Node* n) { return n; }

template <class T>
Node* at(const std::vector<T*>& list, std::size_t i) {
    // An index past the end gives null, like an empty entry, so a list shorter than expected costs
    // only the rows that point past it.
    return i < list.size() ? of(list[i]) : nullptr;
}

// The box a label was made in.
Node* box_of(const tabula::Text* label) { return label && label->node() ? label->node()->parent() : nullptr; }

// The object made k places before another among its siblings (a label's picture).
Node* before(Node* n, int k) {
    if (!n || !n->parent()) return nullptr;
    // Counts back by sibling order, not by name: a box at index 7 with k = 5 gives the child at
    // index 2. Adding or removing a sibling between a picture and its label's box makes this
    // return a different object.
    const int i = n->sibling_index() - k;
    return i >= 0 ? n->parent()->child(i) : nullptr;
}

// A text label in its box with the picture made just before the box, its left neighbour (a stock
// line: the resource's picture, then its amount).
Nodes with_picture(const tabula::Text* label) {
    // A null label gives a null box, and before() then gives null too, so both entries are null
    // and the row is turned down as a whole.
    Node* box = box_of(label);
    return {before(box, 1), box};
}

// The corner panel's close button, which closes the diplomacy screens, the country panel and the
// technology tree alike.
Node* corner_close(const GamePlayScr& h) {
    // The lookup goes by the names "Card" and "Close", so renaming either object in the panel's
    // builder leaves the close targets unplaced without an error.
    Node* card = h.Panel_Corner ? h.Panel_Corner->find_child("Card") : nullptr;
    return card ? card->find_child("Close") : nullptr;
}

// The close button of a modal card of the region panel (the build and hire panels).
Node* modal_close(Node* root) {
    Node* card = root ? root->find_child("Card") : nullptr;
    return card ? card->find_child("Close") : nullptr;
}

Node* named(Node* parent, std::string_view name) { return parent ? parent->find_child(name) : nullptr; }

// The diplomacy list's filter buttons and search: its top panel.
// A filter button of the diplomacy list: the button its marks were made in.
Node* filter_of(const Node* mark) { return mark ? mark->parent() : nullptr; }

Nodes list_top(const GamePlayScr& h) {
    Node* field = h.DIL_P_Search_InpitField ? h.DIL_P_Search_InpitField->node() : nullptr;
    // Under Span::Whole the order of the entries has no effect; the frame takes the rectangle
    // around the field and the three buttons.
    return {field, filter_of(h.DIL_P_Regs_Preor_Off), filter_of(h.DIL_P_Armies_Preor_Off), filter_of(h.DIL_P_Attitude_Preor_Off)};
}

// The columns of the list's counts (regions, armies, attitude): as wide as the filter buttons above
// them, as tall as the list.
Nodes list_data(const GamePlayScr& h) {
    // The list view has to stay last: Span::Columns takes the width from the entries before it and
    // the height from the last. The two outer filter buttons are enough for the width, as the
    // joined rectangle takes in whatever lies between them.
    return {filter_of(h.DIL_P_Regs_Preor_Off), filter_of(h.DIL_P_Attitude_Preor_Off), named(h.DIL_P_Main, "List view")};
}

Nodes turn_line(const GamePlayScr& h) { return with_picture(h.TCK_P_Selected_TurnsAmount); }

Nodes stocks(const GamePlayScr& h) {
    // Collects six entries, a picture and a box for each of the three stocks. One missing label
    // drops the highlight over the whole group, while the rows for the single stocks are still
    // judged one by one.
    Nodes n;
    for (const tabula::Text* t : {h.CTR_P_Up_Gold_Txt, h.CTR_P_Up_Food_Txt, h.CTR_P_Up_Recruits_Txt})
        for (Node* o : with_picture(t)) n.push_back(o);
    return n;
}

// Zero-based positions in DIO_P_OffersButts_GOB, so its third and eighth entries. Reordering that
// list would move the two targets to other kinds with no error.
constexpr std::size_t kPeaceKind = 2, kTradeKind = 7;  // the offer panel's kind buttons of peace and trade

// The size has to follow the rows: 96 - 9 = 87. One row too many fails to compile, but one too few
// compiles and leaves a last row whose covers pointer is null. The functions take the hub as an
// argument and capture nothing, as a plain function pointer demands.
const std::array<TutorialPlace, 96 - 9> kPlaces{{
    // The HUD.
    {"_Hint_Main_Flag", [](const GamePlayScr& h) { return Nodes{of(h.M_UI_MainFlag_Ico)}; }},
    // The top bar's rows: from the first picture to the last label, as tall as the labels.
    {"_Hint_Main_Resources_1",
     [](const GamePlayScr& h) { return Nodes{before(box_of(h.M_UI_Gold_Txt), 1), box_of(h.M_UI_Recruits_Txt), box_of(h.M_UI_Gold_Txt)}; },
     TutorialPlace::Span::Columns},
    {"_Hint_Main_Profit",
     [](const GamePlayScr& h) {
         // The first two entries give the width, from the picture before the gold amount to the
         // recruits' profit; the last gives the top and the height, here those of the gold
         // profit's box.
         return Nodes{before(box_of(h.M_UI_Gold_Txt), 1), box_of(h.M_UI_Recruits_Profit_Txt), box_of(h.M_UI_Gold_Profit_Txt)};
     },
     TutorialPlace::Span::Columns},
    {"_Hint_Main_Resources_2",
     [](const GamePlayScr& h) { return Nodes{before(box_of(h.M_UI_Regions_Txt), 5), box_of(h.M_UI_Vassals_Txt), box_of(h.M_UI_Regions_Txt)}; },
     TutorialPlace::Span::Columns},
    {"_Hint_Main_Diplomacy", [](const GamePlayScr& h) { return Nodes{of(h.CRN_B_Diplomacy_Butt)}; }},
    {"_HintButt_MUI_Flag", [](const GamePlayScr& h) { return Nodes{of(h.M_UI_MainFlag_Ico)}; }},
    {"_HintButt_MUI_Country", [](const GamePlayScr& h) { return Nodes{of(h.CRN_B_Country_Butt)}; }},
    {"_HintButt_MUI_Technologies", [](const GamePlayScr& h) { return Nodes{of(h.CRN_B_Technologies_Butt)}; }},
    {"_HintButt_MUI_Diplomacy", [](const GamePlayScr& h) { return Nodes{of(h.CRN_B_Diplomacy_Butt)}; }},
    {"_HintButt_MUI_NextTurn", [](const GamePlayScr& h) { return Nodes{h.M_UI_Button_NextTurn}; }},
    {"_HintButt_YTR_P_Start", [](const GamePlayScr& h) { return Nodes{named(named(h.YTR_P_Main, "Card"), "Start")}; }},

    // The region tab and the region panel.
    {"_Hint_Reg_Upgrades_Title", [](const GamePlayScr& h) { return Nodes{h.CH_P_Upgrades_SlotsPanel}; }},
    {"_Hint_Reg_Upgrade_Region", [](const GamePlayScr& h) { return Nodes{h.CH_P_Up_Region_Butt}; }},
    {"_Hint_Reg_Upgrade_Barrack", [](const GamePlayScr& h) { return Nodes{h.CH_P_Up_Barrack_Butt}; }},
    {"_Hint_Reg_Upgrade_Garrison", [](const GamePlayScr& h) { return Nodes{h.CH_P_Up_Garrison_Butt}; }},
    {"_Hint_CH_P_WholePanel", [](const GamePlayScr& h) { return Nodes{h.CH_P_Main}; }},
    {"_Hint_CH_P_Switch_Region", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Region_Switch_Butt)}; }},
    {"_Hint_CH_P_Switch_Buildings", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Buildings_Switch_Butt)}; }},
    {"_Hint_CH_P_Switch_Garrison", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Garrison_Switch_Butt)}; }},
    {"_Hint_CH_P_Switch_Army", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Army_Switch_Butt)}; }},
    {"_Hint_CH_P_Army_Disband", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Army_Disband_Butt)}; }},
    {"_Hint_CH_P_Army_Move", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Army_Move_Butt)}; }},
    {"_Hint_CH_P_Buildings_Title",
     [](const GamePlayScr& h) {
         Node* t = h.CH_P_Buildings_3_Slots_Title;
         // All three children must be found. If one is missing, the highlight is not placed at
         // all, rather than drawn around the other two.
         return Nodes{named(t, "Yield 1"), named(t, "Yield 2"), named(t, "Yield 3")};
     }},
    {"_Hint_CH_P_Building_Slot_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildingSlots_Butts, 0)}; }},
    {"_Hint_CH_P_Building_Slot_2", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildingSlots_Butts, 1)}; }},
    {"_Hint_CH_P_Building_Slot_3", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildingSlots_Butts, 2)}; }},
    {"_Hint_CH_P_Building_Slot_4", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildingSlots_Butts, 3)}; }},
    {"_Hint_CH_P_Troops_Title",
     [](const GamePlayScr& h) {
         Node* t = h.CH_P_Troops_3_Slots_Title;
         // As with the buildings' title, a null title panel makes all three entries null, and one
         // unmatched name is enough to drop the row.
         return Nodes{named(t, "Troop type 1"), named(t, "Troop type 2"), named(t, "Troop type 3")};
     }},
    {"_Hint_CH_P_Troop_Slot_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 0)}; }},
    {"_Hint_CH_P_Troop_Slot_3", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 2)}; }},
    {"_HintButt_CH_P_Switch_Region", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Region_Switch_Butt)}; }},
    {"_HintButt_CH_P_Switch_Buildings", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Buildings_Switch_Butt)}; }},
    {"_HintButt_CH_P_Switch_Garrison", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Garrison_Switch_Butt)}; }},
    {"_HintButt_CH_P_Switch_Army", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Army_Switch_Butt)}; }},
    {"_HintButt_CH_P_Close_Panel", [](const GamePlayScr& h) { return Nodes{h.CH_P_Close_Butt}; }},
    {"_HintButt_CH_P_Upgrade_Garrison", [](const GamePlayScr& h) { return Nodes{h.CH_P_Up_Garrison_Butt}; }},
    {"_HintButt_CH_P_Upgrade_Barrack", [](const GamePlayScr& h) { return Nodes{h.CH_P_Up_Barrack_Butt}; }},
    {"_HintButt_CH_P_Buildings_Slot_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildingSlots_Butts, 0)}; }},
    {"_HintButt_CH_P_Troop_Slot_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 0)}; }},
    {"_HintButt_CH_P_Troop_Slot_2", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 1)}; }},
    {"_HintButt_CH_P_Troop_Slot_3", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 2)}; }},
    {"_HintButt_CH_P_Troop_Slot_4", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_TroopSlots_GOB, 3)}; }},
    {"_HintButt_CH_P_Army_Move", [](const GamePlayScr& h) { return Nodes{of(h.CH_P_Army_Move_Butt)}; }},

    // The build panel.
    {"_HintButt_CH_P_BuildBuildings_Slot_2", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BB_Slot_GOB, 1)}; }},
    {"_HintButt_CH_P_BuildBuildings_Switch_Gold", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildBuildings_Switch_Butts_BG, 0)}; }},
    {"_HintButt_CH_P_BuildBuildings_Switch_Food", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildBuildings_Switch_Butts_BG, 1)}; }},
    {"_HintButt_CH_P_BuildBuildings_Switch_Recruits",
     [](const GamePlayScr& h) { return Nodes{at(h.CH_P_BuildBuildings_Switch_Butts_BG, 2)}; }},
    {"_HintButt_CH_P_BuildBuildings_Close", [](const GamePlayScr& h) { return Nodes{modal_close(h.CH_P_BuildBuildings)}; }},

    // The hire panel.
    {"_HintButt_CH_P_HireTroop_Slot_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroopsSlots_GOB, 0)}; }},
    {"_HintButt_CH_P_HireTroop_Slot_2", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroopsSlots_GOB, 1)}; }},
    {"_HintButt_CH_P_HireTroop_Slot_3", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroopsSlots_GOB, 2)}; }},
    {"_HintButt_CH_P_HireTroop_Switch_1", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroops_Switch_Butts_BG, 0)}; }},
    {"_HintButt_CH_P_HireTroop_Switch_2", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroops_Switch_Butts_BG, 1)}; }},
    {"_HintButt_CH_P_HireTroop_Switch_3", [](const GamePlayScr& h) { return Nodes{at(h.CH_P_HireTroops_Switch_Butts_BG, 2)}; }},
    {"_HintButt_CH_P_HireTroop_Close", [](const GamePlayScr& h) { return Nodes{modal_close(h.CH_P_HireTroops)}; }},

    // The attack dialog.
    {"_HintButt_ATK_P_Attack", [](const GamePlayScr& h) { return Nodes{h.ATK_P_Button_Attack_Butt}; }},
    {"_HintButt_ATK_P_Conquer", [](const GamePlayScr& h) { return Nodes{h.ATK_P_Button_Conquer_Butt}; }},

    // The diplomacy list.
    {"_Hint_DIL_P_List_List", [](const GamePlayScr& h) { return Nodes{named(h.DIL_P_Main, "List view")}; }},
    {"_Hint_DIL_P_List_Data", list_data, TutorialPlace::Span::Columns},
    {"_Hint_DIL_P_List_Title", list_top},
    {"_Hint_DIL_P_Map_Map", [](const GamePlayScr& h) { return Nodes{named(h.DIL_P_Main, "Map view")}; }},
    {"_Hint_DIL_P_Map_Title", [](const GamePlayScr& h) { return Nodes{h.DIL_P_MapDipStatus_BG}; }},
    {"_Hint_DIL_P_Map_Negotiations", [](const GamePlayScr& h) { return Nodes{of(h.DIL_P_Negotiations_Butt)}; }},
    {"_HintButt_DIL_P_List_Country_1",
     [](const GamePlayScr& h) { return Nodes{at(h.DIL_P_Country_BG, static_cast<std::size_t>(kTutorialListCountry))}; }},
    {"_HintButt_DIL_P_Map_Negotiations", [](const GamePlayScr& h) { return Nodes{of(h.DIL_P_Negotiations_Butt)}; }},

    // The offer panel: the partner's card, the main three buttons and the kinds.
    // The name beside the flag, and the counts of regions and armies below it with their pictures.
    {"_Hint_DIO_P_Country_Name", [](const GamePlayScr& h) { return Nodes{of(h.DIO_P_CP_Name)}; }},
    {"_Hint_DIO_P_Country_Data",
     [](const GamePlayScr& h) {
         // Four entries in all, two pictures and two boxes, framed by one rectangle around both
         // counts.
         Nodes n = with_picture(h.DIO_P_CP_Regs_Amt);
         for (Node* o : with_picture(h.DIO_P_CP_Armies_Amt)) n.push_back(o);
         return n;
     }},
    {"_Hint_DIO_P_Country_DiplomacicStatus", [](const GamePlayScr& h) { return Nodes{h.DIO_P_CP_List_Main_P_GOB}; }},
    {"_Hint_DIO_P_Offers_Buttons_MainThree",
     [](const GamePlayScr& h) {
         return Nodes{of(h.DIO_P_OfeersPanel_Button_Add), of(h.DIO_P_OfeersPanel_Button_Send), of(h.DIO_P_OfeersPanel_Button_Threaten)};
     }},
    {"_HintButt_DIO_P_Offers_Add", [](const GamePlayScr& h) { return Nodes{of(h.DIO_P_OfeersPanel_Button_Add)}; }},
    {"_HintButt_DIO_P_Offers_Peace", [](const GamePlayScr& h) { return Nodes{at(h.DIO_P_OffersButts_GOB, kPeaceKind)}; }},
    {"_HintButt_DIO_P_Offers_Trade", [](const GamePlayScr& h) { return Nodes{at(h.DIO_P_OffersButts_GOB, kTradeKind)}; }},
    {"_HintButt_DIO_P_Offers_Send", [](const GamePlayScr& h) { return Nodes{of(h.DIO_P_OfeersPanel_Button_Send)}; }},
    {"_HintButt_DIO_P_ClosePanel", [](const GamePlayScr& h) { return Nodes{corner_close(h)}; }},

    // The country panel.
    {"_Hint_CTR_P_DiplomaticStatus", [](const GamePlayScr& h) { return Nodes{h.CTR_P_CT_List_Main_P_GOB}; }},
    {"_Hint_CTR_P_Resources_Title", stocks},
    {"_Hint_CTR_P_Resource_Gold", [](const GamePlayScr& h) { return with_picture(h.CTR_P_Up_Gold_Txt); }},
    {"_Hint_CTR_P_Resource_Food", [](const GamePlayScr& h) { return with_picture(h.CTR_P_Up_Food_Txt); }},
    {"_Hint_CTR_P_Resource_Recruits", [](const GamePlayScr& h) { return with_picture(h.CTR_P_Up_Recruits_Txt); }},
    {"_Hint_CTR_P_Economy", [](const GamePlayScr& h) { return Nodes{h.CTR_P_Economy_MainP}; }},
    {"_Hint_CTR_P_Actions", [](const GamePlayScr& h) { return Nodes{h.CTR_P_Actions_MainP}; }},
    {"_HintButt_CTR_P_ClosePanel", [](const GamePlayScr& h) { return Nodes{corner_close(h)}; }},

    // The technology tree.
    {"_Hint_TCK_P_Turns", turn_line},
    {"_Hint_TCK_P_Research", [](const GamePlayScr& h) { return Nodes{h.TCK_P_Butt_Research}; }},
    {"_HintButt_TCK_P_Army_L1_0", [](const GamePlayScr& h) { return Nodes{at(h.TCK_P_TButts_Army_1_Line_Images, 0)}; }},
    {"_HintButt_TCK_P_Research", [](const GamePlayScr& h) { return Nodes{h.TCK_P_Butt_Research}; }},
    {"_HintButt_TCK_P_Close_Panel", [](const GamePlayScr& h) { return Nodes{corner_close(h)}; }},
}};

// The prefix alone makes a row a target: it picks the wider line and lets the row pass taps on. A
// "_Hint_" name doesn't match, since its sixth character is an underscore and not a B.
bool is_target(std::string_view member) { return member.starts_with("_HintButt_"); }

// The rectangle of an object in canvas units of the design size (1920 x 1080, where a canvas unit is
// a pixel).
tabula::Rect design_rect(const Node* o) {
    // Measuring against a fixed screen keeps the result independent of the real window. A null
    // object or one without a layout gives an empty rectangle, which joined() leaves out.
    const tabula::Layout* l = o ? o->get<tabula::Layout>() : nullptr;
    return l ? tabula::screen_rect(*l, tabula::Screen{1920, 1080}) : tabula::Rect{};
}

tabula::Rect joined(const tabula::Rect& a, const tabula::Rect& b) {
    // An empty side is skipped, so a join can start from a blank rectangle without pulling the
    // result towards the origin. For two filled ones, {10, 20, 30, 40} and {50, 10, 20, 20} give
    // {10, 10, 60, 50}.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// The nearest object that holds every one of them, not a laid-out group (which would move the frame
// among its own children).
Node* common_holder(const Nodes& nodes) {
    // The list must hold at least one node and no nulls; place() makes sure of both before
    // calling.
    Node* holder = nodes.front()->parent();
    // Climbs from the first node's parent until every node lies below the holder; the second loop
    // then climbs on past layout groups.
    while (holder && !std::all_of(nodes.begin(), nodes.end(), [holder](const Node* n) { return n->is_in_subtree_of(holder); }))
        holder = holder->parent();
    while (holder && holder->get<tabula::LayoutGroup>()) holder = holder->parent();
    // Null when the nodes share no ancestor, or when all the shared ones are layout groups;
    // place() then leaves the frame alone.
    return holder;
}

// Moves the frame over what it covers: stretched over a single control (inside a clipped one, whose
// clip would hide a frame around it), or over the rectangle of a screen part inside its holder.
bool place(Node* frame, const Nodes& covers, TutorialPlace::Span span, float line) {
    Nodes found;
    for (Node* n : covers)
        if (n) found.push_back(n);
    // All or nothing: with three covers and one of them null, found holds two and the row is
    // refused. An empty list is refused too, which front() below depends on.
    if (found.empty() || found.size() != covers.size()) return false;
    tabula::Image* image = frame->get<tabula::Image>();
    tabula::Layout* layout = frame->get<tabula::Layout>();
    if (!image || !layout) return false;

    // A lone cover that lays out its own children is handled like a screen part: the frame goes to
    // a holder above it, so it doesn't become one more item in the layout.
    const bool single = found.size() == 1 && !found.front()->get<tabula::LayoutGroup>();
    Node* holder = single ? found.front() : common_holder(found);
    // The last check that can fail. Nothing has been moved up to here, so a refused frame keeps
    // its old parent and stays hidden with it.
    if (!holder || !holder->get<tabula::Layout>()) return false;
    // Sizes below are divided by this scale to turn canvas units into the holder's own. The floor
    // of 0.01 keeps a holder scaled to zero from causing a division by zero.
    const float scale = std::max(holder->world_scale().x, 0.01f);
    // At a scale of 0.5 the usual margin of 8 becomes 16 local units. For a clipped control the
    // margin is negative, the line's own width, so a target's line of 9 gives -18 and the whole
    // line falls inside the clip.
    const float margin = (single && holder->get<tabula::ClipMask>() ? -line : kTutorialFrameMargin) / scale;
    frame->set_parent(holder);
    // Going last leaves the indexes of the other siblings as they were, and before() counts on
    // those when later rows look up their pictures. When two frames share a control, the one later
    // in the table ends up last.
    frame->move_to_last();
    tabula::Rect covered;
    for (const Node* n : found) covered = joined(covered, design_rect(n));
    if (span == TutorialPlace::Span::Columns) {
        tabula::Rect across;
        // Stops one short of the end, so the last entry adds nothing to the width. With a single
        // cover nothing would be joined and the width would be zero, so a Columns row needs at
        // least two.
        for (std::size_t k = 0; k + 1 < found.size(); ++k) across = joined(across, design_rect(found[k]));
        const tabula::Rect along = design_rect(found.back());
        // Buttons spanning x 100 to 400 and 600 to 900, over a list at y 200 with a height of 500,
        // give {100, 200, 800, 500}.
        covered = {across.x, along.y, across.w, along.h};
    }
    if (single) {
        layout->stretch();
        // On a stretched layout the size is added to the parent's, so twice the margin leaves one
        // margin on each side, and a negative value draws the frame inwards.
        layout->size = {2 * margin, 2 * margin};
    } else {
        const tabula::Rect room = design_rect(holder);
        // With both anchors at the holder's centre, the size is absolute and the offset runs from
        // centre to centre. At a scale of 0.5, a covered centre of (700, 400) in a holder centred
        // on (600, 500) gives an offset of (200, -200), and a width of 300 gives 600 + 2 * 16 =
        // 632.
        layout->set_anchor({0.5f, 0.5f}, {0.5f, 0.5f});
        layout->offset = (covered.center() - room.center()) * (1 / scale);
        layout->size = covered.size() * (1 / scale) + tabula::Vec2{2 * margin, 2 * margin};
    }
    // Worked out again for both branches, because a stretched layout's size holds only the margins
    // and not the full extent the shape needs.
    const tabula::Vec2 drawn = covered.size() * (1 / scale) + tabula::Vec2{2 * margin, 2 * margin};
    // The line is divided by the scale as well, so it keeps its canvas width in a scaled holder.
    // The shape is cut for the size measured in this call and isn't rebuilt here if the control
    // changes size later.
    image->shape = tutorial_frame_shape(drawn, line / scale);
    return true;
}

}  // namespace

std::span<const TutorialPlace> tutorial_places() { return kPlaces; }

// Works in two passes, because several targets can share one control: the three close targets of
// the corner panel all resolve to the same object. Gathering them by control first gives that
// button a single wrapper, so one tap counts once and not three times.
void place_tutorial_objects(GamePlayScr& h, TutorialScr& t) {
    // Each control with the targets over it.
    std::map<Node*, Nodes> targets_of;
    for (const TutorialPlace& p : kPlaces) {
        Node* frame = t.Object(p.member);
        // A name the tutorial has no object for is passed over, and the remaining rows still run.
        if (!frame) continue;
        const bool target = is_target(p.member);
        const Nodes covers = p.covers(h);
        // A refused row also skips the gathering below, so a target that was never placed can't
        // count taps.
        if (!place(frame, covers, p.span, target ? kTutorialTargetLine : kTutorialHintLine)) continue;
        // Highlights never pass taps on, and neither does a target over several controls or over
        // an object without a Button. Reading front() is fine here, as place() has already refused
        // empty lists and null entries.
        if (target && covers.size() == 1 && covers.front()->get<tabula::Button>()) targets_of[covers.front()].push_back(frame);
    }

    // A control's own listeners first, then one count when one of its targets showed as it was tapped.
    for (auto& [control, frames] : targets_of) {
        tabula::Button* button = control->get<tabula::Button>();
        if (!button) continue;
        // The listeners have to be copied before clear() drops them, since the new listener
        // replays them. A second run over the same button would wrap the first wrapper and count
        // each tap twice.
        const tabula::Listeners<> own = button->on_click;
        button->on_click.clear();
        TutorialScr* scr = &t;
        // The wrapper keeps plain pointers to the frames and the tutorial, so these must live as
        // long as the button can be tapped.
        button->on_click.add([own, frames = std::move(frames), scr] {
            const bool shown = std::any_of(frames.begin(), frames.end(), [](const Node* f) { return f->active_in_tree(); });
            own.invoke();
            // Counting comes after the control's own listeners, so the tutorial moves on with the
            // effect of the tap already in place.
            if (shown) scr->Tutorial_TabOn_HintButton();
        });
    }
}
