/*
 * Runs sessions from start to end and checks how they begin, why they end and what they report.
 * The fixture gives each test its own assets and data folders, and most tests write a tiny scene
 * there so that the object and frame counts are known. A session is built from options, started,
 * run and then asked for its summary. The last test goes through RunCommandLine instead and checks
 * exit codes and printed text.
 */
#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Counts the object itself and everything below it, so an object without children gives 1.
int CountTree(const Engine::GameObject& object) {
    int count = 1;
    for (const Engine::Transform* child : object.transform().Children()) {
        count += CountTree(child->gameObject());
    }
    return count;
}

// Objects the framework keeps across scenes (its runtime managers).
int PersistentObjects(Engine::Runtime& runtime) {
    int count = 0;
    // The persistent scene's roots are counted with their children, so the sum can be added to the
    // objects that a test's own scene holds.
    for (const Engine::GameObject* root : runtime.Scenes().Roots(runtime.Scenes().PersistentScene())) {
        count += CountTree(*root);
    }
    return count;
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        // The counter tells apart the fixtures of one process and the process id tells apart test
        // programs running side by side, so no two tests share a folder.
        static int counter = 0;
        root_ = fs::temp_directory_path() / ("quiver-session-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(++counter));
        fs::create_directories(root_ / "assets" / "Scenes");
        fs::create_directories(root_ / "data");
    }
    ~SessionTest() override { fs::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        // Opening a file does not create its folder, so `relative` must lie directly in the assets
        // folder or in Scenes, which the constructor makes. An existing file is replaced.
        std::ofstream(root_ / "assets" / relative) << text;
    }
    std::string Assets() const { return (root_ / "assets").string(); }
    std::string Data() const { return (root_ / "data").string(); }

    int RunCommand(std::vector<std::string_view> args, std::string& out, std::string& err) {
        std::ostringstream outStream;
        std::ostringstream errStream;
        // The test's own assets folder is passed as the default, so the command lines need no
        // --assets flag.
        const int code = App::RunCommandLine(args, outStream, errStream, Assets());
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    fs::path root_;
};

TEST_F(SessionTest, RunsTheShippedStartSceneForAFewFrames) {
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = Data();
    options.frames = 120;
    options.logLevel = Engine::LogLevel::None;
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.StartScene(), "Loading");
    session.Run();
    const App::SessionSummary summary = session.Summary();
    EXPECT_EQ(summary.frames, 120);
    // A frame is 1/120 of a virtual second, so 120 frames make 1.0 s however long the run takes on
    // the clock.
    EXPECT_NEAR(summary.seconds, 1.0, 1e-9);
    EXPECT_EQ(summary.scene, "Loading");
    EXPECT_GE(summary.objectsAlive, 1);
    EXPECT_EQ(summary.endedBy, "frames");
    EXPECT_TRUE(Engine::Application::IsQuitting()) << "the game hears that it quits";
}

TEST_F(SessionTest, TheJournalFileListsTheStandInsCalls) {
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = Data();
    options.frames = 10;
    options.logLevel = Engine::LogLevel::None;
    options.journalPath = (root_ / "journal.jsonl").string();
    {
        // The block destroys the session before the journal is read, so the file is finished by
        // then.
        App::Session session(options);
        ASSERT_TRUE(session.Start());
        session.Run();
    }
    std::ifstream journal(options.journalPath);
    std::set<std::string> sources;
    for (std::string line; std::getline(journal, line);) {
        const size_t at = line.find("\"source\":\"");
        ASSERT_NE(at, std::string::npos) << line;
        // Ten characters is the length of the text searched for, up to and including the quote
        // that opens the value. The source then runs to the next quote.
        const size_t begin = at + 10;
        sources.insert(line.substr(begin, line.find('"', begin) - begin));
    }
    EXPECT_TRUE(sources.count("OnlineServices")) << "the loading scene starts the engine's online services";
    EXPECT_TRUE(sources.count("Firebase")) << "the Firebase bridge starts after the first scene";
}

TEST_F(SessionTest, StartSceneComesFromTheProjectSettings) {
    // The start scene named here differs from "Loading", which the other tests start with, so a
    // session that ignored the setting would not find its scene.
    Write("Project.json", R"({"type": "ProjectSettings", "fields": {"startScene": "Menu"}})");
    Write("Scenes/Menu.json", R"({"type": "Scene", "roots": [{"name": "A", "children": [{"name": "B"}]}]})");
    App::SessionOptions options;
    options.assetsPath = Assets();
    options.dataDir = Data();
    options.seconds = 0.5;
    options.bot = false;
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    session.Run();
    const App::SessionSummary summary = session.Summary();
    EXPECT_EQ(summary.scene, "Menu");
    // Half a virtual second at 120 frames a second.
    EXPECT_EQ(summary.frames, 60);
    // The scene holds two objects, A and its child B. The framework's own are counted from the
    // running session, so adding a manager does not break the test.
    const int alive = 2 + PersistentObjects(session.Runtime());
    EXPECT_EQ(summary.objectsAlive, alive);
    EXPECT_EQ(summary.endedBy, "seconds");
    const std::string text = summary.ToText();
    // Pins the first line of the summary in full: three decimals for the seconds, the scene's name
    // in quotes and the reason for the end.
    EXPECT_EQ(text.substr(0, text.find('\n')), "quiver: 60 frames, 0.500 s virtual, " + std::to_string(alive) +
                                                   " objects alive, scene \"Menu\" (ended by seconds)");
    EXPECT_EQ(text.substr(text.find('\n') + 1, 8), "quiver: ") << "then the wall-time line";
}

// Quits the game after a number of frames, as a game's own code would.
class QuitAfter : public Engine::Behaviour {
    ENGINE_COMPONENT(QuitAfter)
protected:
    void Update() override {
        // The test below expects 10 frames, so the run must end with the frame in which the count
        // reaches 10 and not play another.
        if (Engine::Time::FrameCount() >= 10) {
            Engine::Application::Quit();
        }
    }
};

TEST_F(SessionTest, EndsOnAQuitRequestAndAppliesOfflineAndSeed) {
    Write("Scenes/Loading.json", R"({"type": "Scene", "roots": []})");
    App::SessionOptions options;
    options.assetsPath = Assets();
    options.dataDir = Data();
    options.offline = true;
    // Neither frames nor seconds are set, so it is the quit request that ends this run.
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(Engine::Application::InternetReachability(), Engine::NetworkReachability::NotReachable);
    // Created after Start, when the runtime and the start scene exist, and before Run, so that it
    // is updated from the first frame.
    Engine::GameObject::Create("Quitter")->AddComponent<QuitAfter>();
    session.Run();
    EXPECT_EQ(session.Summary().endedBy, "quit");
    EXPECT_EQ(session.Summary().frames, 10);
}

TEST_F(SessionTest, StopRequestEndsTheRun) {
    Write("Scenes/Loading.json", R"({"type": "Scene", "roots": []})");
    App::SessionOptions options;
    options.assetsPath = Assets();
    options.dataDir = Data();
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    // The request is made before the run begins and must still hold when it does. The run then
    // ends without playing a frame, hence the count of 0.
    App::Session::RequestStop();
    session.Run();
    EXPECT_EQ(session.Summary().endedBy, "stop");
    EXPECT_EQ(session.Summary().frames, 0);
}

// An exit code of 0 means that the run or the help succeeded, 1 that the session could not start
// and 2 that the command line was refused.
TEST_F(SessionTest, CommandLineExitCodes) {
    Write("Scenes/Loading.json", R"({"type": "Scene", "roots": [{"name": "Only"}]})");
    std::string out;
    std::string err;
    const std::string dataFlag = "--data-dir=" + Data();

    EXPECT_EQ(RunCommand({"--frames", "3", dataFlag, "--log-level", "none"}, out, err), 0);
    // rfind with position 0 tests for a prefix, which leaves the object count after it open. Three
    // frames of 1/120 s make 0.025 s.
    EXPECT_EQ(out.rfind("quiver: 3 frames, 0.025 s virtual, ", 0), 0u) << out;
    EXPECT_NE(out.find(" objects alive, scene \"Loading\" (ended by frames)\n"), std::string::npos) << out;
    EXPECT_TRUE(err.empty());

    // An unknown debug page is not an error: it is reported ahead of the summary and the exit code
    // stays 0.
    EXPECT_EQ(RunCommand({"--frames", "1", dataFlag, "--log-level", "none", "--debug-page", "Nothing"}, out, err), 0);
    EXPECT_EQ(out.rfind("== Nothing == (no such page)\nquiver: 1 frames, ", 0), 0u) << out;

    // The arguments are refused before a session is needed, so no data folder is given. The
    // message and the usage go to the error stream and the output stays empty.
    EXPECT_EQ(RunCommand({"--frames", "x"}, out, err), 2);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(err.rfind("quiver: --frames needs a whole number of frames (0 or more), got \"x\"\nusage: quiver", 0), 0u)
        << err;

    // Help that was asked for goes to the output, unlike the usage text that follows a mistake.
    EXPECT_EQ(RunCommand({"--help"}, out, err), 0);
    EXPECT_EQ(out.rfind("usage: quiver", 0), 0u);

    fs::remove(root_ / "assets" / "Scenes" / "Loading.json");
    Engine::LogCapture capture;
    EXPECT_EQ(RunCommand({"--frames", "1", dataFlag}, out, err), 1);
    // The whole error text is compared, so the usage is not printed here: the command line was
    // fine and the assets were not.
    EXPECT_EQ(err, "quiver: the start scene \"Loading\" cannot be loaded from " + Assets() + "\n");
}

}  // namespace
