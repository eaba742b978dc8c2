/*
 * Reads and writes a label's text, wrapping what is written in Prefix and Postfix.
 */
#include "game/screens/framework/widgets/TextView.h"

#include <utility>

namespace Views {

void TextView::DescribeFields(Engine::FieldTableBuilder<TextView>& t) {
    t.Field("Prefix", &TextView::Prefix);
    t.Field("Postfix", &TextView::Postfix);
}

std::string TextView::Value() const {
    if (const Engine::UI::TextBase* label = Component()) {
        // Prefix and Postfix are not stripped, so writing back a value read here would add them a
        // second time.
        return label->text();
    }
    return {};
}

void TextView::SetValue(std::string value) {
    Engine::UI::TextBase* label = Component();
    if (label == nullptr) {
        ReportMissingComponent();
        return;
    }
    label->SetText(Prefix + std::move(value) + Postfix);
}

}  // namespace Views
