#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Color.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

// Base of every visible UI element: its colour and whether hit tests see it. Only graphics are hit: a
// click lands on the topmost raycast target under the point, then travels up to the nearest click handler.
class Graphic : public Behaviour {
public:
    static void DescribeFields(FieldTableBuilder<Graphic>& t);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The canvas the graphic draws on (nearest canvas above it), or null when it is not under one.
    Canvas* canvas() const;
    // Null when the object has no RectTransform.
    RectTransform* rectTransform() const;

    // Seen by hit tests: enabled, active, a raycast target under an enabled canvas, not cut off by a canvas
    // group that lets raycasts through.
    bool IsRaycastable() const;

protected:
    Graphic() = default;
    // Makes sure the runtime has its event system (so touches and input queries see this UI).
    void OnEnable() override;

private:
    Color color_ = Color::kWhite;
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
