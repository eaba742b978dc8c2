/*
 * Checks the application-wide state: defaults, reachability, focus, pause and quit messages,
 * opened URLs and the data folder. The state is reached through static calls, yet a fresh Runtime
 * in each test gives it a clean start. Messages to behaviours are observed through a shared log
 * that the fixture's three objects write to.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using EngineTest::RecordingBehaviour;
using ::testing::ElementsAre;

namespace {

TEST(ApplicationTest, Defaults) {
    Runtime runtime;
    EXPECT_EQ(Application::Identifier(), "com.corvanegames.quiver");
    EXPECT_EQ(Application::ProductName(), "Quiver");
    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::PlatformName(Application::Platform()), "Android");
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
}

TEST(ApplicationTest, ReachabilityIsSettable) {
    Runtime runtime;
    for (NetworkReachability value :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Application::SetInternetReachability(value);
        EXPECT_EQ(Application::InternetReachability(), value);
    }
    EXPECT_EQ(Application::ReachabilityName(NetworkReachability::NotReachable), "NotReachable");
}

// Holds one behaviour that should hear messages and two that should not, one on an inactive object
// and one disabled itself. The log is declared before the runtime so that it is destroyed after
// the behaviours that point to it.
class ApplicationNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Active")->AddComponent<RecordingBehaviour>(&log_, "active");
        GameObject::Create("Inactive", nullptr, false)->AddComponent<RecordingBehaviour>(&log_, "inactive");
        GameObject::Create("Disabled")->AddComponent<RecordingBehaviour>(&log_, "disabled")->SetEnabled(false);
        // Creation already recorded hooks such as Awake; dropping them leaves only the
        // notifications for the tests to compare.
        log_.Clear();
    }
    HookLog log_;
    Runtime runtime_;
};

TEST_F(ApplicationNotificationTest, FocusAndPauseReachActiveBehavioursOnChange) {
    Application::SetFocus(true);  // already focused: nothing
    Application::SetFocus(false);
    Application::SetPaused(true);
    // A repeated value is no change, so this call adds no second Pause(true).
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocus(true);
    EXPECT_THAT(log_.entries,
                ElementsAre("active.Focus(false)", "active.Pause(true)", "active.Pause(false)", "active.Focus(true)"));
}

TEST_F(ApplicationNotificationTest, QuitIsDeliveredOnce) {
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(log_.entries, ElementsAre("active.Quit"));
}

TEST(ApplicationTest, OpenUrlIsRecordedAndLogged) {
    // Constructed before the runtime so that it is listening for the whole of the runtime's life.
    LogCapture capture;
    Runtime runtime;
    Application::OpenURL("https://example.com/privacy");
    EXPECT_THAT(Application::OpenedUrls(), ElementsAre("https://example.com/privacy"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Application.OpenURL: https://example.com/privacy"));
}

TEST(ApplicationTest, PersistentDataPathFromOptionsIsCreated) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quiver-app-test-" + std::to_string(::getpid())) / "data";
    // Clears leftovers of an earlier run, as a folder that already existed would make the creation
    // check pass without proof. Removing the parent takes both levels.
    std::filesystem::remove_all(folder.parent_path());
    RuntimeOptions options;
    options.dataPath = folder.string();
    Runtime runtime(options);
    EXPECT_EQ(Application::PersistentDataPath(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder.parent_path());
}

TEST(ApplicationTest, DefaultPersistentDataPathFollowsXdg) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", "/nonexistent-xdg", 1);
    {
        // Has to be built while the variable is overridden; the inner block ends its life before
        // the old value returns.
        Runtime runtime;
        EXPECT_EQ(runtime.App().persistentDataPath, "/nonexistent-xdg/quiver");
    }
    // A variable that was unset is removed again, which differs from setting it to an empty
    // string.
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
