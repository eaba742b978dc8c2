/*
 * Checks a pool that hands out copies of a template and takes them back instead of destroying
 * them. Spawn reuses a parked copy or makes a new one, and Recycle deactivates a copy and parks it
 * under the pool. Templates are either loaded assets or live scene objects, and the latter can die
 * before their copies. The extension functions reach the pool through its shared instance, so
 * those tests need no pool pointer. Destroyed objects go away only as frames pass, hence the steps
 * between a Destroy and its check.
 */
#include "game/flow/services/ObjectPool.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/ObjectPoolExtensions.h"

namespace GameFlowTesting {
namespace {

using Utilities::ObjectPool;
using Utilities::ObjectPoolExtensions;

// glm's constructor takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Runs the routines a test starts.
class Runner : public Engine::Behaviour {
    ENGINE_COMPONENT(Runner)
};

class ObjectPoolTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // The template has a position of its own, so a Spawn without one can be told apart from a
        // Spawn at the origin.
        WriteAsset("Effects/Spark", R"({"type": "ObjectTemplate", "root": {"name": "Spark",
            "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]}}})");
        spark_ = Engine::Resources::Load<Engine::ObjectTemplate>("Effects/Spark");
        ASSERT_NE(spark_, nullptr);
    }

    // A pool in the scene that pre-creates `size` sparks.
    ObjectPool* MakePool(int size) {
        // Created inactive so that _pool is filled in before activation makes the pool create its
        // copies. Adding the component to an active object would start it with an empty list.
        Engine::GameObject* object = Engine::GameObject::Create("Pool", nullptr, false);
        ObjectPool* pool = object->AddComponent<ObjectPool>();
        pool->_pool = {{spark_, size}};
        object->SetActive(true);
        return pool;
    }

    std::shared_ptr<Engine::ObjectTemplate> spark_;
};

TEST_F(ObjectPoolTest, FreeCopiesAreReusedAndANewOneIsMadeOnlyWhenAllAreInUse) {
    ObjectPool* pool = MakePool(2);
    ASSERT_EQ(pool->CopyCount(spark_), 2u);
    // Pre-created copies wait inactive as children of the pool.
    for (Engine::Transform* child : pool->transform().Children())
        EXPECT_FALSE(child->gameObject().ActiveSelf());

    Engine::GameObject* a = pool->Spawn(spark_, {0, 0, 1}, kIdentity, nullptr);
    Engine::GameObject* b = pool->Spawn(spark_, {0, 0, 2}, kIdentity, nullptr);
    EXPECT_EQ(pool->CopyCount(spark_), 2u);
    // Both pre-created copies are in use, so this third call has to grow the pool from 2 to 3.
    Engine::GameObject* c = pool->Spawn(spark_, {0, 0, 3}, kIdentity, nullptr);
    EXPECT_EQ(pool->CopyCount(spark_), 3u);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf() && c->ActiveSelf());

    pool->Recycle(b);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->transform().parent(), &pool->transform());
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // Only b is free, so it must come back, with the new parent, position and 45 degree yaw
    // replacing what it had while parked. The count stays 3 because nothing was created.
    Engine::GameObject* again =
        pool->Spawn(spark_, {5, 0, 0}, glm::quat(glm::radians(glm::vec3(0, 45, 0))), &holder->transform());
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_NEAR(glm::distance(again->transform().position(), glm::vec3(5, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(again->transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(pool->CopyCount(spark_), 3u);
}

TEST_F(ObjectPoolTest, RecyclingNoneLogsAndDestroyedCopiesDropOut) {
    ObjectPool* pool = MakePool(1);
    Log().Clear();
    pool->Recycle(static_cast<Engine::GameObject*>(nullptr));
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{"<OBJECTPOOL> <RECYLE> Gameobject NULL"}));

    Engine::GameObject* copy = pool->Spawn(spark_, {0, 0, 0}, kIdentity, nullptr);
    // Destroyed behind the pool's back, without Recycle. The next Spawn must neither return the
    // dead copy nor count it: the total is 1, not 2.
    Engine::Destroy(copy);
    StepFrames(1);
    Engine::GameObject* fresh = pool->Spawn(spark_, {0, 0, 0}, kIdentity, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool->CopyCount(spark_), 1u);
}

// An enemy's own flash template dies with the enemy: once the next level's first new template is seen, the
// parked copies of the dead one are destroyed and only a copy still in use stays, until it is parked.
TEST_F(ObjectPoolTest, ParkedCopiesOfADestroyedLiveTemplateAreDestroyed) {
    ObjectPool* pool = MakePool(0);
    Engine::GameObject* enemyFlash = Engine::GameObject::Create("Flash");
    Engine::GameObject* parked = pool->Spawn(enemyFlash, {0, 0, 0}, kIdentity, nullptr);
    // The first copy is still in use, so this makes a second one; the test needs one to park and
    // one to keep.
    Engine::GameObject* inUse = pool->Spawn(enemyFlash, {0, 0, 0}, kIdentity, nullptr);
    pool->Recycle(parked);
    // Handles turn false once their object is destroyed, whereas the raw pointers could not be
    // tested after that.
    Engine::Handle<Engine::GameObject> parkedHandle(parked);
    Engine::Handle<Engine::GameObject> inUseHandle(inUse);
    Engine::Destroy(enemyFlash);
    // The template has to be gone before the next Spawn, since the first Spawn of a new template
    // is what triggers the clean-up.
    StepFrames(1);

    Engine::GameObject* nextFlash = Engine::GameObject::Create("Flash");
    ASSERT_NE(pool->Spawn(nextFlash, {0, 0, 0}, kIdentity, nullptr), nullptr);
    StepFrames(1);
    EXPECT_FALSE(parkedHandle) << "a parked copy of a dead template stayed";
    ASSERT_TRUE(inUseHandle);
    // Parking the copy does not remove it by itself; the clean-up set off by another new template
    // does. The copy of nextFlash stays, as its template is alive.
    pool->Recycle(inUse);
    Engine::GameObject* otherFlash = Engine::GameObject::Create("Other");
    ASSERT_NE(pool->Spawn(otherFlash, {0, 0, 0}, kIdentity, nullptr), nullptr);
    StepFrames(1);
    EXPECT_FALSE(inUseHandle);
    EXPECT_EQ(pool->CopyCount(nextFlash), 1u);
}

TEST_F(ObjectPoolTest, DisposeRecyclesAfterGameTimeAndStandsStillAtTimeScaleZero) {
    MakePool(1);
    Engine::GameObject* copy = ObjectPoolExtensions::Spawn(spark_);
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    Runner* explosion = Engine::GameObject::Create("Explosion")->AddComponent<Runner>();
    // Dispose is a coroutine, so a live component has to run it; here that is a separate object,
    // not the copy.
    explosion->StartCoroutine(ObjectPool::Dispose(copy, 5.0f));
    Engine::Time::SetTimeScale(0.0f);
    // Ten seconds is twice the delay, yet none of it counts at time scale zero. The full 5 s are
    // still to come once the scale is back at 1, and 5.1 s just passes them.
    StepSeconds(10.0);
    EXPECT_TRUE(copy->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(5.1);
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(ObjectPoolTest, WithoutAPoolInTheSceneOneIsMadeOnDemandForLiveTemplates) {
    // No MakePool here, so the first Spawn has to create the pool, with a scene object as the
    // template.
    Engine::GameObject* bullet = Engine::GameObject::Create("Bullet");
    Engine::GameObject* copy = ObjectPoolExtensions::Spawn(bullet, {0, 1, 0}, kIdentity);
    ASSERT_NE(copy, nullptr);
    ObjectPool* pool = ObjectPool::Instance();
    EXPECT_EQ(pool->gameObject().Name(), "ObjectPool (singleton)");
    EXPECT_EQ(pool->CopyCount(bullet), 1u);

    // Copies of a template that lives in the scene go back when the dictionary is cleared.
    Engine::GameObject* second = ObjectPoolExtensions::Spawn(bullet);
    // Both copies are in use and get parked, not destroyed, which is why the next Spawn returns
    // the very first copy.
    pool->DeleteDictionary();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(ObjectPoolExtensions::Spawn(bullet), copy);

    // A component stands for its object: the copy's component of that type comes back.
    auto* whistle = Engine::GameObject::Create("Whistle")->AddComponent<Engine::AudioSource>();
    Engine::AudioSource* spawned = ObjectPoolExtensions::Spawn(whistle, &pool->transform());
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned, whistle);
    // The count is kept under the component's GameObject, not under the component.
    EXPECT_EQ(pool->CopyCount(&whistle->gameObject()), 1u);
    // Recycling through the component parks its whole object, and the next Spawn finds the same
    // component again.
    ObjectPoolExtensions::Recycle(spawned);
    EXPECT_FALSE(spawned->gameObject().ActiveSelf());
    EXPECT_EQ(ObjectPoolExtensions::Spawn(whistle), spawned);
}

}  // namespace
}  // namespace GameFlowTesting
