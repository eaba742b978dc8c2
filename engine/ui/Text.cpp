#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<Text>(), true);

}  // namespace

void Text::DescribeFields(FieldTableBuilder<Text>& t) { TextBase::DescribeFields(t.Base<TextBase>()); }

}  // namespace Engine::UI
