/*
 * Checks that an AimConstraint under a RigBuilder turns its object towards its source, and that
 * the source is bound when the rig is built rather than looked up every frame.
 */
#include "engine/rigging/AimConstraint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rigging/RigBuilder.h"

namespace {

TEST(AimConstraintTest, TheConstraintAimsAtItsSourceOnceTheRigIsBuilt) {
    Engine::Runtime runtime;
    Engine::GameObject* character = Engine::GameObject::Create("Character");
    auto* rig = character->AddComponent<Engine::RigBuilder>();
    Engine::GameObject* spine = Engine::GameObject::Create("Spine", &character->transform());
    auto* aim = spine->AddComponent<Engine::AimConstraint>();
    Engine::GameObject* first = Engine::GameObject::Create("First");
    first->transform().SetPosition({10, 0, 0});
    // The source is added before the first step, in which the rig makes its first build.
    aim->sources.emplace_back(&first->transform());
    runtime.Step();
    EXPECT_EQ(rig->BuildCount(), 1);
    // The target lies at 10 along x, so forward becomes (1, 0, 0).
    EXPECT_NEAR(spine->transform().forward().x, 1.0f, 1e-4f);

    // A new source takes effect with the next build only.
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->transform().SetPosition({0, 0, -10});
    aim->sources[0] = Engine::Handle<Engine::Transform>(&second->transform());
    runtime.Step();
    EXPECT_NEAR(spine->transform().forward().x, 1.0f, 1e-4f);
    // Building binds the new source; the following step turns the spine to face it.
    rig->Build();
    runtime.Step();
    EXPECT_EQ(aim->BoundSource(), &second->transform());
    EXPECT_NEAR(spine->transform().forward().z, -1.0f, 1e-4f);
}

}  // namespace
