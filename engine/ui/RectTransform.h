#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// The UI rectangle of an object, as far as hit testing and layout need it. It sits beside the object's
// Transform: the Transform's local position is where the pivot lies in the parent rectangle's space
// (relative to the parent's pivot), its local scale scales the rectangle. Anchors place the rectangle
// relative to the parent rectangle:
//   size = parentSize * (anchorMax - anchorMin) + sizeDelta
//   anchor reference = the point between the anchors at the pivot's fraction
//   localPosition = anchor reference + anchoredPosition
// A root canvas spans the whole screen (pixels, origin bottom-left). Rotation is ignored by hit testing.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static void DescribeFields(FieldTableBuilder<RectTransform>& t);

    // Position of the pivot relative to the anchor reference point (reads and writes the Transform).
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Unscaled size of the rectangle.
    glm::vec2 Size() const;
    // The rectangle in its own space (pivot at the origin), like rect in the common engine.
    Rect rect() const;
    // Where the rectangle lies on the screen, scales of the chain included.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Sets the size along the current anchors (sizeDelta adapts when the anchors stretch).
    void SetSizeWithCurrentAnchors(glm::vec2 size);

    // Screen placement of an object's UI rectangle: objects without a RectTransform under a UI parent
    // stretch over their parent's rectangle.
    struct Placement {
        glm::vec2 pivotOnScreen{0.0f};  // screen point of the pivot
        glm::vec2 scale{1.0f};          // accumulated local scales
        glm::vec2 size{0.0f};           // unscaled size
        glm::vec2 pivot{0.5f};
        Rect ScreenRect() const;
    };
    static Placement PlacementOf(const GameObject& object);

private:
    glm::vec2 AnchorReference() const;
};

}  // namespace Engine::UI
