#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/ui/TextBase.h"
#include "game/screens/framework/widgets/ElementView.h"

namespace Views {

// A label's text as a value: writing shows Prefix + value + Postfix, reading gives the label's whole text.
class TextView final : public ElementView<Engine::UI::TextBase, std::string> {
    ENGINE_COMPONENT(TextView)

    std::string Prefix;
    std::string Postfix;

    // "Prefix", "Postfix".
    static void DescribeFields(Engine::FieldTableBuilder<TextView>& t);

    std::string Value() const override;
    void SetValue(std::string value) override;
};

}  // namespace Views
