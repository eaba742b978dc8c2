#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// A recoil offset of the first-person bow, eased back to its rest value every physics step.
class GunRecoil : public Engine::Behaviour {
    ENGINE_COMPONENT(GunRecoil)

public:
    // The instance created last.
    static GunRecoil* recoil();

    Engine::Handle<Engine::Transform> RecoilPositionTranform;
    float PositionDampTime = 0.0f;
    float Recoil = 0.0f;
    glm::vec3 RecoilKickBack{0.0f};
    glm::vec3 CurrentRecoil1{0.0f};
    glm::vec3 CurrentRecoil{0.0f};

    static void DescribeFields(Engine::FieldTableBuilder<GunRecoil>& t);

    // Adds a kick: random in +-x and +-y, z as given.
    void Fire();

protected:
    void Awake() override;
    void FixedUpdate() override;
};
