#include "modules/privacy/PrivacyPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/DebugPanel.h"
#include "engine/input/Screen.h"
#include "modules/consent/PopupModuleFixture.h"
#include "modules/privacy/PrivacyPolicyView.h"

namespace CorvaneGames::PrivacyPolicyPopup {
namespace {

using Pellmark::InitializationResult;

class PrivacyPolicyTest : public ModuleTesting::PopupModuleFixture {
protected:
    // Paths ("/x") are on the loopback server; anything else is the address itself.
    void Start(const std::string& privacyPath, const std::string& termsPath, bool online = true) {
        CopyShippedPopups();
        auto address = [this](const std::string& path) {
            return path.starts_with("/") ? server_.Url(path) : path;
        };
        WriteAsset("Config/PrivacyPolicyConfig",
                   R"({"type": "PrivacyPolicyConfig", "fields": {"LogFlags": "All", "requestTimeout": 2.5,
                       "portraitPrefab": "UI/Modules/PrivacyPolicyPortrait",
                       "wideScreenPrefab": "UI/Modules/PrivacyPolicyWide",
                       "privacyPolicyText": "old privacy", "termsAndConditions": "old terms",
                       "privacyPolicyUrl": ")" +
                       address(privacyPath) + R"(", "termsAndConditionsUrl": ")" + address(termsPath) +
                       R"("}})");
        StartRuntime();
        SetOnline(online);
        Log().Clear();
    }

    void Begin() {
        PrivacyPolicy::Instance().WhenReady(Recorder());
        PrivacyPolicy::Instance().Initialize();
    }

    bool Logged(const std::string& error) {
        return Log().Contains(Engine::LogLevel::Error, Plain("PRIVACYPOLICY", error));
    }
};

TEST_F(PrivacyPolicyTest, WithoutAddressesBothErrorsAndInitializedComeInsideTheStart) {
    Start("", "   ");
    Begin();
    EXPECT_TRUE(Logged("Privacy Policy URL is invalid"));
    EXPECT_TRUE(Logged("Terms and conditions URL is invalid"));
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "old privacy");
}

TEST_F(PrivacyPolicyTest, DownloadedTextsReplaceTheAssetTexts) {
    server_.Reply("/privacy.md", 200, "# New privacy");
    server_.Reply("/terms.md", 200, "# New terms");
    Start("/privacy.md", "/terms.md");
    Begin();
    ASSERT_TRUE(PumpUntil([this] { return !results_.empty(); }));
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# New privacy");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "# New terms");
    EXPECT_EQ(server_.RequestCount("/privacy.md"), 1u);
}

TEST_F(PrivacyPolicyTest, AFailedDownloadKeepsTheAssetTextAndStillInitializes) {
    server_.Reply("/privacy.md", 404, "missing");
    server_.Reply("/terms.md", 200, "# New terms");
    Start("/privacy.md", "/terms.md");
    Begin();
    ASSERT_TRUE(PumpUntil([this] { return !results_.empty(); }));
    EXPECT_TRUE(Logged("Privacy Policy couldn't be fetched"));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "old privacy");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "# New terms");
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
}

TEST_F(PrivacyPolicyTest, AnOversizedTextIsRefused) {
    server_.Reply("/privacy.md", 200, std::string(PrivacyPolicy::kMaxTextBytes + 1, 'x'));
    Start("/privacy.md", "");
    Begin();
    ASSERT_TRUE(PumpUntil([this] { return !results_.empty(); }));
    EXPECT_TRUE(Logged("Privacy Policy couldn't be fetched"));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "old privacy");
}

TEST_F(PrivacyPolicyTest, TheWindowEndingFirstFailsAndKeepsWhatArrived) {
    server_.Reply("/privacy.md", 200, "# New privacy");
    server_.Stall("/terms.md");
    Start("/privacy.md", "/terms.md");
    Begin();
    ASSERT_TRUE(PumpUntil([] { return PrivacyPolicy::PrivacyPolicyText() == "# New privacy"; }));
    EXPECT_TRUE(results_.empty());
    StepSeconds(3.0);
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# New privacy");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "old terms");
    EXPECT_FALSE(Log().ContainsFragment("couldn't be fetched"));
}

TEST_F(PrivacyPolicyTest, OfflineTheStartFailsAndRunsAgainOnceOnline) {
    server_.Reply("/privacy.md", 200, "# New privacy");
    Start("/privacy.md", "", false);
    Begin();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_EQ(server_.RequestCount("/privacy.md"), 0u);
    SetOnline(true);
    ASSERT_TRUE(PumpUntil([] { return PrivacyPolicy::Instance().Ready(); }));
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# New privacy");
}

TEST_F(PrivacyPolicyTest, PopupsPickTheirTemplateByTheScreenShapeAndShowTheTextsHeldNow) {
    server_.Stall("/privacy.md");
    Start("/privacy.md", "");
    Begin();
    struct ScreenCase {
        int width;
        int height;
        const char* root;
    };
    const ScreenCase screens[] = {{1080, 1920, "PrivacyPolicyPortrait(Clone)"},
                                  {1920, 1080, "PrivacyPolicyWide(Clone)"},
                                  {1000, 1000, "PrivacyPolicyPortrait(Clone)"}};
    for (const ScreenCase& s : screens) {
        Engine::Screen::SetResolution(s.width, s.height);
        PrivacyPolicyView* view = PrivacyPolicy::ShowPrivacyPopup();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject().Name(), s.root);
        EXPECT_EQ(view->gameObject().transform().parent(), nullptr);
        EXPECT_EQ(view->Title(), "Privacy Policy");
        EXPECT_EQ(view->Text(), "old privacy");  // the download has not finished
    }
    PrivacyPolicyView* terms = PrivacyPolicy::ShowTermsAndConditions();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->Title(), "Terms & Conditions");
    EXPECT_EQ(terms->Text(), "old terms");
    EXPECT_EQ(Engine::FindObjectsOfType<PrivacyPolicyView>().size(), 4u);
}

TEST_F(PrivacyPolicyTest, TheCloseButtonStartsTheCloseAnimationOnceAndItsEndDestroysThePopup) {
    Start("", "");
    PrivacyPolicyView* view = PrivacyPolicy::ShowPrivacyPopup();
    ASSERT_NE(view, nullptr);
    Engine::Handle<Engine::GameObject> object(&view->gameObject());
    EXPECT_EQ(view->closeButton->onClick.ListenerCount(), 1);
    EXPECT_TRUE(view->closeButton->Press());
    EXPECT_EQ(view->closeButton->onClick.ListenerCount(), 0);
    EXPECT_TRUE(view->closeButton->Press());  // no listener any more: nothing happens
    StepSeconds(0.1);
    EXPECT_EQ(view->animator->GetCurrentAnimatorStateInfo(0).IsName("Close"), true);
    StepSeconds(0.4);
    EXPECT_FALSE(object);
}

TEST_F(PrivacyPolicyTest, TheDebugPageOpensBothPopups) {
    Start("", "");
    Engine::DebugPanel& panel = Engine::DebugPanel::Current();
    panel.Initialize();
    Begin();
    StepSeconds(3.1);
    ASSERT_TRUE(panel.Press("PrivacyPolicy", "ExpandOptions"));
    EXPECT_TRUE(panel.Press("PrivacyPolicy", "ShowPrivacyPopup"));
    EXPECT_TRUE(panel.Press("PrivacyPolicy", "ShowTermsAndConditions"));
    EXPECT_EQ(Engine::FindObjectsOfType<PrivacyPolicyView>().size(), 2u);
}

}  // namespace
}  // namespace CorvaneGames::PrivacyPolicyPopup
