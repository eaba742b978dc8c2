#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Color.h"

namespace Engine {

// An outline drawn round its object's renderers, as recorded state: on while enabled, with a colour and a
// width in pixels (0 hides it as well). Changing either marks it for a refresh, which Refresh performs.
class Outline final : public Behaviour {
    ENGINE_COMPONENT(Outline)

    static void DescribeFields(FieldTableBuilder<Outline>& t);

    const Color& OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& color);
    float OutlineWidth() const { return outlineWidth_; }
    // Negative or non-finite widths count as 0.
    void SetOutlineWidth(float width);
    // Enabled with a width above 0.
    bool IsShown() const { return IsActiveAndEnabled() && outlineWidth_ > 0.0f; }

    // Applies the changed colour and width to the renderers.
    void Refresh();
    bool NeedsRefresh() const { return needsRefresh_; }
    int RefreshCount() const { return refreshCount_; }

private:
    Color outlineColor_ = Color::kWhite;
    float outlineWidth_ = 2.0f;
    bool needsRefresh_ = true;
    int refreshCount_ = 0;
};

}  // namespace Engine
