/*
 * Registers the plain label and describes its inherited text fields, adding none of its own.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void Text::DescribeFields(FieldTableBuilder<Text>& t) {
    TextBase::DescribeFields(t.Base<TextBase>());
}

}  // namespace Engine::UI
