// The builders' helpers: placement by anchor, and the tap rule of slot lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui_build.h"
#include "support.h"

using namespace tabula;

TEST(UiBuild, BoxesSitAtTheirAnchorPointAndButtonsCarryALabel) {
    Scene scene;
    scene.set_screen({1920, 1080});
    Node* canvas = scene.create("Canvas");
    canvas->add<Canvas>();
    // The box's corner named by the anchor lies at that corner of the parent, moved by pos.
    const Rect top_left = screen_rect(must(ui_box(scene, "a", canvas, {200, 100}, {0, 1}, {60, -40})->get<Layout>()));
    EXPECT_EQ(top_left, (Rect{60, 1080 - 40 - 100, 200, 100}));
    const Rect bottom_right = screen_rect(must(ui_box(scene, "b", canvas, {200, 100}, {1, 0}, {-60, 40})->get<Layout>()));
    EXPECT_EQ(bottom_right, (Rect{1920 - 60 - 200, 40, 200, 100}));
    int clicks = 0;
    Node* b = ui_button(scene, "OK", canvas, {300, 80}, {0.5f, 0.5f}, {}, Color::white(), Color::black(), 30, [&] { ++clicks; });
    const Text& label = must(button_label(b));
    EXPECT_EQ(label.font_size, 30);
    EXPECT_FALSE(label.hit_target) << "a tap on the label is a tap on the button";
    must(b->get<Button>()).click();
    EXPECT_EQ(clicks, 1);
}

// A tap switches the slot's outline on before the handler runs; the handler finds the first slot whose
// outline is on and switches it off.
TEST(UiBuild, TheTapRuleFindsTheTappedSlotByItsOutline) {
    Scene scene;
    std::vector<Outline*> outlines;
    std::vector<Button*> buttons;
    std::vector<int> found;
    for (int i = 0; i < 4; ++i) {
        Node* slot = scene.create("Slot");
        outlines.push_back(slot->add<Outline>());
        outlines.back()->enabled = false;
        buttons.push_back(slot->add<Button>());
        on_slot_tap(*buttons.back(), *outlines.back(), [&] { found.push_back(take_tapped_slot(outlines)); });
    }
    buttons[2]->click();
    buttons[0]->click();
    EXPECT_EQ(found, (std::vector<int>{2, 0}));
    for (Outline* o : outlines) EXPECT_FALSE(o->enabled);
    EXPECT_EQ(take_tapped_slot(outlines), -1) << "none is on";
    outlines[3]->enabled = true;
    outlines[1]->enabled = true;
    EXPECT_EQ(take_tapped_slot(outlines), 1);
    EXPECT_EQ(take_tapped_slot({nullptr, outlines[3]}), 1);
}
