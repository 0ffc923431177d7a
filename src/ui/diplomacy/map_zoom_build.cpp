/*
 * Builds the zoom slider from two images, a track that carries the slider and a round handle on
 * it, and leaves the scaling to the caller's on_change.
 */
#include "ui/diplomacy/map_zoom_build.h"

#include <string>
#include <utility>

#include "records/gameplay_scene.h"

tabula::Slider* build_map_zoom_slider(GameplaySceneBuild& b, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor, tabula::Vec2 pos,
                                      std::function<void(float)> on_change) {
    GamePlayScr& h = b.hub;
    tabula::Image* track = ui_image(b, "Zoom slider", parent, size, h.Col_UI_C_Buton_Center, anchor, pos);
    auto* slider = track->node()->add<tabula::Slider>();
    slider->direction = tabula::Slider::Direction::BottomToTop;
    // The handle is a square 8 units narrower than the track: a width of 28 gives 20.
    tabula::Image* handle = ui_image(b, "Handle", track->node(), {size.x - 8, size.x - 8}, h.Col_UI_C_Buton_Icon);
    handle->sprite = b.disc;
    handle->hit_target = false;
    slider->handle_rect = handle->node()->get<tabula::Layout>();
    slider->set_range(0, 9);
    slider->set_whole_numbers(true);
    // Set quietly and before on_change is attached, so building the slider reports no change.
    slider->set_value_quietly(0);
    slider->on_value_changed.add(std::move(on_change));
    return slider;
}
