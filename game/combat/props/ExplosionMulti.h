#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A group of explosive objects that explodes when its last member is hit.
class ExplosionMulti : public Engine::Behaviour {
    ENGINE_COMPONENT(ExplosionMulti)

public:
    std::vector<Engine::Handle<Engine::GameObject>> expList;

    static void DescribeFields(Engine::FieldTableBuilder<ExplosionMulti>& t);

    // The action camera's preset: 2 or 3 when one member is left, else 1.
    void OnFollowCameraControl();
    // Takes the member off the list; false when it was not listed.
    bool RemoveMember(const Engine::GameObject* member);
};
