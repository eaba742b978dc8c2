/*
 * Tests scene loading and unloading against real JSON files that the fixture writes to a temporary
 * folder and hands to a Runtime as its assets path. Probe components in those scenes append their
 * lifecycle calls to one shared event list, so a test can compare the exact order of waking,
 * updating and destruction. Loads requested outside a frame take effect at once, those requested
 * during a frame at its end, and asynchronous ones when the runtime is stepped.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::AsyncOperation;
using Engine::FieldTableBuilder;
using Engine::GameObject;
using Engine::Handle;
using Engine::LoadSceneMode;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Scene;
using Engine::SceneManager;

// One list for the whole process, so entries from an earlier test may still be in it; the
// fixture's constructor clears it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records its lifecycle; can ask for a scene load from its Update.
class Probe : public Engine::Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    std::string label;
    std::string loadOnUpdate;
    // Connects the "fields" keys in the scene files to members. The values have to be in place
    // before Awake, which already writes the label.
    static void DescribeFields(FieldTableBuilder<Probe>& t) {
        t.Field("label", &Probe::label);
        t.Field("loadOnUpdate", &Probe::loadOnUpdate);
    }

protected:
    // Includes the scene's name to show that the object already belongs to its scene when it
    // wakes.
    void Awake() override { Events().push_back("Awake " + label + " in " + Scene::Of(gameObject()).Name()); }
    void Update() override {
        if (!loadOnUpdate.empty()) {
            SceneManager::LoadScene(loadOnUpdate);
            // The load requested during Update is carried out at the end of the frame, so this
            // object is still alive here. Clearing the name keeps a later Update from asking
            // again.
            loadOnUpdate.clear();
            Events().push_back("requested");
        }
    }
    void LateUpdate() override { Events().push_back("LateUpdate " + label); }
    void OnDestroy() override { Events().push_back("OnDestroy " + label); }
};

class SceneSystemTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the folder exists before the runtime is
    // given its path.
    SceneSystemTest() : root_(MakeRoot()), runtime_(Options(root_)) {
        // Must come before the first load: the scene files name the type "Probe", and an unknown
        // component type makes a load fail.
        Engine::ComponentRegistry::Register<Probe>();
        Events().clear();
        WriteScene("Boot", R"([{"name": "BootRoot", "components": [{"type": "Probe", "fields": {"label": "boot"}}]}])");
        WriteScene("Main", R"([{"name": "Manager", "components": [{"type": "Probe", "fields": {"label": "main"}}]},
                               {"name": "Level"}])");
        WriteScene("Ui", R"([{"name": "Canvas", "components": [{"type": "Probe", "fields": {"label": "ui"}}]}])");
    }
    // The destructor body runs before the members are destroyed, so the folder is deleted while
    // the runtime still exists.
    ~SceneSystemTest() override { fs::remove_all(root_); }

    // Static, like Options, because both are called while the fixture's members are still being
    // constructed.
    static fs::path MakeRoot() {
        // The process id separates test processes running side by side, and the counter separates
        // the tests within one process.
        static int counter = 0;
        fs::path root = fs::temp_directory_path() /
                        ("quiver-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root / "Scenes");
        return root;
    }
    static Engine::RuntimeOptions Options(const fs::path& root) {
        Engine::RuntimeOptions options;
        options.assetsPath = root.string();
        return options;
    }
    // The roots argument is inserted as raw JSON text. The temporary stream closes at the end of
    // the statement, so the file is complete when a load reads it.
    void WriteScene(const std::string& name, const std::string& roots) {
        std::ofstream(root_ / "Scenes" / (name + ".json")) << R"({"type": "Scene", "roots": )" << roots << "}";
    }
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i).Name());
        }
        return names;
    }

    // Has to stay declared above the runtime, whose constructor argument is built from it.
    fs::path root_;
    Engine::Runtime runtime_;
};

// No step is made here: waking the objects, calling the loaded callback and changing the active
// scene must all be done by the time LoadScene returns.
TEST_F(SceneSystemTest, LoadSceneOutsideAFrameActivatesAtOnce) {
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](Scene scene, LoadSceneMode mode) {
        loaded.push_back(scene.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    Scene main = SceneManager::GetActiveScene();
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_TRUE(main.IsLoaded());
    ASSERT_EQ(main.RootCount(), 2);
    EXPECT_EQ(main.GetRootGameObjects()[0]->Name(), "Manager");
    EXPECT_EQ(Scene::Of(*main.GetRootGameObjects()[1]), main);
    EXPECT_EQ(Events(), std::vector<std::string>{"Awake main in Main"});
    EXPECT_EQ(loaded, std::vector<std::string>{"Main single"});
    EXPECT_EQ(SceneManager::GetSceneByName("Main"), main);
}

TEST_F(SceneSystemTest, LoadSceneDuringAFrameActivatesAtItsEnd) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    GameObject::Find("BootRoot")->GetComponent<Probe>()->loadOnUpdate = "Main";
    // Drops the "Awake boot in Boot" entry left by the first load, so the list holds just this
    // frame.
    Events().clear();
    runtime_.Step();
    // The old scene finishes its frame, LateUpdate included, before it is destroyed, and the new
    // scene wakes after that. The new probe has no LateUpdate entry because it arrived after that
    // phase.
    EXPECT_EQ(Events(), (std::vector<std::string>{"requested", "LateUpdate boot", "OnDestroy boot",
                                                  "Awake main in Main"}));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});
}

TEST_F(SceneSystemTest, AsyncLoadCompletesInALaterFrame) {
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync("Main");
    ASSERT_NE(operation, nullptr);
    int completions = 0;
    operation->OnCompleted([&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.IsDone());
    });
    // Until a step runs, the request has no visible effect: progress is 0 and the scene can't be
    // found by name.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    runtime_.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    operation->OnCompleted([&](AsyncOperation&) { ++completions; });  // already done: at once
    EXPECT_EQ(completions, 2);
}

// Loads finish in the order they were requested. "Ui" has to wait behind the held "Main"; if it
// went first, the single load of "Main" would then destroy it. Once activation is allowed, one
// step completes both.
TEST_F(SceneSystemTest, HeldActivationStopsAtNinetyPercent) {
    std::shared_ptr<AsyncOperation> held = SceneManager::LoadSceneAsync("Main");
    std::shared_ptr<AsyncOperation> behind = SceneManager::LoadSceneAsync("Ui", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    runtime_.StepFrames(5);
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_FALSE(held->IsDone());
    EXPECT_FALSE(behind->IsDone()) << "a held load holds the loads behind it";
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    // While activation is held, no object of either scene has been woken.
    EXPECT_TRUE(Events().empty());

    held->SetAllowSceneActivation(true);
    runtime_.Step();
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(behind->IsDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "Ui"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
}

TEST_F(SceneSystemTest, AdditiveLoadKeepsTheActiveScene) {
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    ASSERT_TRUE(SceneManager::LoadScene("Ui", LoadSceneMode::Additive));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "Ui"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    // New objects go to the active scene.
    GameObject* made = GameObject::Create("Made");
    EXPECT_EQ(Scene::Of(*made).Name(), "Main");
    // Changing the active scene changes where later objects go: "Made" went to "Main", "Later"
    // goes to "Ui".
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Ui")));
    EXPECT_EQ(Scene::Of(*GameObject::Create("Later")).Name(), "Ui");
}

TEST_F(SceneSystemTest, SingleLoadDestroysOtherScenesButNotPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    ASSERT_TRUE(SceneManager::LoadScene("Ui", LoadSceneMode::Additive));
    // Created in the active scene "Boot", so it would be destroyed with that scene if
    // DontDestroyOnLoad didn't take it out.
    GameObject* keeper = GameObject::Create("Keeper");
    Engine::DontDestroyOnLoad(keeper);
    // These objects are destroyed by the load below, so they are watched through handles, which
    // turn false; raw pointers would dangle.
    Handle<GameObject> boot(GameObject::Find("BootRoot"));
    Handle<GameObject> canvas(GameObject::Find("Canvas"));
    std::vector<std::string> unloaded;
    SceneManager::AddSceneUnloaded([&](Scene scene) { unloaded.push_back(scene.Name()); });
    Events().clear();

    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    EXPECT_FALSE(boot);
    EXPECT_FALSE(canvas);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});
    // Both old scenes are taken down, in load order, before anything in the new one wakes. The
    // persistent object carries no probe and so adds no entry.
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnDestroy boot", "OnDestroy ui", "Awake main in Main"}));
    EXPECT_EQ(unloaded.size(), 2u);
}

// Unloading has two stages: the scene leaves the list at the call, but its objects live until the
// next step.
TEST_F(SceneSystemTest, UnloadSceneAsyncRemovesItsObjectsInALaterFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    ASSERT_TRUE(SceneManager::LoadScene("Ui", LoadSceneMode::Additive));
    Handle<GameObject> canvas(GameObject::Find("Canvas"));
    std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync("Ui");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(SceneManager::GetSceneByName("Ui").IsValid()) << "an unloading scene is no longer listed";
    EXPECT_TRUE(canvas);
    runtime_.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(canvas);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});

    LogCapture capture;
    // At least one scene has to stay loaded, so this request gets a null operation and a warning.
    // The request for "Ui" below is also refused, because that scene is already gone.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Main"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SceneManager: unloading the last loaded scene \"Main\" is not supported"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Ui"), nullptr);
}

TEST_F(SceneSystemTest, UnloadingTheActiveSceneActivatesAnother) {
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    ASSERT_TRUE(SceneManager::LoadScene("Ui", LoadSceneMode::Additive));
    std::vector<std::string> changes;
    SceneManager::AddActiveSceneChanged(
        [&](Scene from, Scene to) { changes.push_back(from.Name() + "->" + to.Name()); });
    ASSERT_NE(SceneManager::UnloadSceneAsync("Main"), nullptr);
    runtime_.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Ui");
    // The callback gets a scene that no longer exists as its first argument, and its name reads as
    // empty, hence nothing before the arrow.
    EXPECT_EQ(changes, std::vector<std::string>{"->Ui"}) << "the old scene is gone when the change is told";
}

TEST_F(SceneSystemTest, EmptySceneMadeInCode) {
    Scene made = SceneManager::CreateScene("Sandbox");
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(made.RootCount(), 0);
    EXPECT_EQ(SceneManager::GetSceneByName("Sandbox"), made);
    LogCapture capture;
    // A name already in use and an empty name are both refused with an invalid Scene, and each
    // adds one error to the log.
    EXPECT_FALSE(SceneManager::CreateScene("Sandbox").IsValid());
    EXPECT_FALSE(SceneManager::CreateScene("").IsValid());
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(SceneSystemTest, MissingOrMalformedScenesAreRefused) {
    WriteScene("Broken", R"([{"components": [{"type": "Nope"}]}])");
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The file is checked during the call, so a bad scene yields a null operation here and not a
    // failure in a later frame. The logged message gives the place inside the JSON where the
    // unknown type stands.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Broken"), nullptr);
    const std::string file = (root_ / "Scenes" / "Broken.json").string();
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 file + ": $.roots[0].components[0].type: unknown component type \"Nope\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SceneManager: scene \"Nowhere\" cannot be loaded (" +
                                                      (root_ / "Scenes" / "Nowhere.json").string() +
                                                      " is missing or malformed)"));
    // A refused load must leave no half-made scene behind; none was loaded before, so the count
    // stays 0.
    EXPECT_EQ(SceneManager::SceneCount(), 0);
}

}  // namespace
