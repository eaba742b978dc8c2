/*
 * Describes the fields the text labels share, placing the Graphic base's fields before their own.
 */
#include "engine/ui/TextBase.h"

namespace Engine::UI {

void TextBase::DescribeFields(FieldTableBuilder<TextBase>& t) {
    Graphic::DescribeFields(t.Base<Graphic>());
    t.Field("text", &TextBase::text_);
    t.Field("font", &TextBase::font_);
    t.Field("fontSize", &TextBase::fontSize_);
}

}  // namespace Engine::UI
