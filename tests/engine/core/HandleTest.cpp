#include "engine/core/Handle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Runtime.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::RecordingBehaviour;

namespace {

TEST(HandleTest, ReadsNoneOnceTheObjectIsDestroyed) {
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    auto* behaviour = object->AddComponent<RecordingBehaviour>(nullptr, "a");
    Handle<GameObject> objectHandle(object);
    Handle<RecordingBehaviour> behaviourHandle(behaviour);
    Handle<Behaviour> baseHandle = behaviourHandle;
    EXPECT_EQ(objectHandle.Get(), object);
    EXPECT_EQ(baseHandle.Get(), behaviour);

    Destroy(object);
    EXPECT_TRUE(objectHandle) << "still there until the end of the frame";
    runtime.Step();
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(behaviourHandle.Get(), nullptr);
    EXPECT_EQ(baseHandle.Get(), nullptr);
    EXPECT_TRUE(objectHandle == nullptr);
}

// `->` and `*` are for live objects: on a handle whose object died, checked (debug and sanitizer) builds stop
// with the object's name, release builds read null. A handle that never held an object reads null in both.
TEST(HandleDeathTest, DereferencingAHandleWhoseObjectDiedStopsWithItsNameInCheckedBuilds) {
    Runtime runtime;
    GameObject* object = GameObject::Create("Crate");
    Handle<RecordingBehaviour> dead(object->AddComponent<RecordingBehaviour>(nullptr, "a"));
    Handle<GameObject> empty;
    DestroyImmediate(object);
    EXPECT_EQ(empty.operator->(), nullptr);
    EXPECT_EQ(dead.Get(), nullptr);
#if ENGINE_CHECKED_HANDLES
    EXPECT_DEATH(dead->Name(), "Handle<RecordingBehaviour> dereferenced after its object \"Crate\"");
    EXPECT_DEATH((*dead).Name(), "Handle<RecordingBehaviour> dereferenced after its object \"Crate\"");
#else
    EXPECT_EQ(dead.operator->(), nullptr);
#endif
}

TEST(HandleTest, AReusedSlotDoesNotRevive) {
    Runtime runtime;
    GameObject* first = GameObject::Create("First");
    const uint32_t slot = first->SlotIndex();
    Handle<GameObject> stale(first);
    DestroyImmediate(first);
    // The freed slots are handed out again (the object's and its transform's).
    GameObject* second = GameObject::Create("Second");
    const bool reused = second->SlotIndex() == slot || second->transform().SlotIndex() == slot;
    EXPECT_TRUE(reused);
    EXPECT_FALSE(stale);
}

TEST(HandleTest, Equality) {
    Runtime runtime;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Handle<GameObject> a1(a);
    Handle<GameObject> a2(a);
    Handle<GameObject> bh(b);
    Handle<GameObject> empty;
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == bh);
    EXPECT_TRUE(a1 == a);
    DestroyImmediate(a);
    DestroyImmediate(b);
    // Two handles of dead objects compare equal, as both read as none.
    EXPECT_TRUE(a1 == bh);
    EXPECT_TRUE(a1 == empty);
    a2.Reset();
    EXPECT_EQ(a2.InstanceId(), 0u);
}

TEST(HandleTest, IdsAreUniqueAcrossObjects) {
    Runtime runtime;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_NE(a->InstanceId(), b->InstanceId());
    EXPECT_NE(a->InstanceId(), a->transform().InstanceId());
    EXPECT_EQ(runtime.Objects().LiveCount(), 4u);  // two objects, two transforms
}

}  // namespace
