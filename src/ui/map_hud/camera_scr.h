// CameraScr: pan and zoom of the map camera, on the camera's object. The hub holds it in CamScr;
// MainScr refers back to the hub. For now it holds the two switches the scene opening and the display
// settings set: whether the two-finger zoom acts, and whether the frame rate is written each frame.
#pragma once

#include "platform/scene.h"

struct GamePlayScr;

class CameraScr : public tabula::ComponentOf<CameraScr> {
public:
    GamePlayScr* MainScr = nullptr;
    bool Map_Zoom_IsAllowed = false;  // the two-finger zoom of the map acts only while true
    bool fps_show_allowed = false;    // the frame rate is written into its text only while true
};
