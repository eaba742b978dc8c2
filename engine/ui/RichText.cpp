#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void RichText::DescribeFields(FieldTableBuilder<RichText>& t) {
    TextBase::DescribeFields(t.Base<TextBase>());
    t.Field("richText", &RichText::richText_);
}

std::string RichText::GetParsedText() const {
    const std::string& source = text();
    if (!richText_) {
        return source;
    }
    // A tag is '<' up to the next '>' with no '<' or blank right after the opening bracket; anything
    // else ("a < b", an unclosed '<') is kept as written.
    std::string parsed;
    parsed.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '<' && i + 1 < source.size() && source[i + 1] != ' ' && source[i + 1] != '<') {
            const size_t close = source.find('>', i + 1);
            if (close != std::string::npos && source.find('<', i + 1) >= close) {
                i = close;
                continue;
            }
        }
        parsed.push_back(source[i]);
    }
    return parsed;
}

}  // namespace Engine::UI
