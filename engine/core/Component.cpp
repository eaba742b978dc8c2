/*
 * Passes name, tag and transform requests on to the owning game object; the name calls tolerate a
 * component without one, while transform and tag need it attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::Name() const {
    // Static, so the returned reference outlives the call.
    static const std::string kEmpty;
    return gameObject_ != nullptr ? gameObject_->Name() : kEmpty;
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    }
}

const std::string& Component::Tag() const {
    return gameObject_->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace Engine
