// The Regions tab of the new-game panel, a part of the menu scene object: who owns each region of the
// selected map when the game starts, and where the start armies stand. The player picks a country in
// the country list (one of three fixed groups, searchable by name) and taps regions on the map's
// picture: while painting, the tapped region goes to the picked country; while placing armies, a start
// army is put into the region or taken out. A slider zooms the picture, which scrolls when dragged.
// Every tap on a region is an edit of the working scenario.
//
// The working scenario's arrays are the world data's (records/menu_world_data.h), the rows of the
// country list too (NG_R_List_CB_*); the picked country, the filter and the tab's step are the
// new-game panel's (MenuNewGame::NG_R_List_CB_Selected, MenuHub::NG_R_Countries_Filter_Selected,
// MenuNewGame::NG_R_DoRefresh_Tab), whose bodies live in menu/menu_regions.cpp with the rest of the tab.
// The widgets are made by menu/menu_regions_build.cpp; a null widget is one the scene does not have.
#pragma once

#include <cstddef>
#include <vector>

#include "menu/menu_part.h"
#include "ui/diplomacy/country_search.h"

namespace tabula {
class Image;
class Layout;
class Node;
class Outline;
class Slider;
class Text;
}  // namespace tabula

// The country filter (0, 1 or 2) a country id belongs to; -1 for an id outside the roster of 278.
int NG_R_Country_Filter(int country);

struct MenuRegions : MenuPart<MenuRegions> {
    // --- The filter buttons' marks, by filter.
    std::vector<tabula::Node*> NG_R_Countries_Filter_Marks;
    // --- The click function: painting while the first icon is shown, armies while the second is.
    tabula::Node* NG_R_Buttons_Paint_Icon = nullptr;
    tabula::Node* NG_R_Buttons_Army_Icon = nullptr;
    // --- The pictures of maps 0, 1 and 2 (the digit 1, 2 or 3), per region id: its colour image (which
    // is its button), its flag, its army marker, and its button's outline that a tap switches on.
    std::vector<tabula::Image*> NG_R_Map_1_Regions_Clrs_Icons;
    std::vector<tabula::Image*> NG_R_Map_1_Regions_Flags_Icons;
    std::vector<tabula::Image*> NG_R_Map_1_Regions_Armies_Icons;
    std::vector<tabula::Outline*> NG_R_Map_1_Regions_Butts_Outlines;
    std::vector<tabula::Image*> NG_R_Map_2_Regions_Clrs_Icons;
    std::vector<tabula::Image*> NG_R_Map_2_Regions_Flags_Icons;
    std::vector<tabula::Image*> NG_R_Map_2_Regions_Armies_Icons;
    std::vector<tabula::Outline*> NG_R_Map_2_Regions_Butts_Outlines;
    std::vector<tabula::Image*> NG_R_Map_3_Regions_Clrs_Icons;
    std::vector<tabula::Image*> NG_R_Map_3_Regions_Flags_Icons;
    std::vector<tabula::Image*> NG_R_Map_3_Regions_Armies_Icons;
    std::vector<tabula::Outline*> NG_R_Map_3_Regions_Butts_Outlines;
    // --- What the zoom scales (the three pictures lie in it), and the zoom slider (steps 0 to 9).
    tabula::Layout* NG_R_Map_Content = nullptr;
    tabula::Slider* NG_R_Map_Slider = nullptr;
    // --- The picked country's display.
    tabula::Image* NG_R_Selected_Flag = nullptr;
    tabula::Text* NG_R_Selected_Name = nullptr;
    tabula::Text* NG_R_Selected_Regions_Txt = nullptr;
    tabula::Text* NG_R_Selected_Armies_Txt = nullptr;
    tabula::Image* NG_R_Selected_Colour = nullptr;  // a swatch of the country's map colour by its region count
    // --- The search (its field is MenuHub's NG_R_Search_InpitField): Find, Cancel and the three header
    // rows among the list's rows.
    tabula::Node* NG_R_Search_Search_Butt = nullptr;
    tabula::Node* NG_R_Search_Cancel_Butt = nullptr;
    tabula::Node* NG_R_Country_Search_Results_BG = nullptr;
    tabula::Node* NG_R_Country_Search_NothingFound_BG = nullptr;
    tabula::Node* NG_R_Country_Search_Other_BG = nullptr;

    // A tap on a country's row (the tap rule: its outline is on): that country is picked and shown.
    void NG_R_TabOn_List_CB();
    // The click-function buttons: painting, or placing armies.
    void NG_R_TabOn_Button_PaintRegions();
    void NG_R_TabOn_Button_AddDeleteArmy();
    // A tap on a region of the selected map's picture (the tap rule: its outline is on): the scenario is
    // edited; painting gives the region to the picked country, moving its start army in the counts too;
    // placing armies puts one into the region or takes it out. The picked country's display is
    // refreshed in every case, also when no region was tapped.
    void NG_R_TabOn_Map_Regions_RB();
    // The zoom slider's step (map_zoom_scale): the picture's scale, the middle of the view kept where it
    // was; any other value changes nothing.
    void NG_R_Map_ZoomingBySlider(float _Value);
    // Find: the list back in country-id order, then the search among the countries the filter shows.
    void NG_R_Search_butt_Find();
    void NG_R_Search_Do_Find();
    // Cancel: the field emptied with its placeholder, the list in country-id order, the headers hidden,
    // Find shown and Cancel hidden.
    void NG_R_Search_butt_Cancel();

    // The list's rows, headers, buttons and field, for the search.
    CountrySearchList NG_R_Search_List() const;
    // The display of the picked country: flag, name, region and army counts.
    void NG_R_DoShow_Selected();

    // The widgets of map k's picture (0, 1 or 2; another map has none).
    struct MapWidgets {
        std::vector<tabula::Image*>* colours = nullptr;
        std::vector<tabula::Image*>* flags = nullptr;
        std::vector<tabula::Image*>* armies = nullptr;
        std::vector<tabula::Outline*>* outlines = nullptr;
    };
    MapWidgets NG_R_Map_Widgets(int map);
    // Region r of the picture in the colour and flag of country c (nothing for a country outside the
    // roster).
    void NG_R_DoPaint_Region(const MapWidgets& w, std::size_t r, int c);
};
