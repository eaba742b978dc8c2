#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite on the UI: which sprite (by name), and how much of it shows (fillAmount 0..1 for filled bars).
class Image final : public Graphic {
    ENGINE_COMPONENT(Image)

    static void DescribeFields(FieldTableBuilder<Image>& t);

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace Engine::UI
