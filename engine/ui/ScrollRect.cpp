/*
 * Converts between the content's place on screen and a scroll fraction for one axis (0 is x, 1 is
 * y). No fraction is stored: reading compares the screen rectangles of content and viewport, and
 * writing shifts the content's local position and then raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void ScrollRect::DescribeFields(FieldTableBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_);
    t.Field("viewport", &ScrollRect::viewport_);
    t.Field("horizontal", &ScrollRect::horizontal_);
    t.Field("vertical", &ScrollRect::vertical_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = viewport_.Get()) {
        return view;
    }
    return gameObject().GetComponent<RectTransform>();
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return 0.0f;
    }
    const Rect contentRect = content->ScreenRect();
    const Rect viewRect = view->ScreenRect();
    const float contentMin = contentRect.min()[axis];
    const float viewMin = viewRect.min()[axis];
    const float hidden = contentRect.size()[axis] - viewRect.size()[axis];
    // Content that fits has no scroll distance to divide by, so the answer is just 1 when it
    // starts below or left of the viewport's edge, otherwise 0.
    if (hidden <= 0.0f) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    // Content 1000 and viewport 400 hide 600; content starting 150 below the viewport's lower edge
    // reads 150 / 600 = 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    const RectTransform* view = viewport();
    // NaN has to be stopped here, since std::clamp would pass it through into the content's
    // position.
    if (content == nullptr || view == nullptr || std::isnan(value)) {
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    const Rect contentRect = content->ScreenRect();
    const Rect viewRect = view->ScreenRect();
    const float hidden = contentRect.size()[axis] - viewRect.size()[axis];
    if (hidden <= 0.0f) {
        return;
    }
    // The inverse of the read: value 0.25 with 600 hidden puts the content's lower edge 150 below
    // the viewport's.
    const float targetMin = viewRect.min()[axis] - value * hidden;
    const float deltaOnScreen = targetMin - contentRect.min()[axis];
    if (deltaOnScreen == 0.0f) {
        return;
    }
    // Screen distance to the content's local units: divide by the scale of the content's parent chain.
    const Transform* parent = content->transform().parent();
    const glm::vec2 scale =
        parent != nullptr ? RectTransform::PlacementOf(parent->gameObject()).scale : glm::vec2(1.0f);
    // Under a zero scale no local move shows on screen, and the division below would not give a
    // finite position.
    if (scale[axis] == 0.0f) {
        return;
    }
    glm::vec3 local = content->transform().localPosition();
    local[axis] += deltaOnScreen / scale[axis];
    content->transform().SetLocalPosition(local);
    // Listeners receive both axes, measured again after the move.
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Engine::UI
