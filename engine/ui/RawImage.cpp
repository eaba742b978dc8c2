#include "engine/ui/RawImage.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void RawImage::DescribeFields(FieldTableBuilder<RawImage>& t) {
    Graphic::DescribeFields(t.Base<Graphic>());
    t.Field("texture", &RawImage::texture_);
    t.Field("material", &RawImage::material_);
}

}  // namespace Engine::UI
