#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace Engine {

// One scripted or direct input action, applied at the start of a frame.
struct InputEvent {
    enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, KeyPress, KeyRelease };

    Kind kind = Kind::TouchMove;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    std::string key;  // lower-case key name for KeyPress / KeyRelease
};

}  // namespace Engine
