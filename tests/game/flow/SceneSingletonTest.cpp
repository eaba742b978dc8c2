/*
 * Checks how a SceneSingleton finds or builds its instance, using a small Registry component
 * declared here. One test follows a created object through a destroy and a fresh lookup, the other
 * starts from a component already in the scene. Both step one frame after a destroy before they
 * look at the outcome.
 */
#include "game/flow/SceneSingleton.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class Registry : public SceneSingleton<Registry> {
    ENGINE_COMPONENT(Registry)
};

class SceneSingletonTest : public GameFlowTestFixture {};

TEST_F(SceneSingletonTest, CreatesANamedPersistentObjectAndLooksAgainAfterADestroy) {
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "Registry");
    EXPECT_TRUE(Registry::IsCreated());
    EXPECT_EQ(Registry::Instance(), first);

    const uint64_t firstId = first->InstanceId();
    // The id is saved before this call because first must not be dereferenced once its object is
    // gone.
    Engine::Destroy(&first->gameObject());
    StepFrames(1);
    EXPECT_FALSE(Registry::IsCreated());
    Registry* second = Registry::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->InstanceId(), firstId);
    EXPECT_EQ(Engine::FindObjectsOfType<Registry>().size(), 1u);
}

TEST_F(SceneSingletonTest, FindsTheSceneComponentAndDestroyingAnyCopyClearsTheStoredOne) {
    Engine::GameObject* placed = Engine::GameObject::Create("Placed");
    Registry* found = placed->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), found);
    // The handle tests false once its component is gone, so the check after the destroy needs no
    // dangling pointer.
    const Engine::Handle<Registry> foundHandle(found);

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Engine::Destroy(other->AddComponent<Registry>());
    StepFrames(1);
    EXPECT_FALSE(foundHandle);  // the stored instance goes with any destroyed copy
    EXPECT_FALSE(Registry::IsCreated());

    // While IsCreated is set by hand nothing is looked up.
    Registry::SetIsCreated(true);
    EXPECT_EQ(Registry::Instance(), nullptr);
}

}  // namespace
}  // namespace GameFlowTesting
