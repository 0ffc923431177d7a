// The values of the menu scene that the game's rules leave to us, in one place: the roster it shows
// (flags and colours from data/countries.json), the slot counts of the world data and the save list,
// the build's version and links, the background colours, the sounds, the language names of the
// settings panel, and the colours and sizes of the panels.
//
// A test builds a menu with its own values (loopback links, one background colour, a seeded draw) by
// changing what menu_scene_values() gives.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_map_picture.h"
#include "platform/http.h"
#include "platform/sprite.h"
#include "platform/vec.h"
#include "records/scene_values.h"

// The links of the five link buttons (codes -305 .. -301) and of the alternative store. The desktop
// build takes them from its build settings (CMake: TABULA_LINK_STORE, TABULA_LINK_ALT_STORE,
// TABULA_LINK_SOCIAL, TABULA_LINK_VIDEO, TABULA_LINK_CHAT, TABULA_LINK_CHAT_RU, TABULA_LINK_MESSENGER
// and TABULA_ALT_STORE); a link left empty hides its button.
struct MenuLinks {
    std::string store;        // -305
    std::string alt_store;    // -305 when alt_store_build
    bool alt_store_build = false;
    std::string social;       // -304
    std::string video;        // -303
    std::string chat;         // -302
    std::string chat_ru;      // -302 while the language is "RU"
    std::string messenger;    // -301
};

// The links of the documents the menu downloads: the version document and the news of each language.
// The desktop build takes them from its build settings (CMake: TABULA_LINK_VERSION_DOC,
// TABULA_LINK_NEWS_EN, TABULA_LINK_NEWS_RU, TABULA_LINK_NEWS_ES); an empty link fetches nothing and
// counts as a failed download.
struct MenuDownloads {
    std::string version;
    std::string news_en;
    std::string news_ru;
    std::string news_es;
};

// The limits of the app's HTTP client for the menu's downloads: 5 s to connect, 10 s in all (a
// stalled server ends as a failed download), at most kMenuDownloadMaxBytes of body.
tabula::HttpOptions menu_download_options();

// Colours and sizes of the menu's panels (canvas units of the 1920 x 1080 design).
struct MenuLooks {
    tabula::Color text = tabula::Color::rgb(0xE6E6E6);
    tabula::Color title = tabula::Color::rgb(0xF4F1E8);
    tabula::Color dim_text = tabula::Color::rgb(0x9AA6B4);
    tabula::Color panel = tabula::Color::rgba(0x18212CF4);
    tabula::Color panel_edge = tabula::Color::rgb(0x2E3C4E);
    tabula::Color button = tabula::Color::rgb(0x2B3A4D);
    tabula::Color primary = tabula::Color::rgb(0x0A7FA6);
    tabula::Color accent = tabula::Color::rgb(0x0CA9DB);
    tabula::Color box = tabula::Color::rgb(0x0F151C);  // the square of a switch
    tabula::Color shadow = tabula::Color::rgba(0x000000A0);   // the shadow background
    tabula::Color drop = tabula::Color::rgba(0x00000070);     // drop shadows of buttons and panels
    tabula::Color warning = tabula::Color::rgb(0xFFC44D);
    tabula::Color save_slot_empty = tabula::Color::rgb(0x39434F);
    tabula::Color slot_text_strip = tabula::Color::rgba(0x0B1016B0);
    tabula::Color loading = tabula::Color::rgb(0x121A23);
    tabula::Color danger = tabula::Color::rgb(0x8A3440);  // a button that deletes
    tabula::Color sea = tabula::Color::rgb(0x12304A);     // the ground of the map pictures
    int font_button = 40;
    int font_title = 54;
    int font_body = 34;
    int font_small = 28;
    int font_logo = 132;
};

struct MenuValues {
    // The roster: one flag and map colour per country id.
    std::shared_ptr<const CountryLooks> countries;
    // Slots of the new-game panel's world data: team slots and scenario slots per map; the regions of
    // maps 0, 1 and 2 (their pictures; a map without shapes has no region).
    std::size_t teams = 16;
    std::size_t scenarios = 32;
    std::array<std::shared_ptr<const MenuMapShapes>, 3> maps;
    std::string scenarios_folder = std::string(TABULA_DATA_DIR) + "/scenarios";
    // Save rows 0 (the autosave) to save_slots - 1.
    int save_slots = 7;

    std::string game_version = kGameVersion;
    MenuLinks links;
    MenuDownloads downloads;
    // At least two, so that every return to the main buttons shows another colour.
    std::vector<tabula::Color> BG_Colors;
    // The language buttons 0..6, each labelled in its own language.
    std::array<std::string, 7> language_names{"English", "Русский", "Deutsch", "Norsk", "Español", "Português", "Türkçe"};
    // Sound names (data/sounds/<name>.wav or .ogg). The question sound has a stand-in tone while its
    // file is missing; the music plays only from its file, so without one its switch is silent.
    std::string question_sound = "question";
    std::string music = "menu_music";
    MenuLooks looks;
};

// The values of the game's menu scene: the game's roster and maps, its version and links, its colours.
// Throws tabula::CountriesDataError when data/countries.json cannot be used, MapDataError when a map of
// data/maps/ cannot.
MenuValues menu_scene_values();

// The pictures of the link buttons by code -305 .. -301 (entry 0 is -305): white pictograms on a
// clear ground, `pixels` square.
tabula::Bitmap link_icon_picture(int code, int pixels);
// The picture of a search's Find button: a white magnifying glass on a clear ground, `pixels` square.
tabula::Bitmap find_icon_picture(int pixels);
// The pictures of the Regions tab's click functions, white on a clear ground, `pixels` square: a brush
// (painting owners) and two crossed swords (start armies).
tabula::Bitmap paint_icon_picture(int pixels);
tabula::Bitmap army_icon_picture(int pixels);
// The start army marker of the Regions tab's map: the crossed swords in white on a dark disc with a
// light rim, readable on any owner's colour.
tabula::Bitmap army_marker_picture(int pixels);
// The flag a save row shows for a country id the roster does not have.
tabula::Bitmap unknown_flag_picture();
