#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine::UI {

// A UI root, or a nested canvas with its own draw order. Hit testing puts higher sorting orders on top;
// inside one sorting canvas, later objects in the hierarchy lie on top of earlier ones. A nested canvas
// sorts on its own only with overrideSorting; otherwise it draws with its parent canvas. A disabled canvas
// shows (and hit-tests) nothing below it.
class Canvas final : public Behaviour {
    ENGINE_COMPONENT(Canvas)

    int sortingOrder = 0;
    bool overrideSorting = false;

    static void DescribeFields(FieldTableBuilder<Canvas>& t);

    // No canvas among the ancestors.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The canvas whose sorting order this one draws with: itself when root or overriding.
    const Canvas& SortingCanvas() const;
};

}  // namespace Engine::UI
