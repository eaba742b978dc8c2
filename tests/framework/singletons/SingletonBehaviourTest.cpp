/*
 * Checks how a component singleton settles on its one instance and how long it keeps that choice.
 * The first Instance() call takes a component from the scene or makes one on a persistent object,
 * and later calls in the same runtime repeat that answer, even when it has become null. The order
 * of placing, asking, destroying and quitting is therefore what each test is about.
 */
#include "framework/singletons/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/log/Log.h"

namespace CorvaneGames::Pellmark {
namespace {

class SceneManagerStub : public SingletonBehaviour<SceneManagerStub> {
    ENGINE_COMPONENT(SceneManagerStub)
};

// Asks for its own instance while it is being created.
class SelfAwareStub : public SingletonBehaviour<SelfAwareStub> {
    ENGINE_COMPONENT(SelfAwareStub)

public:
    int awakeInstanceSeen = 0;

protected:
    // Runs while the outer Instance() call is still creating this component. The count rises only
    // if the nested call already returns this object instead of searching or creating again.
    void Awake() override {
        if (Instance() == this) ++awakeInstanceSeen;
    }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    Engine::Runtime runtime_;
    Engine::LogCapture capture_;
};

TEST_F(SingletonBehaviourTest, SceneComponentIsFoundAndNoObjectIsMade) {
    Engine::GameObject* object = Engine::GameObject::Create("Managers");
    auto* placed = object->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), placed);
    // An object made by the singleton would carry this bracketed name, so its absence shows that
    // the placed component was used.
    EXPECT_EQ(Engine::GameObject::Find("[SceneManagerStub]"), nullptr);
}

TEST_F(SingletonBehaviourTest, MissingComponentIsMadeOnAPersistentObjectNamedAfterTheType) {
    SceneManagerStub* made = SceneManagerStub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), "[SceneManagerStub]");
    EXPECT_TRUE(runtime_.Scenes().IsPersistent(&made->gameObject()));
    EXPECT_EQ(SceneManagerStub::Instance(), made);
}

TEST_F(SingletonBehaviourTest, InstanceAlreadyAnswersInsideTheNewComponentsAwake) {
    SelfAwareStub* made = SelfAwareStub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->awakeInstanceSeen, 1);
    EXPECT_EQ(SelfAwareStub::Instance(), made);
}

// The second component is added after the first answer, so a repeated search would have two
// candidates to choose from.
TEST_F(SingletonBehaviourTest, SecondUseDoesNotSearchAgain) {
    SceneManagerStub* first = SceneManagerStub::Instance();
    Engine::GameObject::Create("Other")->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), first);
}

TEST_F(SingletonBehaviourTest, DestroyedSceneComponentReadsAsNoneAndIsNotLookedForAgain) {
    Engine::GameObject* object = Engine::GameObject::Create("Managers");
    object->AddComponent<SceneManagerStub>();
    ASSERT_NE(SceneManagerStub::Instance(), nullptr);
    Engine::Destroy(object);
    // Destroy() is deferred, so the component is gone only after a step.
    runtime_.Step();
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    Engine::GameObject::Create("Replacement")->AddComponent<SceneManagerStub>();
    // A live component exists again, yet the answer stays null: the singleton counts as resolved
    // and neither searches nor creates.
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
}

TEST_F(SingletonBehaviourTest, FirstUseAfterQuitGivesNoneWithOneWarning) {
    // A component of the type hears the quit notification before anyone asked for the instance.
    Engine::GameObject::Create("Managers")->AddComponent<SceneManagerStub>();
    Engine::Application::Quit();
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    // Two calls returned null, but only the first may log.
    EXPECT_EQ(capture_.Count("SceneManagerStub has already destroyed, returning null."), 1u);
    EXPECT_TRUE(capture_.Contains(Engine::LogLevel::Warning, "SceneManagerStub has already destroyed, returning null."));
}

TEST_F(SingletonBehaviourTest, EachRuntimeResolvesAfresh) {
    SceneManagerStub::Instance();
    EXPECT_TRUE(SceneManagerStub::HasResolved());
}

// Uses no fixture, because a fixture's runtime would stay alive across both sessions. The inner
// block ends the first runtime before the second starts.
TEST(SingletonBehaviourSessionTest, NextRuntimeStartsUnresolved) {
    { Engine::Runtime first; SceneManagerStub::Instance(); }
    Engine::Runtime second;
    EXPECT_FALSE(SceneManagerStub::HasResolved());
    EXPECT_NE(SceneManagerStub::Instance(), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
