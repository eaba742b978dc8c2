/*
 * Checks how a manager's shared instance is found, created, kept and lost. The first Instance()
 * read decides: it finds a manager placed in the scene, creates a persistent "(singleton)" object,
 * or, if an instance was already destroyed or the application has quit, warns and stays null.
 * Later reads repeat that answer, and a new runtime starts afresh. The helper managers record what
 * they see in Awake, so the tests can check reads made while a scene is still loading.
 */
#include "game/flow/services/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/WaitUtils.h"

namespace GameFlowTesting {
namespace {

// A manager placed in scenes.
class PlacedManager : public Utilities::SingletonBehaviour<PlacedManager> {
    ENGINE_COMPONENT(PlacedManager)

public:
    // Static, so that scene-loaded components can report to the test. The values outlive a test,
    // which is why SetUp clears them.
    static inline PlacedManager* seenFromAwake = nullptr;
    static inline int awakeCount = 0;

protected:
    void Awake() override {
        ++awakeCount;
        // A read from the manager's own Awake must find this object and not create a second one.
        seenFromAwake = Instance();
    }
};

// A component that reads PlacedManager in its own Awake, placed before the manager in the same tree.
class EarlyReader : public Engine::Behaviour {
    ENGINE_COMPONENT(EarlyReader)

public:
    static inline PlacedManager* seen = nullptr;

protected:
    void Awake() override { seen = PlacedManager::Instance(); }
};

// A manager whose first read the test controls.
class QuietManager : public Utilities::SingletonBehaviour<QuietManager> {
    ENGINE_COMPONENT(QuietManager)
};

// The comma expression registers both types while static variables are initialized, before any
// test loads a scene that names them. QuietManager is left out because it is only added from code.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<PlacedManager>(),
                                           Engine::ComponentRegistry::Register<EarlyReader>(), true);

class SingletonBehaviourTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        // Cleared before the base SetUp, so nothing from an earlier test is left when the new
        // session starts.
        PlacedManager::seenFromAwake = nullptr;
        PlacedManager::awakeCount = 0;
        EarlyReader::seen = nullptr;
        GameFlowTestFixture::SetUp();
        WriteAsset("Scenes/Empty", R"({"type": "Scene", "roots": [{"name": "Ground"}]})");
        // The reader's root is listed first so that its Awake runs before the manager's.
        WriteAsset("Scenes/WithManager", R"({"type": "Scene", "roots": [
            {"name": "Reader", "components": [{"type": "EarlyReader"}]},
            {"name": "Managers", "components": [{"type": "PlacedManager"}]}]})");
    }
};

TEST_F(SingletonBehaviourTest, FirstReadCreatesOnePersistentSingletonObject) {
    WaitUtils* first = WaitUtils::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "WaitUtils (singleton)");
    EXPECT_EQ(WaitUtils::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<WaitUtils>().size(), 1u);

    // The scene change is the proof of persistence: an ordinary scene object would be destroyed by
    // it.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
    StepFrames(2);
    EXPECT_EQ(WaitUtils::Instance(), first);
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(SingletonBehaviourTest, SceneManagerIsFoundEvenBeforeItsAwakeAndDiesWithItsScene) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WithManager"));
    PlacedManager* placed = Engine::FindObjectOfType<PlacedManager>();
    ASSERT_NE(placed, nullptr);
    // The reader's Awake ran first and already found the placed manager; its own Awake sees itself.
    EXPECT_EQ(EarlyReader::seen, placed);
    EXPECT_EQ(PlacedManager::seenFromAwake, placed);
    EXPECT_EQ(PlacedManager::Instance(), placed);
    // One Awake and one object, inactive ones included, show that the early read made no spare.
    EXPECT_EQ(PlacedManager::awakeCount, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<PlacedManager>(true).size(), 1u);
    // Being found does not make a placed manager persistent; it still belongs to the loaded scene.
    EXPECT_EQ(placed->gameObject().GetSceneId(), Engine::SceneManager::GetActiveScene().Id());

    // Not persistent: the next scene load destroys it, and the kept answer reads as none for good.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
    StepFrames(2);
    // The answer was already resolved to the placed manager, so no replacement is created once
    // that one is gone.
    EXPECT_EQ(PlacedManager::Instance(), nullptr);
    EXPECT_TRUE(Engine::FindObjectsOfType<PlacedManager>(true).empty());
}

TEST_F(SingletonBehaviourTest, FirstReadAfterQuitWarnsOnceAndStaysNone) {
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    object->AddComponent<QuietManager>();  // hears the quit: nothing has read Instance yet
    Engine::Application::Quit();
    // Drops what the quit itself logged. The exact list below then proves that two reads give one
    // warning.
    Log().Clear();
    EXPECT_EQ(QuietManager::Instance(), nullptr);
    EXPECT_EQ(QuietManager::Instance(), nullptr);
    const std::string warning = "[Singleton] Instance 'QuietManager' already destroyed. Returning null.";
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{warning}));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, warning));
}

TEST_F(SingletonBehaviourTest, DestroyingAnyInstanceBeforeTheFirstReadYieldsNone) {
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    object->AddComponent<QuietManager>();
    // No quit is needed: losing an instance before the first read is enough to make that read
    // null.
    Engine::Destroy(object);
    StepFrames(1);
    EXPECT_EQ(QuietManager::Instance(), nullptr);
    EXPECT_EQ(Log().Count("[Singleton] Instance 'QuietManager' already destroyed. Returning null."), 1u);
}

TEST_F(SingletonBehaviourTest, InstancesDestroyedWithTheRuntimeDoNotMarkTheNextSession) {
    Engine::GameObject::Create("Holder")->AddComponent<QuietManager>();
    Restart();  // the old runtime destroys its objects, so the manager's destroy handler runs
    // The manager died unread, as in the test above, but with its runtime. That must not count as
    // destroyed, so the read below creates a new one without a warning.
    Log().Clear();
    QuietManager* fresh = QuietManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().Name(), "QuietManager (singleton)");
    EXPECT_TRUE(Log().Texts().empty());
}

TEST_F(SingletonBehaviourTest, ALaterQuitDoesNotChangeAResolvedInstance) {
    // This read before the quit is the difference from the quit test above: the answer is
    // resolved, so the quit leaves it alone.
    WaitUtils* first = WaitUtils::Instance();
    Engine::Application::Quit();
    EXPECT_EQ(WaitUtils::Instance(), first);
    EXPECT_EQ(WaitUtils::ExistingInstance(), first);
}

}  // namespace
}  // namespace GameFlowTesting
