#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine::UI {

// A UI root, or a nested canvas with its own draw order. Hit testing puts higher sorting orders on top;
// inside one sorting canvas, later objects in the hierarchy lie on top of earlier ones. A nested canvas
// sorts on its own only with overrideSorting; otherwise it draws with its parent canvas. A disabled canvas
// shows (and hit-tests) nothing below it.
//
// A root canvas covers the screen (pixels, origin bottom-left) and sits with its pivot on the screen's
// centre, so the world position of a UI element under it is its screen point.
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

    // Places a root canvas's transform on the screen (done when it is enabled; call again after the
    // screen size changed).
    void FitToScreen();

protected:
    void OnEnable() override;
};

}  // namespace Engine::UI
