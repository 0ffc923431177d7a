// Builder of the tutorial's layer in the gameplay scene.
#pragma once

struct GameplaySceneBuild;

// The tutorial's panel and content over the HUD (hidden until the tutorial runs), and the tap target
// over the your-turn card's Start button.
void build_tutorial_layer(GameplaySceneBuild& b);
