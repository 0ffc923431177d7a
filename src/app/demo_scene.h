// The scene `./run` shows until the menu and gameplay scenes exist: a small map of polygon regions
// that can be dragged, zoomed and tapped, and a few widgets of every kind.
#pragma once

#include <memory>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/scene_loader.h"

// Scene index of the demo, apart from the game's scenes (0 the menu, 1 to 3 the maps).
inline constexpr int kDemoSceneIndex = 100;

std::unique_ptr<tabula::SceneBase> make_demo_scene(tabula::App& app, tabula::AudioBackend* audio);
