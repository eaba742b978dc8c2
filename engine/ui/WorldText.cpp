/*
 * Registers the UI types during static initialisation and maps the label's four stored fields to
 * the names the field table uses.
 */
#include "engine/ui/WorldText.h"

#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void WorldText::DescribeFields(FieldTableBuilder<WorldText>& t) {
    t.Field("text", &WorldText::text_);
    t.Field("color", &WorldText::color_);
    t.Field("font", &WorldText::font_);
    t.Field("fontSize", &WorldText::fontSize_);
}

}  // namespace Engine::UI
