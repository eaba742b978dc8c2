/*
 * Stores the outline's colour and width; the setters raise needsRefresh_, and Refresh lowers it
 * and counts the call.
 */
#include "engine/effects/Outline.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<Outline>(), true);
}  // namespace

void Outline::DescribeFields(FieldTableBuilder<Outline>& t) {
    t.Field("outlineColor", &Outline::outlineColor_);
    t.Field("outlineWidth", &Outline::outlineWidth_);
}

void Outline::SetOutlineColor(const Color& color) {
    outlineColor_ = color;
    needsRefresh_ = true;
}

void Outline::SetOutlineWidth(float width) {
    // The isfinite test is needed for infinity, which would pass the comparison alone; NaN fails
    // both.
    outlineWidth_ = std::isfinite(width) && width > 0.0f ? width : 0.0f;
    needsRefresh_ = true;
}

void Outline::Refresh() {
    needsRefresh_ = false;
    ++refreshCount_;
}

}  // namespace Engine
