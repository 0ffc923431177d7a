// The game menu on the small world: the switches of the settings and display settings, the display
// options, the colour theme, the save panel's rows, its slot task and the Yes of saving, loading and
// deleting on the fixed-step clock, the loading label, and the end-of-game dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/world.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::Color;
using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

// One tick lasts exactly one step of the fixed clock set up in MenuGame, because the same constant
// feeds both set_clock() and tick(). If the two differed, the tests that count frames would no
// longer line up with the waits of the tasks.
constexpr double kFrame = 1.0 / 120;

// A null node counts as not shown. A positive check therefore also proves that the hub field is
// filled, while a negative check passes for a null field too.
bool shown(const tabula::Node* o) { return o && o->active(); }

// A part of a widget, which the test needs to be there.
template <class T>
T& part(const tabula::Node* widget) {
    // A null widget and a widget without the component end in the same exception. A function that
    // returns a reference cannot use ASSERT_*, which needs a void return, so throwing is how a
    // wrong widget stops the test before anything is dereferenced.
    T* p = widget ? widget->get<T>() : nullptr;
    if (!p) throw std::logic_error("a widget without its part");
    return *p;
}

// The small world with a save folder of its own and an app that records scene requests.
struct MenuGame {
    World w;
    // Declared before app, whose initializer reads dir.path(). Members are built in declaration
    // order, so swapping the two lines would read a folder object that does not exist yet.
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app{dir.path()};

    // Points the hub at the recording app and at a private save folder, then puts the scene's
    // tasks on the stepped clock, so that waits end after a known number of ticks and not by wall
    // time.
    MenuGame() {
        hub().app = &app;
        // The trailing slash is part of the value, since slot file names are appended straight to
        // it. file() builds the same path by hand, so a change here has to be made there too.
        hub().Data_SaveLoadPath = dir.path() + "/saves/";
        w.scene().tasks().set_clock(tabula::Clock::FixedStep, kFrame);
    }
    GamePlayScr& hub() { return w.hub(); }
    tabula::Prefs& prefs() { return *hub().prefs; }
    // Advances the scene's tasks by one step. It does not touch a SceneLoader; the loading test
    // calls end_frame() on its own loader next to this.
    void frame() { w.scene().tasks().tick(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Slot 0 is the autosave and has a name of its own; the others carry their number, so slot 4
    // gives "/saves/Slot_4.sv" under the temporary folder. This just builds the path and neither
    // creates nor checks the file.
    std::string file(int slot) const { return dir.path() + "/saves/" + (slot == 0 ? std::string("Slot_AutoSave.sv") : "Slot_" + std::to_string(slot) + ".sv"); }
    // The expected text of warning n, taken from the scene's language texts, so the tests compare
    // by index and do not depend on the wording.
    std::string warning(int n) { return w.scene().texts.WRM_P_WarminTexts_Ss[static_cast<std::size_t>(n)].str(); }
    // What the HUD's warning label holds now. The label keeps its text between steps, so a test
    // that expects a certain warning, or none, clears it before the action.
    std::string warnings() { return hub().M_UI_WRM_Text->text; }
};

// --- Switches -------------------------------------------------------------------------------------

struct SwitchRow {
    // The preference key under which the switch is stored; the tests write and delete it directly
    // to set up a case.
    const char* key;
    // The value the switch takes when it is tapped while its key is absent.
    const char* default_value;
    std::function<void(GamePlayScr&)> tap;
    // The hub field that repeats the stored value. It is returned by reference because the test
    // also writes through it to prepare a case with an odd text.
    std::function<Str&(GamePlayScr&)> mirror;
    // The node of the tick mark. Some hub lists hold images and others hold nodes, and this
    // function hides the difference.
    std::function<tabula::Node*(GamePlayScr&)> mark;
    std::function<bool(GamePlayScr&)> effect;  // the switch's effect reads as on
};

// Builds one row per switch so that a single test can drive them all. The confirmation rows come
// from a loop, the rest are written out because each has its own visible effect. A new switch
// needs a row here to be covered.
std::vector<SwitchRow> switch_rows() {
    // Lets a missing mark image pass through as a null node, which shown() reads as not shown,
    // where a plain call to node() would dereference null.
    auto image_node = [](tabula::Image* i) { return i ? i->node() : nullptr; };
    std::vector<SwitchRow> rows;
    const char* confirms[6] = {"SP_Confirm_TurnComplete", "SP_Confirm_ArmyHire", "SP_Confirm_ArmyDisband", "SP_Confirm_TroopDisband",
                               "SP_Confirm_BuildingDestroy", "SP_Confirm_RegionUpgrade"};
    // Parallel to confirms: entry i of both arrays, the argument of SP_TabOn_ButtonSwitch_Confirms
    // and the index into SP_Confirms_Marks are the same number. Reordering one array alone would
    // pair a key with another switch's field.
    Str GamePlayScr::*mirrors[6] = {&GamePlayScr::SP_Confirm_TurnComplete_OnOff, &GamePlayScr::SP_Confirm_ArmyHire_OnOff,
                                    &GamePlayScr::SP_Confirm_ArmyDisband_OnOff,  &GamePlayScr::SP_Confirm_TroopDisband_OnOff,
                                    &GamePlayScr::SP_Confirm_BuildingDestroy_OnOff, &GamePlayScr::SP_Confirm_RegionUpgrade_OnOff};
    for (int i = 0; i < 6; ++i) {
        // Copied into a local so that the lambdas can capture it by value. They are called after
        // this loop and this function have ended, so a reference to mirrors or to i would dangle.
        Str GamePlayScr::*m = mirrors[i];
        // A confirmation switch changes nothing that can be seen at once, so its effect is read
        // from the mirror itself. For these six rows the effect check repeats the mirror check.
        rows.push_back({confirms[i], "YES", [i](GamePlayScr& h) { h.SP_TabOn_ButtonSwitch_Confirms(i); },
                        [m](GamePlayScr& h) -> Str& { return h.*m; }, [i, image_node](GamePlayScr& h) { return image_node(h.SP_Confirms_Marks[static_cast<std::size_t>(i)]); },
                        [m](GamePlayScr& h) { return h.*m == kYES; }});
    }
    // The first sound stands for the whole list here: full volume reads as on.
    rows.push_back({"SP_Sounds", "YES", [](GamePlayScr& h) { h.SP_TabOn_ButtonSwitch_SFX(0); },
                    [](GamePlayScr& h) -> Str& { return h.SP_Sounds_OnOff; }, [image_node](GamePlayScr& h) { return image_node(h.SP_SFX_Marks[0]); },
                    [](GamePlayScr& h) { return h.AUD_AllSounds.at(0)->volume() == 1.0f; }});
    // The effect is read from the loop flag of the main track, not from a volume as for the
    // sounds.
    rows.push_back({"SP_Music", "YES", [](GamePlayScr& h) { h.SP_TabOn_ButtonSwitch_SFX(1); },
                    [](GamePlayScr& h) -> Str& { return h.SP_Music_OnOff; }, [image_node](GamePlayScr& h) { return image_node(h.SP_SFX_Marks[1]); },
                    [](GamePlayScr& h) { return h.MUS_Maintrack->loop; }});
    rows.push_back({"SP_Other_Autosave", "YES", [](GamePlayScr& h) { h.SP_TabOn_ButtonSwitch_Other(0); },
                    [](GamePlayScr& h) -> Str& { return h.SP_Other_Autosave_OnOff; },
                    [image_node](GamePlayScr& h) { return image_node(h.SP_Other_Marks[0]); },
                    [](GamePlayScr& h) { return h.SP_Other_Autosave_OnOff == kYES; }});
    // Off by default, unlike the rows before it, so tapping it with an absent key must give "NO"
    // and leave the slider hidden.
    rows.push_back({"SP_Other_SliderCloseUp", "NO", [](GamePlayScr& h) { h.SP_TabOn_ButtonSwitch_Other(1); },
                    [](GamePlayScr& h) -> Str& { return h.SP_Other_SliderCloseUp_OnOff; },
                    [image_node](GamePlayScr& h) { return image_node(h.SP_Other_Marks[1]); },
                    [](GamePlayScr& h) { return h.M_UI_MapCloseUpSlider->node()->active(); }});
    // These marks are stored as nodes already, so image_node is not needed. Region 3 serves as the
    // sample for the towns and, in the next row, for the flags.
    rows.push_back({"PAU_Cities_Cities", "YES", [](GamePlayScr& h) { h.PAU_P_Left_TabOn_Cities(0); },
                    [](GamePlayScr& h) -> Str& { return h.PAU_P_Cities_Cities_IsSet; }, [](GamePlayScr& h) { return h.PAU_P_Cities_Marks[0]; },
                    [](GamePlayScr& h) { return h.Regs_Scrs[3]->Reg_Town->enabled; }});
    // Circle and icon are two sprites and both must be on, so a switch that changes one of them
    // and forgets the other fails when turned on.
    rows.push_back({"PAU_Cities_Flags", "YES", [](GamePlayScr& h) { h.PAU_P_Left_TabOn_Cities(1); },
                    [](GamePlayScr& h) -> Str& { return h.PAU_P_Cities_Flags_IsSet; }, [](GamePlayScr& h) { return h.PAU_P_Cities_Marks[1]; },
                    [](GamePlayScr& h) { return h.Regs_Scrs[3]->Reg_Flag_Circle->enabled && h.Regs_Scrs[3]->Reg_Flag_Ico->enabled; }});
    rows.push_back({"PAU_Cities_Armies", "YES", [](GamePlayScr& h) { h.PAU_P_Left_TabOn_Cities(2); },
                    [](GamePlayScr& h) -> Str& { return h.PAU_P_Cities_Armies_IsSet; }, [](GamePlayScr& h) { return h.PAU_P_Cities_Marks[2]; },
                    [](GamePlayScr& h) { return h.MAP_Armies->active() && h.MAP_Ships->active(); }});
    // The sense is reversed: with the mini HUD on, the listed objects are hidden, so the effect
    // counts as on when the first of them is inactive.
    rows.push_back({"PAU_Interface_MiniHUD", "NO", [](GamePlayScr& h) { h.PAU_P_Left_TabOn_Interface(0); },
                    [](GamePlayScr& h) -> Str& { return h.PAU_P_Interface_MiniHUD_IsSet; }, [](GamePlayScr& h) { return h.PAU_P_Interface_Marks[0]; },
                    [](GamePlayScr& h) { return !h.PAU_P_Interface_MiniHUD_Objects.at(0)->active(); }});
    // Two things have to agree, the camera's permission to show the frame rate and the node that
    // displays it.
    rows.push_back({"PAU_Interface_ShowFPS", "NO", [](GamePlayScr& h) { h.PAU_P_Left_TabOn_Interface(1); },
                    [](GamePlayScr& h) -> Str& { return h.PAU_P_Interface_ShowFPS_IsSet; }, [](GamePlayScr& h) { return h.PAU_P_Interface_Marks[1]; },
                    [](GamePlayScr& h) { return h.CamScr->fps_show_allowed && h.PAU_P_Interface_ShowFPS_FPS_GOB->active(); }});
    return rows;
}

TEST(GameMenuSwitches, EveryKeyFlipsByTheOneRule) {
    struct Case {
        const char* stored;  // nullptr: absent
        const char* expected;  // the value afterwards ("" : the default)
    };
    // The rule in four cases: an absent key takes the row's default, "YES" and "NO" swap, and a
    // text that is neither stays as it is. The empty string in the first case is replaced by the
    // default below, since that differs from row to row.
    const Case cases[] = {{nullptr, ""}, {"YES", "NO"}, {"NO", "YES"}, {"maybe", "maybe"}};
    for (const SwitchRow& row : switch_rows()) {
        for (const Case& c : cases) {
            // A new world for each pair of switch and case, so that neither preferences nor
            // effects leak from one to the next.
            World w;
            GamePlayScr& h = w.hub();
            const std::string name = std::string(row.key) + " stored " + (c.stored ? c.stored : "(absent)");
            const std::string expected = *c.expected ? c.expected : row.default_value;
            const bool other_text = expected != "YES" && expected != "NO";
            // Take stored "YES", expected "NO": the key is set to "NO" and tapped, which leaves
            // the switch at "YES" with its mark and effect. The key is then set to "YES", and the
            // tap under test has to bring everything to "NO". Without this first round, a tap that
            // forgot the mark could pass on a state that was already right.
            if (!other_text) {
                // The switch first in the opposite state, so that one that does nothing shows.
                h.prefs->set_string(row.key, expected);
                row.tap(h);
                // Stops here if the preparing tap did not move the switch, because the checks
                // after the real tap would then prove nothing.
                ASSERT_NE(row.mirror(h), Str(expected)) << name;
            } else {
                // Another text: the mirror holds it, as it has since the scene opened.
                row.mirror(h) = c.stored;
            }
            if (c.stored) {
                h.prefs->set_string(row.key, c.stored);
            } else {
                // For the absent case the preparing tap has written the key, so it has to be
                // removed again before the tap under test.
                h.prefs->delete_key(row.key);
            }
            // Read after the preparation and before the tap, as the reference for the text that is
            // neither "YES" nor "NO", where mark and effect must not change.
            const bool mark_before = shown(row.mark(h));
            const bool effect_before = row.effect(h);
            row.tap(h);
            EXPECT_EQ(h.prefs->get_string(row.key), expected) << name;
            EXPECT_EQ(row.mirror(h), Str(expected)) << name;
            if (!other_text) {
                EXPECT_EQ(shown(row.mark(h)), expected == "YES") << name;
                EXPECT_EQ(row.effect(h), expected == "YES") << name;
            } else {
                EXPECT_EQ(shown(row.mark(h)), mark_before) << name << ": the mark stays";
                EXPECT_EQ(row.effect(h), effect_before) << name << ": the effect stays";
            }
        }
    }
}

// --- Display options ---------------------------------------------------------------------------------

tabula::Sprite area_sprite(const GamePlayScr& h, std::size_t region) {
    // at() throws for a region number out of range, while a null entry gives an empty sprite
    // handle.
    const tabula::WorldSprite* area = h.Regs_Areas_Colors.at(region);
    return area ? area->sprite : tabula::Sprite{};
}

TEST(GameMenuDisplay, AreaStyleOneTwiceSwapsOnce) {
    World w;
    GamePlayScr& h = w.hub();
    const tabula::Sprite alternate = w.scene().scene.sprites().find("Disc");
    std::vector<tabula::Sprite> own;
    // The list of alternate sprites is rebuilt with one holder per region, in the order of
    // Regs_Areas_Colors, because the two lists are matched by index. Every holder gets the same
    // sprite, which makes a swapped area easy to recognise.
    h.PAU_P_RegionsType_Types.clear();
    for (tabula::WorldSprite* area : h.Regs_Areas_Colors) {
        own.push_back(area ? area->sprite : tabula::Sprite{});
        tabula::Image* holder = w.scene().scene.create("Alternate")->add<tabula::Image>();
        holder->sprite = alternate;
        h.PAU_P_RegionsType_Types.push_back(holder);
    }
    // If the region's own sprite equalled the alternate, the comparisons below could not tell a
    // swap from no swap.
    ASSERT_NE(own.at(0), alternate);
    h.PAU_P_Left_TabOn_RegionsType(1);
    EXPECT_EQ(area_sprite(h, 5), alternate);
    EXPECT_TRUE(h.MAP_Underland->enabled) << "style 1 shows the under-land layer";
    h.PAU_P_Left_TabOn_RegionsType(1);
    // A handler that exchanged area and holder sprites on each tap would have put the region's own
    // sprite back by now.
    EXPECT_EQ(area_sprite(h, 5), alternate) << "a second tap on style 1 does not swap back";
    EXPECT_TRUE(shown(h.PAU_P_RegionsType_Marks[1]));
    EXPECT_FALSE(shown(h.PAU_P_RegionsType_Marks[0]));
    h.PAU_P_Left_TabOn_RegionsType(0);
    // Going back to style 0 must return the region's own sprite even after two taps on style 1, so
    // the second tap must not have lost it.
    EXPECT_EQ(area_sprite(h, 5), own.at(5));
    EXPECT_FALSE(h.MAP_Underland->enabled);
    // The key ends in the map number, here 0, so this is the area style stored for map 0.
    EXPECT_EQ(h.prefs->get_int("PAU_RegionsType_0"), 0);
}

TEST(GameMenuDisplay, TheOutlinedStyleDrawsEachRegionAsItsBand) {
    World w;
    GamePlayScr& h = w.hub();
    // The alternates are found by region index, so there must be one for each area.
    ASSERT_EQ(h.PAU_P_RegionsType_Types.size(), h.Regs_Areas_Colors.size());
    const tabula::Sprite filled = area_sprite(h, 5);
    h.PAU_P_Left_TabOn_RegionsType(1);
    // Resolves the sprite handle to the picture behind it; null would mean that the area now holds
    // a handle the sprite store does not know.
    const tabula::Picture* band = w.scene().scene.sprites().get(area_sprite(h, 5));
    ASSERT_NE(band, nullptr);
    // The name counts regions from 1, so the area at index 5 appears as "(6)".
    EXPECT_EQ(band->name, "Map " + std::to_string(h.Game_MapID) + " outlined region (6)");
    EXPECT_FALSE(band->mesh.triangles.empty());
    h.PAU_P_Left_TabOn_RegionsType(0);
    EXPECT_EQ(area_sprite(h, 5), filled);
}

TEST(GameMenuDisplay, TheLastOpacityHidesEveryAreaAndTheUnderland) {
    World w;
    GamePlayScr& h = w.hub();
    // The opacity choices are the entries of this colour list, and the final one is the choice
    // that hides the areas.
    const int last = static_cast<int>(h.PAU_P_RegionsAlpha_Colors.size()) - 1;
    // Style 1 turns the under-land layer on first. Without it, the check below that the layer is
    // off would not show that the opacity did it.
    h.PAU_P_Left_TabOn_RegionsType(1);
    h.PAU_P_Left_TabOn_RegionsAlpha(last);
    for (const tabula::WorldSprite* area : h.Regs_Areas_Colors) EXPECT_FALSE(area->enabled);
    EXPECT_FALSE(h.MAP_Underland->enabled) << "even with area style 1";
    EXPECT_EQ(h.MAP_Overland->color, h.PAU_P_RegionsAlpha_Colors[static_cast<std::size_t>(last)]);
    h.PAU_P_Left_TabOn_RegionsAlpha(0);
    for (const tabula::WorldSprite* area : h.Regs_Areas_Colors) EXPECT_TRUE(area->enabled);
    // Nobody tapped style 1 again, so the layer coming back shows that leaving the last opacity
    // takes the chosen area style into account.
    EXPECT_TRUE(h.MAP_Underland->enabled);
    EXPECT_TRUE(shown(h.PAU_P_RegionsAlpha_Marks[0]));
    EXPECT_FALSE(shown(h.PAU_P_RegionsAlpha_Marks[static_cast<std::size_t>(last)]));
}

TEST(GameMenuDisplay, TownsOffPutTheFlagsOnTheTownsAndTownsOnPutThemBack) {
    World w;
    GamePlayScr& h = w.hub();
    // The first tap must be the one that turns the towns off, and that holds just when the stored
    // value starts as "YES".
    ASSERT_EQ(h.prefs->get_string("PAU_Cities_Cities"), "YES");
    h.PAU_P_Left_TabOn_Cities(0);
    for (int r : {kMainCoast, kHumanPort}) {
        RegScr& reg = w.region(r);
        const tabula::Vec3 town = reg.Reg_Town->node()->world_position();
        EXPECT_FALSE(reg.Reg_Town->enabled);
        for (tabula::WorldSprite* flag : {reg.Reg_Flag_Circle, reg.Reg_Flag_Ico}) {
            // Compared in world coordinates, because flag and town are separate nodes whose local
            // positions need not share an origin. The tolerance allows for rounding in the float
            // transforms.
            EXPECT_NEAR(flag->node()->world_position().x, town.x, 1e-5) << r;
            EXPECT_NEAR(flag->node()->world_position().y, town.y, 1e-5) << r;
        }
    }
    h.PAU_P_Left_TabOn_Cities(0);
    for (int r : {kMainCoast, kHumanPort}) {
        RegScr& reg = w.region(r);
        EXPECT_TRUE(reg.Reg_Town->enabled);
        for (tabula::WorldSprite* flag : {reg.Reg_Flag_Circle, reg.Reg_Flag_Ico}) {
            // Exact and in local coordinates this time: the default position is restored as a
            // stored value, not worked out from the town.
            EXPECT_EQ(flag->node()->local_position.x, h.PAU_P_Flags_Default_Position.x) << r;
            EXPECT_EQ(flag->node()->local_position.y, h.PAU_P_Flags_Default_Position.y) << r;
        }
    }
}

TEST(GameMenuDisplay, TheKeysOfMapZeroLeaveTheOtherMapsAlone) {
    World w;
    GamePlayScr& h = w.hub();
    ASSERT_EQ(h.Game_MapID, 0);
    const char* prefixes[5] = {"PAU_Sea_", "PAU_Landscape_", "PAU_GridColor_", "PAU_RegionsType_", "PAU_RegionsAlpha_"};
    // Plants the value 2 for maps 1 and 2. The taps below pass 0 or 1, so any write to a wrong
    // map's key would replace a 2 and be noticed.
    for (const char* p : prefixes)
        for (int map : {1, 2}) h.prefs->set_int(std::string(p) + std::to_string(map), 2);
    h.PAU_P_Left_TabOn_Sea(1);
    h.PAU_P_Left_TabOn_Landscape(0);
    h.PAU_P_Left_TabOn_GridColor(1);
    h.PAU_P_Left_TabOn_RegionsType(1);
    h.PAU_P_Left_TabOn_RegionsAlpha(1);
    EXPECT_EQ(h.prefs->get_int("PAU_Sea_0"), 1);
    EXPECT_EQ(h.MAP_Sea->color, h.PAU_P_Sea_Colors[1]->color);
    EXPECT_EQ(h.MAP_Grid->color, h.PAU_P_GridColor_Colors[1]->color);
    for (const char* p : prefixes)
        for (int map : {1, 2}) EXPECT_EQ(h.prefs->get_int(std::string(p) + std::to_string(map)), 2) << p << map;
}

// --- Theme -----------------------------------------------------------------------------------------

TEST(GameMenuTheme, EveryGroupAndTheSevenColourFieldsTakeTheTheme) {
    World w;
    GamePlayScr& h = w.hub();
    tabula::Scene& scene = w.scene().scene;
    // The theme tested is index 2, the third entry of every colour table. The assertion below
    // makes sure the background table is long enough.
    const std::size_t t = 2;
    ASSERT_GT(h.PAU_P_ButtonsColor_Colors_BGs.size(), t);
    // One fresh widget in every group, after those the builders put there.
    std::vector<std::pair<tabula::Image*, const PanelsHub::Colors*>> images;
    std::vector<std::pair<tabula::Outline*, const PanelsHub::Colors*>> outlines;
    std::vector<std::pair<tabula::Text*, const PanelsHub::Colors*>> texts;
    // Adds a widget to the group and remembers it beside the table it should be coloured from. The
    // table is kept by address, so what is passed must outlive the checks; the callers pass colour
    // lists owned by the hub.
    auto image = [&](PanelsHub::Images& group, const PanelsHub::Colors& table) {
        group.push_back(scene.create("Themed")->add<tabula::Image>());
        images.push_back({group.back(), &table});
    };
    auto outline = [&](PanelsHub::Outlines& group, const PanelsHub::Colors& table) {
        group.push_back(scene.create("Themed")->add<tabula::Outline>());
        outlines.push_back({group.back(), &table});
    };
    auto text = [&](PanelsHub::Texts& group, const PanelsHub::Colors& table) {
        group.push_back(scene.create("Themed")->add<tabula::Text>());
        texts.push_back({group.back(), &table});
    };
    // Short names for the four tables that most groups share. They are references, so that the
    // address taken by the lambdas is that of the hub's own list.
    const auto& bgs = h.PAU_P_ButtonsColor_Colors_BGs;
    const auto& outs = h.PAU_P_ButtonsColor_Colors_Outs;
    const auto& icons = h.PAU_P_ButtonsColor_Colors_Icons;
    const auto& txts = h.PAU_P_ButtonsColor_Colors_Texts;
    image(h.PAU_P_MarksBg_BGs, h.PAU_P_ButtonsColor_Colors_MarkBg);
    image(h.PAU_P_Preoverviews_BGs, h.PAU_P_ButtonsColor_Colors_Preoverviews);
    image(h.PAU_P_Panels_ColoredBGs, h.PAU_P_ButtonsColor_Colors_ColoredBg);
    image(h.PAU_P_TCK_P_Circle_BG, bgs);
    outline(h.PAU_P_TCK_P_Circle_Outlne, outs);
    image(h.PAU_P_TCK_P_Circle_Icon, icons);
    image(h.PAU_P_CH_P_Icon_Plus_BGs, bgs);
    outline(h.PAU_P_CH_P_Icon_Plus_Outs, outs);
    image(h.PAU_P_CH_P_Icon_Hammer_BGs, bgs);
    outline(h.PAU_P_CH_P_Icon_Hammer_Outs, outs);
    outline(h.PAU_P_SAV_Button_Outs, outs);
    image(h.PAU_P_SAV_Button_PlusIcons, icons);
    text(h.PAU_P_SAV_Button_TitleTxts, txts);
    image(h.PAU_P_SAV_Button_TurnsIcons, icons);
    text(h.PAU_P_SAV_Button_TurnsTxts, txts);
    image(h.PAU_P_DSAV_Button_BGs, bgs);
    image(h.PAU_P_DSAV_Button_Icons, icons);
    outline(h.PAU_P_DSAV_Button_Outs, outs);
    image(h.PAU_P_UP_Button_BGs, bgs);
    outline(h.PAU_P_UP_Button_Outs, outs);
    image(h.PAU_P_UP_Button_Icons, icons);
    text(h.PAU_P_UP_Button_Txts, txts);
    text(h.PAU_P_UP_Button_PriceTxts, txts);
    image(h.PAU_P_C_Button_Circles, bgs);
    // The icons of this group and their outlines have tables of their own. Using the shared icon
    // or outline table here would expect the wrong colours.
    image(h.PAU_P_C_Button_Icons, h.PAU_P_ButtonsColor_Colors_C_Icons);
    outline(h.PAU_P_C_Button_IconsOuts, h.PAU_P_ButtonsColor_Colors_C_IconsOuts);
    image(h.PAU_P_MUI_Country_Button_BG, bgs);
    // Three button groups with the same four parallel lists, handled by one loop through pointers
    // so that the pushes reach the hub's own vectors.
    for (auto [bg, icon, out, tx] :
         {std::tuple{&h.PAU_P_S_Button_BGs, &h.PAU_P_S_Button_Icons, &h.PAU_P_S_Button_Outs, &h.PAU_P_S_Button_Txts},
          std::tuple{&h.PAU_P_S2_Button_BGs, &h.PAU_P_S2_Button_Icons, &h.PAU_P_S2_Button_Outs, &h.PAU_P_S2_Button_Txts},
          std::tuple{&h.PAU_P_SL_Button_BGs, &h.PAU_P_SL_Button_Icons, &h.PAU_P_SL_Button_Outs, &h.PAU_P_SL_Button_Txts}}) {
        // The icons list of a group may be shorter than its backgrounds: pad it to the same length so
        // that the new icon sits at the new background's index.
        while (icon->size() < bg->size()) icon->push_back(nullptr);
        while (out->size() < bg->size()) out->push_back(nullptr);
        while (tx->size() < bg->size()) tx->push_back(nullptr);
        // The background goes in first and the other three follow at the same index, so the four
        // new widgets form one complete button.
        image(*bg, bgs);
        image(*icon, icons);
        outline(*out, outs);
        text(*tx, txts);
    }
    image(h.PAU_P_ST_Button_Icons, icons);
    outline(h.PAU_P_ST_Button_Outs, outs);
    text(h.PAU_P_ST_Button_Txts, txts);
    image(h.PAU_P_Bonus_Button_BGs, bgs);
    outline(h.PAU_P_Bonus_Button_Outs, outs);
    image(h.PAU_P_Bonus_Button_Icons, icons);

    h.PAU_P_Left_TabOn_ButtonsColor(static_cast<int>(t));
    // The number in a failure message is the position of the image() call that added the widget,
    // counted from 0, with the loop over the three button groups adding two per turn. Outlines and
    // texts are counted separately.
    for (std::size_t k = 0; k < images.size(); ++k) EXPECT_EQ(images[k].first->color, (*images[k].second)[t]) << "image " << k;
    for (std::size_t k = 0; k < outlines.size(); ++k) EXPECT_EQ(outlines[k].first->color, (*outlines[k].second)[t]) << "outline " << k;
    for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(texts[k].first->color, (*texts[k].second)[t]) << "text " << k;
    // These are colour values kept in the hub and not widgets, so recolouring the groups does not
    // reach them. Two take the background colour and the five list colours take the mark
    // background.
    EXPECT_EQ(h.Col_SaveSlot_Saved, bgs[t]);
    EXPECT_EQ(h.Col_UI_ST_Buton_Researched, bgs[t]);
    for (const Color* c : {&h.Col_UI_InList_Neutra, &h.Col_UI_InList_Ally, &h.Col_UI_InList_Vassal, &h.Col_UI_InList_Trade,
                           &h.Col_UI_InList_Enemy})
        EXPECT_EQ(*c, h.PAU_P_ButtonsColor_Colors_MarkBg[t]);
    EXPECT_EQ(h.prefs->get_int("PAU_ButtonsColor"), 2);
    EXPECT_TRUE(shown(h.PAU_P_ButtonsColor_Marks[t]));
    EXPECT_FALSE(shown(h.PAU_P_ButtonsColor_Marks[1]));
}

// --- Save panel --------------------------------------------------------------------------------------

TEST(SavePanel, RowsAreDrawnByModeUseAndCountry) {
    struct Case {
        const char* mode;
        const char* is_on;  // nullptr: absent
        bool in_roster;
    };
    // Two modes, four stored texts and two kinds of country make 16 cases. The lower-case "yes" is
    // there because it must count as unused, just like "NO" and an absent key.
    std::vector<Case> cases;
    for (const char* mode : {"Save", "Load"})
        for (const char* is_on : {"YES", "NO", "yes", static_cast<const char*>(nullptr)})
            for (bool in_roster : {true, false}) cases.push_back({mode, is_on, in_roster});
    // Has to match the "_3" at the end of the preference keys written below.
    constexpr int kSlot = 3;
    for (const Case& c : cases) {
        MenuGame g;
        GamePlayScr& h = g.hub();
        const std::string name = std::string(c.mode) + " " + (c.is_on ? c.is_on : "(absent)") + (c.in_roster ? " in roster" : " out of roster");
        // 500 stands for a country that is not in this world's roster; a used row with it must
        // show an empty flag sprite instead of reading past the list.
        const int country = c.in_roster ? kTrader : 500;
        if (c.is_on) g.prefs().set_string("Save_Slot_IsOn_3", c.is_on);
        g.prefs().set_int("Save_Slot_CountryID_3", country);
        g.prefs().set_int("Save_Slot_TurnsAmt_3", 17);
        // A marker text, so that a row whose turn label was left alone can be told from one that
        // was redrawn.
        h.SAV_P_Slots_Turns_Txts[kSlot]->text = "before";
        h.SAV_P_DoOpen(c.mode);
        // The null check comes first, because building a std::string from a null pointer is
        // undefined.
        const bool used = c.is_on && std::string(c.is_on) == "YES";
        const bool saving = std::string(c.mode) == "Save";
        const tabula::Image* flag = h.SAV_P_Slots_Flags[kSlot];
        EXPECT_FALSE(shown(h.PAU_P_Main)) << name;
        EXPECT_TRUE(shown(h.SAV_P_Main)) << name;
        EXPECT_EQ(shown(flag->node()), used) << name;
        if (used) {
            const tabula::Sprite expected = c.in_roster ? h.Ctrs_Flags_and_Colors[kTrader]->sprite : tabula::Sprite{};
            EXPECT_EQ(flag->sprite, expected) << name;
            EXPECT_EQ(h.SAV_P_Slots_Turns_Txts[kSlot]->text, "17") << name;
        } else {
            EXPECT_EQ(h.SAV_P_Slots_Turns_Txts[kSlot]->text, "before") << name << ": an empty row's turn text is left";
        }
        EXPECT_EQ(shown(h.SAV_P_Slots_Plus_Icons[kSlot]), saving && !used) << name;
        // The outline is on where mode and use differ: an empty row when saving and a used row
        // when loading. A used row when saving and an empty row when loading have none.
        EXPECT_EQ(h.SAV_P_Slots_Outlines[kSlot]->enabled, saving != used) << name;
        EXPECT_EQ(shown(h.SAV_P_Slots_DeleteButts_GOBs[kSlot]), saving && used) << name;
        // The colour in full: saving to an empty row gives the "saved" colour, saving over a used
        // row the "empty" one. Loading a used row gives the colour of its country if that is in
        // the roster, and all other rows get the "empty" colour.
        Color expected_colour = h.Col_SaveSlot_Empty;
        if (saving && !used) expected_colour = h.Col_SaveSlot_Saved;
        if (!saving && used && c.in_roster) expected_colour = h.Ctrs_Flags_and_Colors[kTrader]->color;
        EXPECT_EQ(part<tabula::Image>(h.SAV_P_Slots_GOBs[kSlot]).color, expected_colour) << name;
        EXPECT_EQ(shown(h.SAV_P_Title_Icon_Save), saving) << name;
        EXPECT_EQ(shown(h.SAV_P_Title_Icon_Load), !saving) << name;
    }
}

TEST(SavePanel, TheSlotTaskSavesAsksOrWarns) {
    struct Case {
        const char* name;
        const char* mode;
        int slot;
        std::function<void(MenuGame&)> setup;
        const char* question;  // the key asked, or ""
        int warning;           // -1: none
        bool saved;            // the slot's file was written by the tap
    };
    // Data_Save writes the file and the slot's preferences; removing the file alone leaves a slot
    // that is still marked as used. The load must then give warning 14, not the 13 of an empty
    // slot.
    auto used_without_file = [](MenuGame& g) {
        ASSERT_TRUE(g.hub().Data_Save(4));
        tabula::files::remove_file(g.file(4));
    };
    const Case cases[] = {
        {"the empty autosave still asks", "Save", 0, [](MenuGame&) {}, "SAV_P_SaveTo_AutoSave_Slot", -1, false},
        {"a used slot asks", "Save", 4, [](MenuGame& g) { ASSERT_TRUE(g.hub().Data_Save(4)); }, "SAV_P_SaveTo_Busy_Slot", -1, false},
        {"an empty slot saves at once", "Save", 4, [](MenuGame&) {}, "", -1, true},
        {"an empty slot to load", "Load", 4, [](MenuGame&) {}, "", 13, false},
        {"a used slot whose file is gone", "Load", 4, used_without_file, "", 14, false},
        {"a used slot to load asks", "Load", 4, [](MenuGame& g) { ASSERT_TRUE(g.hub().Data_Save(4)); }, "SAV_P_Load", -1, false},
    };
    for (const Case& c : cases) {
        MenuGame g;
        GamePlayScr& h = g.hub();
        c.setup(g);
        // Taken after the setup, since the setup itself may have written or removed the file.
        const bool file_before = tabula::files::is_file(g.file(c.slot));
        h.M_UI_WRM_Text->text.clear();
        h.SAV_P_DoOpen(c.mode);
        h.SAV_P_TabOn_Slots(c.slot);
        // The tap raises the wait panel at once, before any tick; the decision whether to save,
        // ask or warn follows in the task.
        EXPECT_TRUE(shown(h.WAI_P_Main)) << c.name;
        g.frames(3);
        EXPECT_FALSE(shown(h.WAI_P_Main)) << c.name << ": the task takes the wait panel down";
        EXPECT_EQ(shown(h.SUR_P_Main), *c.question != 0) << c.name;
        if (*c.question) {
            EXPECT_EQ(h.SUR_P_WhatIssue, Str(c.question)) << c.name;
            EXPECT_EQ(h.SUR_P_WhatID, c.slot) << c.name;
        }
        EXPECT_EQ(g.warnings(), c.warning < 0 ? std::string() : g.warning(c.warning)) << c.name;
        // The file was not there before the tap, so its presence now shows that the tap wrote it.
        // In the other cases the file must be exactly as present or absent as it was.
        if (c.saved) {
            EXPECT_FALSE(file_before) << c.name;
            EXPECT_TRUE(tabula::files::is_file(g.file(c.slot))) << c.name;
            EXPECT_TRUE(shown(h.SAV_P_Slots_Flags[static_cast<std::size_t>(c.slot)]->node())) << c.name << ": drawn used";
            EXPECT_TRUE(shown(h.SAV_P_Slots_DeleteButts_GOBs[static_cast<std::size_t>(c.slot)])) << c.name;
        } else {
            EXPECT_EQ(tabula::files::is_file(g.file(c.slot)), file_before) << c.name;
        }
    }
}

TEST(SavePanel, ASecondTapDuringTheTaskIsIgnored) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    h.SAV_P_DoOpen("Save");
    h.SAV_P_TabOn_Slots(2);
    // No tick lies between the two taps, so the first task is still waiting and its wait panel is
    // up.
    h.SAV_P_TabOn_Slots(3);
    g.frames(3);
    EXPECT_TRUE(tabula::files::is_file(g.file(2)));
    EXPECT_FALSE(tabula::files::is_file(g.file(3)));
    // Looks at the preferences too: an ignored tap may leave neither a file nor a slot marked as
    // used.
    EXPECT_FALSE(g.prefs().has_key("Save_Slot_IsOn_3"));
    h.SAV_P_TabOn_Slots(3);  // once the wait panel is down, the next tap counts
    g.frames(3);
    EXPECT_TRUE(tabula::files::is_file(g.file(3)));
}

// Yes of a question, on the fixed-step clock.
void yes(MenuGame& g, const char* key, int slot) {
    // Sets the question and its slot directly and then answers it, so the tests can reach an
    // answer without going through the slot task that would normally ask it.
    g.hub().SUR_P_WhatIssue = key;
    g.hub().SUR_P_WhatID = slot;
    g.hub().SUR_P_TabOn_Yes();
}

TEST(SavePanelYes, DeletingTheAutosaveRemovesItsFileAndKeysBehindTheWaitPanel) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    ASSERT_TRUE(h.Data_Save(0));
    ASSERT_TRUE(tabula::files::is_file(g.file(0)));
    // Opened after the save, because the rows are drawn on opening and the delete button appears
    // just for a used row in save mode.
    h.SAV_P_DoOpen("Save");
    ASSERT_TRUE(shown(h.SAV_P_Slots_DeleteButts_GOBs[0]));
    // The five preferences that describe a slot. One left behind would let a deleted slot keep
    // part of its old description.
    const char* keys[5] = {"Save_Slot_IsOn_0", "Save_Slot_CountryID_0", "Save_Slot_TurnsAmt_0", "Save_Slot_GameMap_0", "Save_Slot_GameVersion_0"};
    h.SAV_P_TabOn_DeleteButtons(0);
    EXPECT_TRUE(shown(h.SUR_P_Main));
    EXPECT_EQ(h.SUR_P_WhatIssue, Str("SAV_P_Delete"));
    h.SUR_P_TabOn_Yes();
    EXPECT_TRUE(shown(h.WAI_P_Main));
    EXPECT_TRUE(tabula::files::is_file(g.file(0))) << "nothing is deleted before the first wait";
    // The first step deletes the file and the keys and redraws the rows; the second, further down,
    // takes the wait panel away.
    g.frame();
    EXPECT_TRUE(shown(h.WAI_P_Main)) << "up during the steps";
    EXPECT_FALSE(tabula::files::is_file(g.file(0)));
    for (const char* key : keys) EXPECT_FALSE(g.prefs().has_key(key)) << key;
    EXPECT_TRUE(shown(h.SAV_P_Main));
    EXPECT_FALSE(shown(h.SAV_P_Slots_Flags[0]->node()));
    // The panel is still in save mode, so the emptied row gets the plus icon and the colour of a
    // free row, as in the drawing rules tested above.
    EXPECT_TRUE(shown(h.SAV_P_Slots_Plus_Icons[0]));
    EXPECT_FALSE(shown(h.SAV_P_Slots_DeleteButts_GOBs[0]));
    EXPECT_EQ(part<tabula::Image>(h.SAV_P_Slots_GOBs[0]).color, h.Col_SaveSlot_Saved);
    g.frame();
    EXPECT_FALSE(shown(h.WAI_P_Main));
}

TEST(SavePanelYes, SavingOverAUsedSlotWritesItBehindTheWaitPanel) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    ASSERT_TRUE(h.Data_Save(5));
    // Changed after the first save, so a 9 in the slot's turn count can come just from the second
    // one.
    h.MyData->Game_Turn_Currenting = 9;
    yes(g, "SAV_P_SaveTo_Busy_Slot", 5);
    EXPECT_TRUE(shown(h.WAI_P_Main));
    EXPECT_TRUE(shown(h.SAV_P_Main));
    EXPECT_FALSE(shown(h.Panel_Main_UI));
    g.frame();
    // The write happens in the first step while the wait panel is still up; the panel goes one
    // step later.
    EXPECT_EQ(g.prefs().get_int("Save_Slot_TurnsAmt_5"), 9);
    EXPECT_TRUE(shown(h.WAI_P_Main));
    g.frame();
    EXPECT_FALSE(shown(h.WAI_P_Main));
}

TEST(SavePanelYes, ASaveOfAnotherMapOpensItsScene) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    ASSERT_TRUE(h.Data_Save(5));
    // The file itself is a good save of this world; changing just the stored map number is enough
    // to make the load take the path to another scene.
    g.prefs().set_int("Save_Slot_GameMap_5", 2);
    // Starts at a different slot, so that the 5 read below must have been written by the load.
    g.prefs().set_int("Save_Slot_ForLoad", 1);
    yes(g, "SAV_P_Load", 5);
    EXPECT_TRUE(shown(h.WAI_P_Main));
    // Nothing is requested at the moment of the answer; the request comes with the first step,
    // after the wait panel has been shown.
    EXPECT_TRUE(g.app.scene_requests().empty());
    g.frame();
    EXPECT_EQ(g.prefs().get_int("Save_Slot_ForLoad"), 5);
    ASSERT_EQ(g.app.scene_requests().size(), 1u);
    // A map's scene index is its number plus one, so map 2 opens scene 3; index 0 is the menu.
    EXPECT_EQ(g.app.scene_requests()[0].index, 3);
}

TEST(SavePanelYes, ALoadThatCannotSucceedWarnsAndTheGameStays) {
    struct Case {
        const char* name;
        int map;
        std::function<void(MenuGame&)> file;
    };
    // Two causes of failure, a missing file and one that is not a save, each tried for this map
    // and for another one, plus a map number that has no scene although the file is good.
    const Case cases[] = {
        {"another map, file missing", 2, [](MenuGame& g) { tabula::files::remove_file(g.file(5)); }},
        {"map 7", 7, [](MenuGame&) {}},
        {"another map, a file that is no save", 1,
         [](MenuGame& g) { std::ofstream(g.file(5), std::ios::binary | std::ios::trunc) << "no game in here"; }},
        {"this map, file missing", 0, [](MenuGame& g) { tabula::files::remove_file(g.file(5)); }},
        {"this map, a file that is no save", 0,
         [](MenuGame& g) { std::ofstream(g.file(5), std::ios::binary | std::ios::trunc) << "no game in here"; }},
    };
    for (const Case& c : cases) {
        MenuGame g;
        GamePlayScr& h = g.hub();
        ASSERT_TRUE(h.Data_Save(5));
        // Runs after the save, which would otherwise write a good file again, and before the map
        // number is overwritten.
        c.file(g);
        g.prefs().set_int("Save_Slot_GameMap_5", c.map);
        h.M_UI_WRM_Text->text.clear();
        // Remembers which game object the hub holds. The check at the end compares identity, so a
        // failed load that had already replaced the game would be noticed.
        const auto game = h.MyData;
        yes(g, "SAV_P_Load", 5);
        g.frames(3);
        EXPECT_TRUE(g.app.scene_requests().empty()) << c.name;
        EXPECT_EQ(g.warnings(), g.warning(14)) << c.name;
        EXPECT_FALSE(shown(h.WAI_P_Main)) << c.name;
        EXPECT_EQ(h.MyData, game) << c.name << ": the running game stays";
    }
}

TEST(SavePanelYes, ASaveOfThisMapLoadsInPlace) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    ASSERT_TRUE(h.Data_Save(5));
    // Changed after the save: the saved stock is 5000, so reading 5000 at the end proves that the
    // data came from the file.
    g.w.country(kHuman).Ctr_Gold = 1;
    // Goes through the panels as a player would, because a finished load must close both the save
    // panel and the pause panel.
    h.PAU_P_DoOpen();
    h.SAV_P_DoOpen("Load");
    h.SAV_P_TabOn_Slots(5);
    // These steps let the slot task finish and ask its question; the three after the answer let
    // the load itself run.
    g.frames(3);
    ASSERT_TRUE(shown(h.SUR_P_Main));
    h.SUR_P_TabOn_Yes();
    g.frames(3);
    EXPECT_EQ(g.w.country(kHuman).Ctr_Gold, 5000) << "the saved game is back";
    EXPECT_FALSE(shown(h.SAV_P_Main));
    EXPECT_FALSE(shown(h.PAU_P_Main));
    EXPECT_FALSE(shown(h.WAI_P_Main));
    EXPECT_EQ(g.prefs().get_int("Save_Slot_ForLoad"), 5);
    // The save belongs to the map already open, so no scene change may be requested.
    EXPECT_TRUE(g.app.scene_requests().empty());
    EXPECT_EQ(g.warnings(), "");
}

// --- Loading panel -----------------------------------------------------------------------------------

TEST(GameLoading, TheLabelShowsTheProgressOverNineTenths) {
    MenuGame g;
    GamePlayScr& h = g.hub();
    tabula::SceneLoader loader;
    g.app.attach_scene_loader(&loader);
    // A build in stages: each end_frame() below advances it to the next co_yield, which reports
    // the share built so far. The load's own progress is that share times 0.9, so 0.5 stands at
    // 0.45.
    loader.register_staged_scene(0, []() -> tabula::SceneBuild {
        co_yield 0.5f;
        co_yield 1.0f;
        co_return std::make_unique<tabula::SceneBase>();
    });
    h.LOA_P_DoStart(0);
    EXPECT_EQ(h.LOA_P_Slider_Text->text, "0%") << "the first update runs at once";
    EXPECT_FLOAT_EQ(h.LOA_P_Map_Progress->fill_amount(), 0);
    loader.end_frame();  // half built: the load stands at 0.45
    // The loader has moved on, but the label is brought up to date by the scene's task, so it
    // needs a tick as well. The text is 0.45 / 0.9 = 50%.
    g.frame();
    EXPECT_EQ(h.LOA_P_Slider_Text->text, "50%");
    EXPECT_FLOAT_EQ(h.LOA_P_Slider_Progress->fill_amount(), 0.5f);
    EXPECT_FLOAT_EQ(h.LOA_P_Map_Progress->fill_amount(), 0.5f);
    loader.end_frame();  // every stage built: 0.9
    g.frame();
    EXPECT_EQ(h.LOA_P_Slider_Text->text, "100%");
    EXPECT_FLOAT_EQ(h.LOA_P_Slider_Progress->fill_amount(), 1.0f);
    // The loader is a local declared after g and is destroyed before it, so the app must let go of
    // the pointer first.
    g.app.attach_scene_loader(nullptr);
}

// --- End of game -------------------------------------------------------------------------------------

TEST(EndOfGame, ALossDisablesContinueAndALaterVictoryEnablesIt) {
    World w;
    GamePlayScr& h = w.hub();
    // A function and not a stored value, since the button is read once after the loss and again
    // after the victory.
    auto continue_interactable = [&h] { return part<tabula::Button>(h.GVD_P_Butt_Continue).interactable; };
    // Has to be set before GVD_P_DoOpen(), which picks title, text and buttons by it; the argument
    // is the country whose flag and name are shown.
    h.GVD_P_WhatIssue = "YouLost";
    h.GVD_P_DoOpen(kHuman);
    EXPECT_TRUE(shown(h.GVD_P_Main));
    EXPECT_FALSE(continue_interactable());
    EXPECT_TRUE(part<tabula::Button>(h.GVD_P_Butt_Spectator).interactable);
    EXPECT_TRUE(part<tabula::Button>(h.GVD_P_Butt_Menu).interactable);
    EXPECT_TRUE(shown(h.GVD_P_Title_Defeat));
    EXPECT_EQ(h.GVD_P_Text->text, w.scene().texts.GVD_P_YouLost_S.str());
    // Opened again without closing, so that everything the loss left behind, the disabled button
    // and the defeat title, must be undone by the opening itself.
    h.GVD_P_WhatIssue = "YouWon";
    h.GVD_P_DoOpen(kHuman);
    EXPECT_TRUE(continue_interactable());
    EXPECT_TRUE(shown(h.GVD_P_Title_Victory));
    EXPECT_FALSE(shown(h.GVD_P_Title_Defeat));
    EXPECT_EQ(h.GVD_P_Flag_Ico->sprite, h.Ctrs_Flags_and_Colors[kHuman]->sprite);
    EXPECT_EQ(h.GVD_P_Name_Txt->text, h.Ctrs_Names[kHuman].str());
}

TEST(EndOfGame, SpectatorSetsTheModeItsMarkAndPlay) {
    World w;
    GamePlayScr& h = w.hub();
    h.GVD_P_WhatIssue = "AnotherWon";
    h.GVD_P_DoOpen(kMain);
    // Makes sure the mode is not on yet, so the check after the button shows a change.
    ASSERT_NE(h.MyData->Game_SpectatorMode, kYES);
    h.GVD_P_TabOn_Buttons("Spectator");
    EXPECT_EQ(h.MyData->Game_SpectatorMode, kYES);
    EXPECT_TRUE(shown(h.PAU_P_SpectatorMode_Mark));
    // In spectator mode the play button takes the place of the next-turn button, and the two swap
    // back when the mode ends.
    EXPECT_FALSE(shown(h.M_UI_Button_NextTurn));
    EXPECT_TRUE(shown(h.M_UI_Button_Play));
    EXPECT_FALSE(shown(h.GVD_P_Main));
    EXPECT_TRUE(shown(h.Panel_Main_UI));
    // The pause panel's switch turns it off again, and any other stored value turns it on.
    h.PAU_P_Left_TabOn_SpectatorMode();
    EXPECT_EQ(h.MyData->Game_SpectatorMode, kNO);
    EXPECT_TRUE(shown(h.M_UI_Button_NextTurn));
    EXPECT_FALSE(shown(h.M_UI_Button_Play));
    EXPECT_FALSE(shown(h.PAU_P_SpectatorMode_Mark));
    // Here any text but "YES" turns the mode on, unlike the stored switches tested above, which
    // leave an unknown text alone.
    h.MyData->Game_SpectatorMode = "Null";
    h.PAU_P_Left_TabOn_SpectatorMode();
    EXPECT_EQ(h.MyData->Game_SpectatorMode, kYES);
}

TEST(EndOfGame, MenuAsksAndYesShowsTheLoadingPanel) {
    // Needs the app that records scene requests, which the plain World of the other end-of-game
    // tests does not set up here.
    MenuGame g;
    GamePlayScr& h = g.hub();
    h.GVD_P_WhatIssue = "YouLost";
    h.GVD_P_DoOpen(kHuman);
    h.GVD_P_TabOn_Buttons("Menu");
    EXPECT_TRUE(shown(h.SUR_P_Main));
    EXPECT_EQ(h.SUR_P_WhatIssue, Str("GVD_P_Menu"));
    // The loading panel and the request are checked without a tick in between, so the answer must
    // act at once and not from a waiting task.
    h.SUR_P_TabOn_Yes();
    EXPECT_TRUE(shown(h.LOA_P_Main));
    EXPECT_FALSE(shown(h.GVD_P_Main));
    // Stops the test when nothing was requested, because back() on an empty list is undefined.
    ASSERT_FALSE(g.app.scene_requests().empty());
    EXPECT_EQ(g.app.scene_requests().back().index, 0);
}

}  // namespace
