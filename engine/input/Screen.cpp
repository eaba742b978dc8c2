#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/camera/RenderCamera.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"

namespace Engine {
namespace {

// Per-runtime screen values beyond the size (which the render camera keeps).
struct ScreenState {
    std::optional<UI::Rect> safeArea;
};

ScreenState& State() {
    return Runtime::Current().GetService<ScreenState>();
}

UI::Rect FullScreen() {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

int Screen::width() {
    return RenderCamera::ScreenWidth();
}

int Screen::height() {
    return RenderCamera::ScreenHeight();
}

void Screen::SetResolution(int width, int height) {
    RenderCamera::SetScreenSize(width, height);
}

UI::Rect Screen::safeArea() {
    const UI::Rect full = FullScreen();
    const std::optional<UI::Rect>& area = State().safeArea;
    if (!area) {
        return full;
    }
    // Held inside the screen as it is now (the resolution may have changed since).
    const glm::vec2 min = glm::clamp(area->min(), full.min(), full.max());
    const glm::vec2 max = glm::clamp(area->max(), full.min(), full.max());
    return UI::Rect::MinMax(min, max);
}

void Screen::SetSafeArea(UI::Rect area) {
    if (!(area.width > 0.0f) || !(area.height > 0.0f) || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::Error(Format("Screen.SetSafeArea: refused the empty or invalid area ({0}, {1}, {2}, {3})",
                          area.x, area.y, area.width, area.height));
        return;
    }
    State().safeArea = area;
}

void Screen::ResetSafeArea() {
    State().safeArea.reset();
}

}  // namespace Engine
