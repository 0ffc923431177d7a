// The values of a gameplay scene that the game's rules leave to us, written down in one place: what
// the scene is made of (its map, the country roster with colours and flags), its start flags, the
// numbers of slot widgets of the panels, and the looks (colours, sizes, pictures) the hub reads.
//
// A test makes a scene with its own values (a fixture map, a small roster of plain colours) by
// filling a SceneValues itself; game_scene_values gives those of the game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/countries_data.h"
#include "platform/flag_raster.h"
#include "platform/sprite.h"
#include "platform/vec.h"
#include "records/map_data.h"

struct GamePlayScr;

// The version text of the build, written into the save-slot keys.
inline constexpr const char* kGameVersion = "0.1.0";

// The number of countries of the roster, one list for all maps.
inline constexpr int kRosterCountries = 278;
// Regions of maps 0, 1 and 2; a map file must hold exactly these.
inline constexpr std::array<int, 3> kMapRegionCounts = {238, 162, 180};

// Text sizes of the gameplay interface in canvas units (laid out for 1920 x 1080 and scaled to the
// window, so they stay readable at 1280 x 720): titles, body text and button labels.
inline constexpr int kFontTitle = 46;
inline constexpr int kFontBody = 36;
inline constexpr int kFontButton = 40;

// One country as the scene shows it.
struct CountryLook {
    tabula::Color map_color;      // the colour of the country's flag renderer: its regions on the map
    tabula::Color uniform_color;  // the general icon of its markers; Col_Empty: take the map colour
    tabula::Bitmap flag;          // the flag picture (one world unit wide)
};
using CountryLooks = std::vector<CountryLook>;

struct SceneValues {
    // The scene's map (Game_MapID and the map the preparation wires) and the maps whose objects the
    // scene holds: that one map in the game; a template of several maps in some tests.
    int map_id = 0;
    std::vector<std::shared_ptr<const MapData>> maps;
    std::shared_ptr<const CountryLooks> countries;

    std::string game_version = kGameVersion;
    // The scene is prepared for its map when it starts, and the opening may run after that.
    bool start_allowed = true;
    bool prepare_scene = true;
    bool prepare_scene_and_start = true;

    // Slot widgets of the panels.
    int offer_bundle_slots = 7;   // items of every bundle: an inbox slot keeps seven
    int attack_dialog_slots = 10; // per side, one per troop slot
    int arcade_switches = 8;
    // Buttons of the technology lines, army 1 to 3 and region 1 to 4: as many as a country record
    // keeps per line; those out of play are blocked and hidden by the age.
    std::array<int, 7> technology_line_buttons = {8, 8, 8, 8, 8, 8, 8};
    int rank_icons = 4;     // ranks 0 to 3; rank 0 shows no picture
    int news_slots = 20;    // the news list holds as many items
    int save_slots = 7;     // rows 0 (the autosave) to 6
    int hire_slots = 3;     // hire buttons of the region panel, one per troop tier
    int themes = 3;         // interface colour themes of the pause panel

    // The advert service's game ids (public identifiers of the game with the service, not secrets).
    std::string ads_game_id_android = "tabula-android";
    std::string ads_game_id_ios = "tabula-ios";
};

// Flag pictures as the scene draws them: one picture per country serves the map's flag icons, the
// cards and the lists, so it has the card size (120 x 80), sharp at the closest zoom.
inline constexpr int kFlagPictureWidth = tabula::kFlagCardWidth;
inline constexpr int kFlagPictureHeight = tabula::kFlagCardHeight;

// The map camera: the widest view, and how far in front of the map it stands.
inline constexpr float kCameraSizeWidest = 1.0f;
inline constexpr float kCameraDepth = -10.0f;
// The zoom of the map (CameraScr): the pinch's factor, by which a zoom increment of 1 (fingers 100
// pixels further apart) narrows the view size; and the share of the view size one wheel step takes
// away (away from the user) or gives back (towards the user).
inline constexpr float kMapCloseUpSpeed = 0.25f;
inline constexpr float kMapWheelStep = 0.15f;

// Sizes on the map, world units.
inline constexpr float kMarkerTapRadius = 0.025f;   // army and ship markers
inline constexpr float kMarkerIconSize = 0.04f;     // their icons
inline constexpr float kTownSize = 0.02f;
inline constexpr float kTitleIconSize = 0.018f;     // building icons of a region's title
inline constexpr float kArmyBarLength = 0.06f;      // an army title's strength bar, full at ten squads
inline constexpr float kArmyBarHeight = 0.008f;
inline constexpr float kGridLineWidth = 0.004f;     // region borders of the grid layer
inline constexpr float kRegionBandWidth = 0.012f;   // the owner's colour along the borders in the outlined style
inline constexpr float kMovingPointSize = 0.035f;   // move mode's marks on regions and seas

// Colours of the map's own layers (the display settings change them later).
inline constexpr unsigned kLandColor = 0x6E6A5E;  // the land under the regions
inline constexpr unsigned kGridColor = 0x1E1E1E;  // the region borders

// Options of the pause panel's display settings. The sea options are the colours of Col_Sea_Array; the
// one landscape option is the map's own land picture.
inline constexpr std::array<unsigned, 3> kGridColorOptions = {kGridColor, 0x5A5A5A, 0xB4B4B4};
// Region colour strength: the over-land layer over the region areas, from pale to the full colours
// (option 3, the default); the last option covers them with the land and hides their colours.
inline constexpr std::array<float, 5> kRegionsAlphaOptions = {0.75f, 0.5f, 0.25f, 0.0f, 1.0f};

// Draw orders of the map's sprites of the world and tap receivers, back to front.
namespace map_order {
inline constexpr int kSea = -20;
inline constexpr int kUnderland = -10;
inline constexpr int kRegions = 0;
inline constexpr int kOverland = 5;
inline constexpr int kGrid = 6;
inline constexpr int kTitles = 8;
inline constexpr int kTowns = 9;
inline constexpr int kCircles = 10;
inline constexpr int kFlags = 11;
inline constexpr int kMarkers = 20;
inline constexpr int kMovingPoints = 30;  // move mode's marks, over the markers
}  // namespace map_order

// Sizes of the templates the preparation copies, canvas units.
inline constexpr tabula::Vec2 kCountryRowSize{600, 60};
inline constexpr tabula::Vec2 kFlagCircleSize{48, 48};
// Pixels across the white disc picture of circles, towns and marker icons, and of the rank pictures.
inline constexpr int kDiscPixels = 64;
inline constexpr int kRankPicturePixels = 32;
inline constexpr int kAgePicturePixels = 48;  // troop emblems, generals and ships
inline constexpr int kBuildingPicturePixels = 64;

// A flag drawn as the scene's flag picture (kFlagPictureWidth x kFlagPictureHeight).
tabula::Bitmap flag_picture(const tabula::FlagModel& flag);

// A roster from a country table (data/countries.json) with its flags drawn. Throws
// tabula::CountriesDataError when the table cannot be used.
std::shared_ptr<const CountryLooks> load_country_looks(const std::string& path);
// The game's roster, loaded once per process (the menu and every gameplay scene share it).
std::shared_ptr<const CountryLooks> game_country_looks();

// The values of the gameplay scene of map 0, 1 or 2: data/maps/map<id>.json (checked, with the
// map's region count) and the game's roster. Throws MapDataError or tabula::CountriesDataError.
SceneValues game_scene_values(int map_id);

// Writes the looks onto the hub: colours, map sizes, the rank pictures and the pictures of every age
// (added to the sprite set).
void set_scene_looks(GamePlayScr& hub, tabula::SpriteSet& sprites, const SceneValues& values);

// A white disc, one world unit across: flag circles, towns and marker icons draw it in their colour.
tabula::Bitmap disc_picture(int pixels);

// The shapes of the age pictures: a troop type's emblem, a general of an army marker and a ship, and
// the parts of the two that take the owner's colour (the general's coat, the ship's sail).
enum class AgeShape { Troop1, Troop2, Troop3, General, GeneralCoat, Ship, Sail };
// One age picture: the shape filled with the colour, one world unit across. The colour masks are drawn
// in white, so that the marker's renderer tints them with the owner's colour.
tabula::Bitmap age_picture(AgeShape shape, tabula::Color color, int pixels);

// A building of a region's slot: building type 1 (gold), 2 (food) or 3 (recruits) and option 0 or 1,
// its walls in the age's colour and its mark (coin, door, gate and flag) in the resource's colour, so
// that the type reads by shape and by colour. Option 1 is the larger build of the two.
tabula::Bitmap building_picture(int type, int option, tabula::Color walls, tabula::Color mark, int pixels);
