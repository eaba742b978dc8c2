#include "modules/update/Grisk.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugPanel.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/consent/PopupModuleFixture.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/update/UpdateRequiredPopup.h"

namespace CorvaneGames::GriskModule {
namespace {

using Pellmark::InitializationResult;

class GriskTest : public ModuleTesting::PopupModuleFixture {
protected:
    void Start(const std::string& minimumVersion, const std::string& appVersion, bool forceUpdate = false) {
        CopyShippedPopups();
        WriteAsset("Config/GriskConfig",
                   R"({"type": "GriskConfig", "fields": {"LogFlags": "All", "minimumVersion": ")" +
                       minimumVersion + R"(", "forceUpdate": )" + (forceUpdate ? "true" : "false") +
                       R"(, "griskPopupPrefab": "UI/Modules/UpdateRequiredPopup",
                          "appStoreLink": "https://apps.example.org/quiver",
                          "playStoreLink": "https://play.example.org/quiver"}})");
        StartRuntime();
        SetOnline(true);
        Runtime().App().version = appVersion;
        Log().Clear();
    }

    // Remote configuration without its asset reports a failure at once; the gate checks either way.
    void StartRemoteConfiguration() { QuellinModule::Quellin::Instance().Initialize(); }

    void Begin() {
        Grisk::Instance().WhenReady(Recorder());
        StartRemoteConfiguration();
        Grisk::Instance().Initialize();
    }

    UpdateRequiredPopup* Popup() { return Engine::FindObjectOfType<UpdateRequiredPopup>(); }
    static bool Visible(const Engine::Handle<Engine::UI::Button>& button) {
        return button->gameObject().ActiveSelf();
    }
};

struct VersionCase {
    const char* minimum;
    const char* application;
    bool popup;
};

TEST_F(GriskTest, AnOlderBuildGetsThePopupAndAnyOtherCaseReportsAtOnce) {
    const VersionCase cases[] = {
        {"1.3", "1.2.9", true},
        {"1.2", "1.2", false},
        {"1.2.0", "1.2", true},
        {"1.10", "1.9.9", true},
        {"1.2", "1.2.0", false},
        {"2", "1.0", false},
        {"", "1.0", false},
        {"1.a", "1.0", false},
        {"1.2.3.4.5", "1.0", false},
        {"2.0", "1.x", false},
        {" 2 . +1 ", "2.0", true},
        {"1..2", "1.0", false},
        {"2147483648.0", "1.0", false},
        {"1.0.0.1", "1.0.0", true},
    };
    for (const VersionCase& c : cases) {
        TearDown();
        SetUp();
        Start(c.minimum, c.application);
        Begin();
        EXPECT_EQ(Popup() != nullptr, c.popup) << c.minimum << " vs " << c.application;
        EXPECT_EQ(results_.empty(), c.popup) << c.minimum << " vs " << c.application;
        if (!c.popup) {
            EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
        }
    }
}

TEST_F(GriskTest, TheCheckWaitsForRemoteConfigurationAndSeesItsValues) {
    Start("1.0", "1.5");
    Grisk::Instance().WhenReady(Recorder());
    Grisk::Instance().Initialize();
    EXPECT_TRUE(Log().Contains(
        Engine::LogLevel::Warning,
        Plain("GRISK", "Quellin is required for Grisk. Will continue after Quellin initialization")));
    Grisk::Config()->minimumVersion = "2.0";  // as remote configuration would write it
    StepFrames(2);
    EXPECT_TRUE(results_.empty());
    StartRemoteConfiguration();
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(GriskTest, AForcedUpdateShowsOnlyTheUpdateButtonAndNeverReports) {
    Start("2.0", "1.0", true);
    Begin();
    UpdateRequiredPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ForceUpdate());
    EXPECT_TRUE(Visible(popup->updateButton));
    EXPECT_FALSE(Visible(popup->updateSoftButton));
    EXPECT_FALSE(Visible(popup->skipVersionButton));
    ASSERT_TRUE(popup->updateButton->Press());
    ASSERT_TRUE(popup->updateButton->Press());
    EXPECT_EQ(
        Engine::Application::OpenedUrls(),
        (std::vector<std::string>{"https://play.example.org/quiver", "https://play.example.org/quiver"}));
    StepSeconds(30.0);
    EXPECT_TRUE(results_.empty());
    EXPECT_FALSE(Grisk::Instance().Ready());
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(GriskTest, AForcedUpdateWithABuildThatIsNotOlderReportsAtOnce) {
    Start("1.0", "1.0", true);
    Begin();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
}

TEST_F(GriskTest, SkippingReportsAtOnceAndDestroysThePopupAfterAShortGameTime) {
    Start("2.0", "1.0");
    Begin();
    UpdateRequiredPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible(popup->updateButton));
    EXPECT_TRUE(Visible(popup->updateSoftButton));
    EXPECT_TRUE(Visible(popup->skipVersionButton));
    ASSERT_TRUE(popup->updateSoftButton->Press());
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://play.example.org/quiver"}));
    EXPECT_TRUE(results_.empty());

    int closed = 0;
    auto onClosed = [&closed] { ++closed; };
    UpdateRequiredPopup::SubscribeClosed({&closed, onClosed});
    Engine::Handle<Engine::GameObject> object(&popup->gameObject());
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(popup->skipVersionButton->Press());
    ASSERT_TRUE(popup->skipVersionButton->Press());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    StepSeconds(1.0);
    EXPECT_TRUE(object);  // game time stands still
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.1);
    EXPECT_TRUE(object);
    StepSeconds(0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(results_.size(), 1u);
}

TEST_F(GriskTest, WithoutAPopupTemplateTheGameIsNotHeld) {
    CopyShippedPopups();
    WriteAsset("Config/GriskConfig",
               R"({"type": "GriskConfig", "fields": {"minimumVersion": "2.0", "forceUpdate": true}})");
    StartRuntime();
    SetOnline(true);
    Begin();
    EXPECT_TRUE(Log().ContainsFragment("The update popup template is missing"));
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
}

TEST_F(GriskTest, TheEntryRegistersTheConfigurationWithRemoteConfiguration) {
    Start("", "1.0");
    Grisk::Inject();
    EXPECT_TRUE(QuellinModule::Quellin::IsRegistered(Grisk::Config()));
    EXPECT_FALSE(Log().Contains(Plain("GRISK", "Auto Initializing")));
    Grisk::RegisterLoadTimeEntries();
    EXPECT_TRUE(Pellmark::LoadTimeEntries::IsRegistered(Pellmark::LoadStage::BeforeFirstScene, "Grisk"));
}

TEST_F(GriskTest, OfflineTheGateStartsAgainWhenTheDeviceIsBack) {
    Start("2.0", "1.0");
    SetOnline(false);
    Grisk::Instance().WhenReady(Recorder());
    Grisk::Instance().Initialize();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    StartRemoteConfiguration();
    SetOnline(true);
    EXPECT_TRUE(Grisk::Instance().LateInitialized());
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(GriskTest, TheDebugPageShowsTheRemoteValuesAndOpensBothStores) {
    Start("1.0", "1.0");
    Engine::DebugPanel& panel = Engine::DebugPanel::Current();
    panel.Initialize();
    Begin();
    StepSeconds(3.1);
    auto force = panel.Find("Grisk", "forceUpdate");
    auto minimum = panel.Find("Grisk", "minimumVersion");
    ASSERT_NE(force, nullptr);
    ASSERT_NE(minimum, nullptr);
    EXPECT_EQ(force->SortPriority(), INT_MIN + 5);
    EXPECT_EQ(minimum->SortPriority(), INT_MIN + 6);
    EXPECT_EQ(minimum->ValueText(), "1.0");
    EXPECT_TRUE(panel.Press("Grisk", "Open AppStore"));
    EXPECT_TRUE(panel.Press("Grisk", "Open PlayStore"));
    EXPECT_EQ(
        Engine::Application::OpenedUrls(),
        (std::vector<std::string>{"https://apps.example.org/quiver", "https://play.example.org/quiver"}));
}

}  // namespace
}  // namespace CorvaneGames::GriskModule
