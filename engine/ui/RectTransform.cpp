/*
 * Works out where UI rectangles lie by walking up the parent chain. PlacementOf recurses until it
 * meets a root canvas or an object without a parent, then derives each level's size, pivot point
 * and scale from the level above on the way back. The size, screen and anchor queries read that
 * result. No placement is cached here, so each query sees the current Transforms and costs one
 * step per ancestor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/RenderCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

// The comma expression runs RegisterUiTypes during static initialization and then yields true, so
// the constant exists only for that side effect.
[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

glm::vec2 ScreenSize() {
    return {static_cast<float>(RenderCamera::ScreenWidth()),
            static_cast<float>(RenderCamera::ScreenHeight())};
}

}  // namespace

void RectTransform::DescribeFields(FieldTableBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

// Corners are sorted per axis because a negative scale swaps them: size 100, pivot 0.5, scale -1
// and a pivot at 200 give a = 250 and b = 150, returned as 150 to 250.
Rect RectTransform::Placement::ScreenRect() const {
    const glm::vec2 a = pivotOnScreen - size * pivot * scale;
    const glm::vec2 b = pivotOnScreen + size * (glm::vec2(1.0f) - pivot) * scale;
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& object) {
    const Transform& transform = object.transform();
    const RectTransform* own = object.GetComponent<RectTransform>();
    Placement placement;
    placement.pivot = own != nullptr ? own->pivot : glm::vec2(0.5f);

    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas->IsRootCanvas()) {
        // A root canvas covers the screen; its own placement settings do not apply.
        placement.size = ScreenSize();
        placement.pivotOnScreen = placement.size * placement.pivot;
        return placement;
    }
    const Transform* parent = transform.parent();
    const glm::vec3 local = transform.localPosition();
    const glm::vec3 scale = transform.localScale();
    if (parent == nullptr) {
        const glm::vec3 world = transform.position();
        // With no parent there is nothing for anchors to stretch over, so sizeDelta alone is the
        // size.
        placement.size = own != nullptr ? own->sizeDelta : glm::vec2(0.0f);
        placement.pivotOnScreen = {world.x, world.y};
        placement.scale = {scale.x, scale.y};
        return placement;
    }
    const Placement outer = PlacementOf(parent->gameObject());
    if (own != nullptr) {
        // A parent 800 wide, anchors 0 and 1 and a sizeDelta of -20 give 780. Equal anchors cancel
        // the parent's share and leave sizeDelta.
        placement.size = outer.size * (own->anchorMax - own->anchorMin) + own->sizeDelta;
    } else {
        placement.size = outer.size;
        placement.pivot = outer.pivot;
    }
    // The local position is in the parent's units, so only the outer scale applies to it. The
    // object's own scale joins afterwards, for its corners and its children.
    placement.pivotOnScreen = outer.pivotOnScreen + outer.scale * glm::vec2(local.x, local.y);
    placement.scale = outer.scale * glm::vec2(scale.x, scale.y);
    return placement;
}

// The result is relative to the parent's pivot, as localPosition is. Parent width 200 with pivot
// 0.5 starts at -100; anchors 0 and 1 give -100 and 100, and an own pivot of 0.25 lands on -50.
glm::vec2 RectTransform::AnchorReference() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return glm::vec2(0.0f);
    }
    const Placement outer = PlacementOf(parent->gameObject());
    const glm::vec2 parentMin = -outer.size * outer.pivot;
    const glm::vec2 low = parentMin + outer.size * anchorMin;
    const glm::vec2 high = parentMin + outer.size * anchorMax;
    return low + (high - low) * pivot;
}

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3 local = transform().localPosition();
    return glm::vec2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 reference = AnchorReference();
    const glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition({reference.x + position.x, reference.y + position.y, local.z});
}

glm::vec2 RectTransform::Size() const {
    return PlacementOf(gameObject()).size;
}

Rect RectTransform::rect() const {
    const glm::vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    return PlacementOf(gameObject()).ScreenRect();
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

// Solves PlacementOf's size formula for sizeDelta: a width of 300 under an 800 wide parent with
// anchors 0 and 1 stores -500.
void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
    const Transform* parent = transform().parent();
    const glm::vec2 parentSize = parent != nullptr ? PlacementOf(parent->gameObject()).size : glm::vec2(0.0f);
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

}  // namespace Engine::UI
