#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class RectTransform;

// A scroll view: `content` moves inside `viewport` (the scroll rect's own rectangle when unset). The
// normalized position per axis runs from 0 (content's lower / left end in view) to 1 (upper / right end);
// writing it moves the content, reading it measures where the content is. When the content fits the
// viewport nothing moves.
class ScrollRect final : public Behaviour {
    ENGINE_COMPONENT(ScrollRect)

    UiEvent<glm::vec2> onValueChanged;

    static void DescribeFields(FieldTableBuilder<ScrollRect>& t);

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }

    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    glm::vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace Engine::UI
