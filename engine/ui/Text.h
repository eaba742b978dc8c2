#pragma once

#include "engine/ui/TextBase.h"

namespace Engine::UI {

// A plain UI text label.
class Text final : public TextBase {
    ENGINE_COMPONENT(Text)

    static void DescribeFields(FieldTableBuilder<Text>& t);
};

}  // namespace Engine::UI
