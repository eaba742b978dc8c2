#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void Image::DescribeFields(FieldTableBuilder<Image>& t) {
    Graphic::DescribeFields(t.Base<Graphic>());
    t.Field("sprite", &Image::sprite_);
    t.Field("fillAmount", &Image::fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace Engine::UI
