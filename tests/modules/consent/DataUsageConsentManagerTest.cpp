/*
 * Tests the consent flow from start to result: the stored or prompted answer, the request that
 * tells whether the player is in the EEA, and how the two combine into one initialization result.
 * Start writes the configuration and points the area check at a local server, StoreAnswer
 * optionally plays the part of an earlier launch, and Begin registers a waiter and initializes.
 * With a stored answer the result comes at once; otherwise it waits for the prompt to be
 * dismissed. A check that has failed by then makes the result a failure, one still running does
 * not.
 */
#include "modules/consent/DataUsageConsentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "modules/consent/DetailedConsentView.h"
#include "modules/consent/PopupModuleFixture.h"
#include "modules/consent/TextLinkLookup.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

using Pellmark::InitializationResult;

class DataUsageConsentManagerTest : public ModuleTesting::PopupModuleFixture {
protected:
    // extraFields is pasted in just before the closing braces, so a non-empty value must begin
    // with a comma.
    void Start(bool online = true, const char* extraFields = "") {
        CopyShippedPopups();
        WriteAsset("Config/DataUsageConsentConfig",
                   std::string(R"({"type": "DataUsageConsentConfig", "fields": {"LogFlags": "All",
                       "promptPrefab": "UI/Modules/ConsentPrompt",
                       "_privacyPolicyURL": "https://example.org/privacy",
                       "_termsAndConditionsURL": "https://example.org/terms")") +
                       extraFields + "}}");
        StartRuntime();
        SetOnline(online);
        // Sends the area request to the local server. On failure this assertion leaves only Start,
        // not the test that called it.
        ASSERT_TRUE(DataUsageConsentManager::SetAreaCheckHost(server_.BaseUrl()));
        // Drops the messages logged during set-up, so the tests see only those of the flow.
        Log().Clear();
    }

    // Writes the preference directly and not through SetUserConsent, the way a previous launch
    // would have left it, and without that call's log line.
    void StoreAnswer(UserResponse response) {
        Engine::PlayerPrefs::SetInt("userConsent", static_cast<int>(response));
    }

    // The waiter is added before Initialize, so results given within the call are recorded as
    // well.
    void Begin() {
        DataUsageConsentManager::Instance().WhenReady(Recorder());
        DataUsageConsentManager::Instance().Initialize();
    }

    DetailedConsentView* Prompt() { return Engine::FindObjectOfType<DetailedConsentView>(); }

    // Taps the accept button and lets the close animation end.
    void Accept() {
        DetailedConsentView* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(prompt->okButton->Press());
        StepSeconds(0.5);
    }

    std::string Line(const std::string& message) { return Plain("DATAUSAGECONSENTMANAGER", message); }
    // Matches the whole error line; where the reason ends in variable text, the tests search for a
    // fragment instead.
    bool Failed(const std::string& reason) {
        return Log().Contains(Engine::LogLevel::Error, Line("GDPR fetching failed. Reason: " + reason));
    }

    static constexpr const char* kPath = "/getconfig/pubvendors";
};

// A stored answer needs no prompt, so the result is given inside Initialize while the request is
// still open. The later answer changes the area but adds no second result.
TEST_F(DataUsageConsentManagerTest, AStoredAnswerOnlineReportsAtOnceWhileTheCheckRuns) {
    Start();
    // The extra field checks that unknown keys in the reply are ignored.
    server_.Reply(kPath, 200, R"({"is_request_in_eea_or_unknown": true, "other": 1})");
    StoreAnswer(UserResponse::Yes);
    Begin();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_TRUE(Log().Contains(Line("UserConsent is already given: Yes. Dismissed.")));
    // Not answered yet, and no area is known from an earlier launch: inside the EEA until the answer.
    EXPECT_TRUE(DataUsageConsentManager::IsGDPRRequired());
    // The request goes over a real local connection, so the test pumps until no request is active;
    // the two frames after it let the manager take in the reply.
    ASSERT_TRUE(PumpUntil([] { return Engine::HttpClient::Instance().ActiveCount() == 0; }));
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(Line("Current Area is EEA")));
    EXPECT_TRUE(DataUsageConsentManager::IsGDPRRequired());
    EXPECT_FALSE(DataUsageConsentManager::GDPRFailure());
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_EQ(server_.RequestCount(kPath), 1u);
    EXPECT_EQ(results_.size(), 1u);
}

// Without a connection the check fails before any request is made, so the result is an immediate
// failure even though an answer is stored. The stored No is left as it was.
TEST_F(DataUsageConsentManagerTest, AStoredNoOfflineFailsAtOnceWithoutARequest) {
    Start(false);
    StoreAnswer(UserResponse::No);
    Begin();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_TRUE(Failed("No internet"));
    EXPECT_TRUE(DataUsageConsentManager::GDPRFailure());
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::No);
    StepFrames(3);
    EXPECT_EQ(server_.RequestCount(kPath), 0u);
}

// One server reply with the area, failure flag and error reason that must follow from it.
struct AnswerCase {
    int status;
    const char* body;
    DataUsageConsentManager::Area area;
    bool failure;
    const char* failureReasonStart;  // nullptr: no failure line
};

// Only a JSON object can settle the area. A missing key counts as outside the EEA, but a key of
// the wrong type, such as the text "yes", is a parse error, and so is an array at the top level.
TEST_F(DataUsageConsentManagerTest, TheAnswerDecidesTheArea) {
    using Area = DataUsageConsentManager::Area;
    const AnswerCase cases[] = {
        {200, R"({"is_request_in_eea_or_unknown": true})", Area::EuropeEconomicArea, false, nullptr},
        {200, R"({"is_request_in_eea_or_unknown": false})", Area::Safe, false, nullptr},
        {200, R"({"vendors": []})", Area::Safe, false, nullptr},
        // A failed check is no answer: a returning player with no area known from before stays inside the EEA.
        {200, "not json", Area::EuropeEconomicArea, true, "JSON parse error"},
        {200, "[true]", Area::EuropeEconomicArea, true, "JSON parse error"},
        {200, R"({"is_request_in_eea_or_unknown": "yes"})", Area::EuropeEconomicArea, true, "JSON parse error"},
        {503, "busy", Area::EuropeEconomicArea, true, "Request error - "},
    };
    for (const AnswerCase& c : cases) {
        // Resets the fixture by hand so each row starts without the area or answer left by the row
        // before. The framework's own SetUp is undone in the first round, and its TearDown closes
        // the last one.
        TearDown();
        SetUp();
        Start();
        server_.Reply(kPath, c.status, c.body);
        StoreAnswer(UserResponse::Yes);
        Begin();
        ASSERT_TRUE(PumpUntil([] { return Engine::HttpClient::Instance().ActiveCount() == 0; })) << c.body;
        StepFrames(2);
        EXPECT_EQ(DataUsageConsentManager::CurrentArea(), c.area) << c.body;
        EXPECT_EQ(DataUsageConsentManager::GDPRFailure(), c.failure) << c.body;
        // A row without a reason searches for the bare prefix and expects not to find it, so any
        // failure line at all would be caught. Other rows need the prefix followed by the start of
        // their reason.
        EXPECT_EQ(Log().ContainsFragment("GDPR fetching failed. Reason: " +
                                         std::string(c.failureReasonStart ? c.failureReasonStart : "")),
                  c.failureReasonStart != nullptr)
            << c.body;
        if (!c.failure) {
            EXPECT_TRUE(Log().Contains(Line("Request Finished (" + std::string(c.body) + ")"))) << c.body;
        }
    }
}

// Plays two launches per case: the first gets an answer, the second is offline and must fall back
// on that answer. The false case matters most, because without a remembered area a returning
// player would count as inside the EEA.
TEST_F(DataUsageConsentManagerTest, AReturningPlayerKeepsTheLastAnsweredAreaUntilTheCheckAnswersAgain) {
    struct Case {
        const char* body;
        bool eea;
    };
    for (const Case& c : {Case{R"({"is_request_in_eea_or_unknown": false})", false},
                          Case{R"({"is_request_in_eea_or_unknown": true})", true}}) {
        TearDown();
        SetUp();
        Start();
        StoreAnswer(UserResponse::Yes);
        server_.Reply(kPath, 200, c.body);
        Begin();
        ASSERT_TRUE(PumpUntil([] { return Engine::HttpClient::Instance().ActiveCount() == 0; })) << c.body;
        StepFrames(2);
        EXPECT_EQ(DataUsageConsentManager::IsGDPRRequired(), c.eea) << c.body;

        // The next launch reports at once; its check cannot answer (offline), and the area answered last stands.
        results_.clear();
        // No TearDown comes before this second Start, so what the first launch stored is still
        // there for the second.
        Start(false);
        Begin();
        ASSERT_EQ(results_.size(), 1u) << c.body;
        EXPECT_TRUE(Failed("No internet")) << c.body;
        EXPECT_EQ(DataUsageConsentManager::IsGDPRRequired(), c.eea) << c.body;
    }
}

// With neither a stored answer nor a known area, a failed check gives Safe, the opposite of what a
// returning player gets.
TEST_F(DataUsageConsentManagerTest, AFirstRunWhoseCheckFailsIsInTheSafeArea) {
    Start(false);
    Begin();
    StepFrames(1);
    EXPECT_TRUE(Failed("No internet"));
    EXPECT_EQ(DataUsageConsentManager::CurrentArea(), DataUsageConsentManager::Area::Safe);
}

// Follows the prompt from opening to removal while the server holds the request back, so the check
// has neither answered nor failed when the player accepts.
TEST_F(DataUsageConsentManagerTest, WithoutAnAnswerThePromptAsksAndAcceptingReportsInitialized) {
    Start();
    server_.Stall(kPath);
    Begin();
    StepFrames(1);
    DetailedConsentView* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    // The prompt is a root object, not a child of something in the scene.
    EXPECT_EQ(prompt->gameObject().transform().parent(), nullptr);
    EXPECT_EQ(prompt->thanksForDownloadingText->text(), "Thanks for downloading Quiver!");
    EXPECT_TRUE(results_.empty());

    // The handle becomes empty once the object is destroyed, which lets the last line check the
    // removal without touching a dead pointer.
    Engine::Handle<Engine::GameObject> object(&prompt->gameObject());
    Accept();
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Yes);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("userConsent"), 1);
    EXPECT_TRUE(Log().Contains(Formatted("DATAUSAGECONSENTMANAGER", "Set user consent: Yes")));
    EXPECT_TRUE(Log().Contains(Line("Dismissed at prompt instantiated at ContinueWithUserResponse")));
    // The check is still running: the result is Initialized.
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_FALSE(object);
}

// The counterpart of the stalled check: here it has already failed when the prompt closes, so the
// result is a failure, though the Yes is still stored.
TEST_F(DataUsageConsentManagerTest, AFailedCheckBeforeTheDismissalReportsFailure) {
    Start(false);
    Begin();
    StepFrames(1);
    Accept();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Yes);
}

// Steps to either side of the seven second window: 6.5 seconds is still within it, 7.5 is past it.
TEST_F(DataUsageConsentManagerTest, SevenSecondsWithoutAnAnswerFailTheCheck) {
    Start();
    server_.Stall(kPath);
    Begin();
    // Waits until the request has reached the server, so the window is already open when the clock
    // is stepped.
    ASSERT_TRUE(PumpUntil([this] { return server_.RequestCount(kPath) == 1; }));
    StepSeconds(6.5);
    EXPECT_FALSE(DataUsageConsentManager::GDPRFailure());
    StepSeconds(1.0);
    EXPECT_TRUE(Failed("request time out"));
    EXPECT_TRUE(DataUsageConsentManager::GDPRFailure());
    Accept();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
}

// The reply comes first, then the clock runs 8 seconds, past the window's end. That end must
// neither log a timeout nor set the failure flag.
TEST_F(DataUsageConsentManagerTest, AnAnswerInTimeMakesTheEndOfTheWindowDoNothing) {
    Start();
    server_.Reply(kPath, 200, R"({"is_request_in_eea_or_unknown": true})");
    StoreAnswer(UserResponse::Yes);
    Begin();
    // A returning player counts as inside the EEA at once; wait for the check's own answer.
    ASSERT_TRUE(PumpUntil([] { return Engine::HttpClient::Instance().ActiveCount() == 0; }));
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(Line("Current Area is EEA")));
    StepSeconds(8.0);
    EXPECT_FALSE(Log().ContainsFragment("request time out"));
    EXPECT_FALSE(DataUsageConsentManager::GDPRFailure());
    EXPECT_TRUE(DataUsageConsentManager::IsGDPRRequired());
}

// The second Initialize only logs an error: there is one prompt and one flow. Both waiters are
// kept, so the single result is recorded twice.
TEST_F(DataUsageConsentManagerTest, ASecondStartIsRefusedAndBothWaitersHearTheOneResult) {
    Start();
    server_.Stall(kPath);
    Begin();
    DataUsageConsentManager::Instance().WhenReady(Recorder());
    DataUsageConsentManager::Instance().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initializing!")));
    StepFrames(1);
    EXPECT_EQ(Engine::FindObjectsOfType<DetailedConsentView>().size(), 1u);
    Accept();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized,
                                                           InitializationResult::Initialized}));
}

// The localization object is absent before Begin and there directly after it, with no frame
// stepped, so it is created within Initialize.
TEST_F(DataUsageConsentManagerTest, StartingStartsTheLocalizationModule) {
    Start();
    StoreAnswer(UserResponse::Yes);
    EXPECT_EQ(Engine::FindObjectOfType<Localization::Ombrel>(), nullptr);
    Begin();
    EXPECT_NE(Engine::FindObjectOfType<Localization::Ombrel>(), nullptr);
}

// Clicks inside both links and at two places outside them, then compares the opened pages; exactly
// two addresses means the misses opened nothing.
TEST_F(DataUsageConsentManagerTest, LinksOfTheConsentTextOpenTheirPages) {
    Start();
    Begin();
    StepFrames(1);
    DetailedConsentView* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    Engine::UI::RichText& text = *prompt->consentText;
    const Engine::UI::Rect rect = Engine::UI::RectTransform::PlacementOf(text.gameObject()).ScreenRect();
    // Also fetches the length that the link positions count against, which the click positions
    // below are worked out from.
    size_t length = 0;
    const std::vector<TextLinkLookup::Link> links = TextLinkLookup::Links(text.text(), &length);
    ASSERT_EQ(links.size(), 2u);
    const float width = rect.width / static_cast<float>(length);
    // Treats the text as one line of equally wide characters and aims at the middle of one. With a
    // width of 500 and 100 characters each takes 5 units, so character 10 is clicked 52.5 units
    // from the left edge.
    auto clickAt = [&](size_t character) {
        Engine::UI::PointerEventData click;
        click.position = {rect.x + (static_cast<float>(character) + 0.5f) * width, rect.center().y};
        prompt->OnPointerClick(click);
    };
    // Takes the second character of the first link and the last character of the second, so both
    // the start and the count of a link are put to use.
    clickAt(links[0].first + 1);
    clickAt(links[1].first + links[1].count - 1);
    clickAt(0);  // outside every link
    Engine::UI::PointerEventData below;
    // Ten units outside the text's rectangle, at its horizontal centre.
    below.position = {rect.center().x, rect.y - 10.0f};
    prompt->OnPointerClick(below);
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

// Without a prompt there is nobody to ask, yet waiters must not hang: the flow logs an error and
// reports with the answer still Unknown.
TEST_F(DataUsageConsentManagerTest, WithoutAPromptTemplateTheFlowGoesOnWithAnError) {
    // The configuration text now holds promptPrefab twice; the later null is the one that takes
    // effect.
    Start(true, R"(, "promptPrefab": null)");
    server_.Stall(kPath);
    Begin();
    StepFrames(1);
    EXPECT_TRUE(Log().ContainsFragment("The consent prompt template is missing"));
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Unknown);
}

// Each refused value breaks one rule: wrong scheme, a path, a user part, a query, no scheme, and
// nothing at all. A refusal must leave the previous host in place.
TEST_F(DataUsageConsentManagerTest, TheAreaHostTakesOnlyASchemeAndAHost) {
    Start();
    const std::string kept = DataUsageConsentManager::AreaCheckHost();
    for (const char* refused : {"ftp://example.org", "https://example.org/path", "https://user@example.org",
                                "https://example.org?x=1", "example.org", ""}) {
        EXPECT_FALSE(DataUsageConsentManager::SetAreaCheckHost(refused)) << refused;
        EXPECT_EQ(DataUsageConsentManager::AreaCheckHost(), kept);
    }
    // A port is allowed as part of the host.
    EXPECT_TRUE(DataUsageConsentManager::SetAreaCheckHost("https://adservice.example.org:8443"));
}

// Skips Start on purpose, so no configuration is written. The flow fails at once, but the answer
// comes from the preferences and stays readable.
TEST_F(DataUsageConsentManagerTest, AMissingConfigurationFailsAndTheAnswerStaysReadable) {
    StartRuntime();
    StoreAnswer(UserResponse::No);
    Begin();
    EXPECT_EQ(results_, (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Config is not found!")));
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::No);
}

// 7 matches no answer, so it reads as Unknown instead of being cast blindly.
TEST_F(DataUsageConsentManagerTest, AnUnknownStoredNumberReadsAsUnknown) {
    Start();
    Engine::PlayerPrefs::SetInt("userConsent", 7);
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Unknown);
    DataUsageConsentManager::SetUserConsent(UserResponse::Unknown);
    // The default of -1 tells a written 0 from a removed entry: setting Unknown stores 0 over the
    // 7.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("userConsent", -1), 0);
}

}  // namespace
}  // namespace CorvaneGames::DataUsageConsent
