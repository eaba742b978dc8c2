#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// What a click handler learns about the click.
struct PointerEventData {
    int pointerId = 0;
    // Screen point (pixels, origin bottom-left); for clicks by object path the centre of its rectangle.
    glm::vec2 position{0.0f};
    // The object under the pointer (the hit graphic's object, or the object the path named).
    Handle<GameObject> pointerEnter;
    // The object that receives the click (the first one at or above pointerEnter with a click handler).
    Handle<GameObject> pointerPress;
    int clickCount = 1;
};

}  // namespace Engine::UI
