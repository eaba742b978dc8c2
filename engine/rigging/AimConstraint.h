#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

// Turns its object so that its forward axis points at the first live source, blended by `weight`, after the
// frame's animation (LateUpdate). Headless stand-in for an animation rig's aim constraint: the rig (RigBuilder)
// must be built for a change of sources to take effect.
class AimConstraint final : public Behaviour {
    ENGINE_COMPONENT(AimConstraint)

    std::vector<Handle<Transform>> sources;
    float weight = 1.0f;

    static void DescribeFields(FieldTableBuilder<AimConstraint>& t);

    // The source the constraint aims at since the last build (none before one).
    Transform* BoundSource() const { return bound_.Get(); }
    // Takes the current first live source (called by the rig builder).
    void Bind();

protected:
    void LateUpdate() override;

private:
    Handle<Transform> bound_;
};

}  // namespace Engine
