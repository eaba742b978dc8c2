#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Material.h"

namespace Engine {

// Base of the components that would draw their object, as recorded state: shown while enabled, with the
// material it draws with. `sharedMaterial` is shared by every renderer that holds it (changing it changes all
// of them); material() gives this renderer a copy of its own on first use and draws with that from then on.
class Renderer : public Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial;

    static void DescribeFields(FieldTableBuilder<Renderer>& t);

    // This renderer's own copy of the shared material (made on first call, named "<name> (Instance)"); none
    // when there is no material at all.
    Material* material();
    // The material it draws with: its own copy once made, else the shared one.
    const Material* DrawnMaterial() const;

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> instance_;
    std::shared_ptr<Material> instanceSource_;  // the shared material the copy was made from
};

}  // namespace Engine
