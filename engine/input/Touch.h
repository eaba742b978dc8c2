#pragma once

#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame (0 in the frame it began)
    float deltaTime = 0.0f;         // real seconds since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace Engine
