/*
 * Covers how scenes keep their lists of root objects: which scene a new object joins, how
 * parenting and moving change the lists, and what destruction leaves behind. New root objects join
 * the active scene, so tests call SetActiveScene before Create to choose where an object lands.
 * Results are read back through the SceneRoots of a Runtime made fresh for each test.
 */
#include "engine/core/SceneRoots.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using EngineTest::RecordingBehaviour;
using ::testing::ElementsAre;

namespace {

class SceneRootsTest : public ::testing::Test {
protected:
    // Declared before runtime_ because members are destroyed in reverse order: behaviours may
    // still log while the runtime goes down.
    HookLog log_;
    Runtime runtime_;
    // Needs runtime_ to be constructed first, so it must stay below it.
    SceneRoots& scenes_ = runtime_.Scenes();
};

TEST_F(SceneRootsTest, NewObjectsGoToTheActiveScene) {
    EXPECT_EQ(scenes_.ActiveScene(), kNoScene);
    // With no active scene, creating an object also makes a scene named "Untitled" and activates
    // it.
    GameObject* first = GameObject::Create("First");
    const SceneId untitled = scenes_.ActiveScene();
    EXPECT_EQ(scenes_.SceneName(untitled), "Untitled");
    EXPECT_EQ(first->GetSceneId(), untitled);

    const SceneId level = scenes_.CreateScene("Level");
    EXPECT_TRUE(scenes_.SetActiveScene(level));
    GameObject* second = GameObject::Create("Second");
    // Level is active here, but the parent decides the scene, and a child never shows up in the
    // root list.
    GameObject* child = GameObject::Create("Child", &first->transform());
    EXPECT_EQ(second->GetSceneId(), level);
    EXPECT_EQ(child->GetSceneId(), untitled) << "children live in their parent's scene";
    EXPECT_THAT(scenes_.Roots(level), ElementsAre(second));
    EXPECT_THAT(scenes_.Roots(untitled), ElementsAre(first));
    EXPECT_EQ(scenes_.FindScene("Level"), level);
    // Neither the persistent scene nor an unknown id can become active.
    EXPECT_FALSE(scenes_.SetActiveScene(scenes_.PersistentScene()));
    EXPECT_FALSE(scenes_.SetActiveScene(12345));
}

TEST_F(SceneRootsTest, ReparentingMovesBetweenRootListsAndScenes) {
    const SceneId a = scenes_.CreateScene("A");
    const SceneId b = scenes_.CreateScene("B");
    scenes_.SetActiveScene(a);
    GameObject* parent = GameObject::Create("Parent");
    scenes_.SetActiveScene(b);
    GameObject* object = GameObject::Create("Object");
    GameObject* grandChild = GameObject::Create("GrandChild", &object->transform());
    // Object leaves B's root list, and GrandChild changes scene with it although only its parent
    // was moved.
    object->transform().SetParent(&parent->transform());
    EXPECT_TRUE(scenes_.Roots(b).empty());
    EXPECT_EQ(grandChild->GetSceneId(), a);
    // B is still the active scene, yet the object stays in A and is appended after Parent.
    object->transform().SetParent(nullptr);
    EXPECT_THAT(scenes_.Roots(a), ElementsAre(parent, object)) << "a root stays in its scene";
}

TEST_F(SceneRootsTest, MoveToSceneTakesRootsOnly) {
    LogCapture capture;
    const SceneId a = scenes_.CreateScene("A");
    const SceneId b = scenes_.CreateScene("B");
    scenes_.SetActiveScene(a);
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    // Refused because only roots can be moved; the next call fails because 999 is no scene. Each
    // refusal logs one error, which gives the count of two.
    EXPECT_FALSE(scenes_.MoveToScene(child, b));
    EXPECT_FALSE(scenes_.MoveToScene(root, 999));
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(scenes_.MoveToScene(root, b));
    EXPECT_EQ(child->GetSceneId(), b);
    EXPECT_THAT(scenes_.Roots(b), ElementsAre(root));
}

TEST_F(SceneRootsTest, DestroyRootsIsDeferredAndSparesPersistentObjects) {
    const SceneId level = scenes_.CreateScene("Level");
    scenes_.SetActiveScene(level);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->AddComponent<RecordingBehaviour>(&log_, "enemy");
    GameObject* manager = GameObject::Create("Manager");
    // Takes Manager out of Level's root list, so DestroyRoots(level) does not reach it.
    DontDestroyOnLoad(manager);
    Handle<GameObject> enemyHandle(enemy);
    // Only schedules the destruction: the handle still resolves until the next Step has run.
    scenes_.DestroyRoots(level);
    EXPECT_TRUE(enemyHandle);
    runtime_.Step();
    EXPECT_FALSE(enemyHandle);
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_THAT(scenes_.Roots(scenes_.PersistentScene()), ElementsAre(manager));
    // The doomed enemy still gets a full frame, with Start, Update and LateUpdate coming before
    // OnDisable and OnDestroy.
    EXPECT_THAT(log_.entries, ElementsAre("enemy.Awake", "enemy.OnEnable", "enemy.Start", "enemy.Update",
                                          "enemy.LateUpdate", "enemy.OnDisable", "enemy.OnDestroy"));
}

TEST_F(SceneRootsTest, RemoveSceneDestroysItsObjectsAtOnce) {
    const SceneId level = scenes_.CreateScene("Level");
    scenes_.SetActiveScene(level);
    Handle<GameObject> a(GameObject::Create("A"));
    Handle<GameObject> b(GameObject::Create("B"));
    // Unlike DestroyRoots, this needs no Step before the handles read as none.
    scenes_.RemoveScene(level);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(scenes_.IsValid(level));
    // Removing the active scene leaves none active, so the next Create has to make one again.
    EXPECT_EQ(scenes_.ActiveScene(), kNoScene);
    GameObject::Create("Next");
    EXPECT_TRUE(scenes_.IsValid(scenes_.ActiveScene()));
}

TEST_F(SceneRootsTest, ScenesListThePersistentOneFirst) {
    const SceneId a = scenes_.CreateScene("A");
    EXPECT_THAT(scenes_.Scenes(), ElementsAre(scenes_.PersistentScene(), a));
    EXPECT_EQ(scenes_.SceneName(scenes_.PersistentScene()), "DontDestroyOnLoad");
}

}  // namespace
