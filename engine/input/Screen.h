#pragma once

#include "engine/ui/Rect.h"

namespace Engine {

// The device screen of the current runtime: its size in pixels (1080 x 1920 unless set; shared with
// the render camera) and its safe area, the part not covered by notches and rounded corners (the whole
// screen unless set).
class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are taken as 1.
    static void SetResolution(int width, int height);

    static UI::Rect safeArea();
    // Held inside the screen; an empty or inverted rectangle is refused with an error log.
    static void SetSafeArea(UI::Rect area);
    // Back to the whole screen.
    static void ResetSafeArea();
};

}  // namespace Engine
