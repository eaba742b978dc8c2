#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace Engine::UI {

// A texture on the UI drawn with a material whose properties the game drives (a fill shader, say).
class RawImage final : public Graphic {
    ENGINE_COMPONENT(RawImage)

    static void DescribeFields(FieldTableBuilder<RawImage>& t);

    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    // The shared material (null when none is set).
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

private:
    std::string texture_;
    std::shared_ptr<Material> material_;
};

}  // namespace Engine::UI
