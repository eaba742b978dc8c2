#include "engine/effects/Renderer.h"

namespace Engine {

void Renderer::DescribeFields(FieldTableBuilder<Renderer>& t) {
    t.Field("sharedMaterial", &Renderer::sharedMaterial);
}

Material* Renderer::material() {
    // A new shared material assigned since the copy was made starts a new copy, as the drawn one changed.
    if (instance_ == nullptr || instanceSource_ != sharedMaterial) {
        if (sharedMaterial == nullptr) {
            instance_.reset();
            instanceSource_.reset();
            return nullptr;
        }
        instance_ = std::make_shared<Material>(*sharedMaterial);
        instance_->SetName(sharedMaterial->Name() + " (Instance)");
        instanceSource_ = sharedMaterial;
    }
    return instance_.get();
}

const Material* Renderer::DrawnMaterial() const {
    if (instance_ != nullptr && instanceSource_ == sharedMaterial) {
        return instance_.get();
    }
    return sharedMaterial.get();
}

}  // namespace Engine
