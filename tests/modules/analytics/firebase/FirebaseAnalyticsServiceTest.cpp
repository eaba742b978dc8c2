/*
 * Drives the Firebase analytics adapter through a full service start and checks what the Firebase
 * SDK object recorded and what reached the log. The path under test is bridge start, then adapter
 * start, then sends: calls made too early are held, and are run in order on success or dropped on
 * timeout. Tests call StartAll first and StartBrisko later, then step frames or seconds, because
 * the adapter becomes ready only on a later frame. The event table and the conversion test pin
 * exact names, parameter order, value types and debug text, so a change to any of these in the
 * adapter shows up here.
 */
#include "modules/analytics/firebase/FirebaseAnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/firebase/QZFirebaseBridge.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using Sdk::Firebase::Parameter;
using Services::Firebase::FirebaseAnalyticsService;
using Services::Firebase::IFirebaseAnalyticsService;

class FirebaseAnalyticsServiceTest : public AnalyticsTestFixture {
protected:
    // Both services register their load-time entries before RunAfterFirstScene, which runs what
    // has been registered by then. The bridge delay is also set before that, so it is in place
    // whenever the bridge begins its check.
    void StartAll(double bridgeDelaySec = 0.0) {
        // The one event row maps AdRevenue_Total to the token ad_total; the tests that call
        // SendCustom with the row name expect the token as the event name.
        Start(R"("Enabled": true, "LogFlags": "All", "events": {"AdRevenue_Total": {"token": "ad_total"}})");
        FirebaseAnalyticsService::RegisterLoadTimeEntries();
        Sdk::Firebase::FirebaseApp::Instance().SetCheckDelaySec(bridgeDelaySec);
        FirebaseModule::QZFirebaseBridge::RegisterLoadTimeEntries();
        Pellmark::LoadTimeEntries::RunAfterFirstScene();
        StartQuellin();
    }
    IFirebaseAnalyticsService& Adapter() { return *Brisko::Service<IFirebaseAnalyticsService>(); }
    static Sdk::Firebase::FirebaseAnalytics& Sdk() { return Sdk::Firebase::FirebaseAnalytics::Instance(); }
    // Builds the expected log text under this adapter's tag, so the tests spell out only the
    // message.
    static std::string Line(const std::string& message) { return Plain("FIREBASEANALYTICSSERVICE", message); }
    // Lists names in the order they were logged, so one comparison checks order, count and absence
    // of extra events. Parameters are not looked at.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Sdk().Events())
            names.push_back(event.name);
        return names;
    }
};

// Covers the normal start: ready one frame after the registry starts, a single result, the Adjust
// id used as the user id, and no late timeout message.
TEST_F(FirebaseAnalyticsServiceTest, StartsOnceTheBridgeHasStartedWithTheAdjustIdAndCollectionOn) {
    StartAll();
    // The attribution is set before the start, so the id already exists when the adapter comes to
    // pass it on as the user id.
    Sdk::Adjust::Adjust::Instance().ChangeAttribution(Sdk::Adjust::AdjustAttribution::ForDevice("adj-42"));
    StartBrisko();
    // Even with a bridge delay of zero the adapter is not ready inside StartBrisko; it takes the
    // next frame.
    EXPECT_FALSE(Adapter().Ready());
    StepFrames(1);
    EXPECT_TRUE(Adapter().Ready());
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_EQ(Sdk().UserId(), "adj-42");
    EXPECT_TRUE(Sdk().CollectionEnabled());
    // Eleven seconds go beyond the timeout, which the time-out test sees fired by 10.1 seconds.
    // The missing message shows that a finished start leaves no timeout behind.
    StepSeconds(11.0);
    EXPECT_FALSE(Log().Contains(Line("Initialization timeout!")));
}

// Both sends are made before the registry has even started. They must be held, announced in the
// log, and then run in call order.
TEST_F(FirebaseAnalyticsServiceTest, SendsBeforeTheStartWaitAndRunInOrder) {
    StartAll();
    Adapter().SendLevelStart("1");
    Adapter().SendCustom("AdRevenue_Total");
    EXPECT_TRUE(Log().Contains(Line("SendLevelStart will be invoked after successful initialization")));
    StartBrisko();
    // Starting the registry alone releases nothing; the held calls run on the frame in which the
    // adapter becomes ready.
    EXPECT_TRUE(Sdk().Events().empty());
    StepFrames(1);
    // The held custom event still goes through the row lookup, so it arrives as ad_total and not
    // as AdRevenue_Total.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_start", "ad_total"}));
    EXPECT_TRUE(Log().Contains(Line("SendCustom invoked after successful initialization")));
}

// The bridge needs 20 seconds, longer than the timeout, so the adapter fails first and the bridge
// comes up afterwards. The result must not change after that, and held sends must not reappear.
TEST_F(FirebaseAnalyticsServiceTest, TheSharedTimeOutFailsTheStartAndDropsTheWaitingSends) {
    StartAll(/*bridgeDelaySec=*/20.0);
    Adapter().SendLevelStart("1");
    StartBrisko();
    // 10.1 seconds is past the timeout but well short of the bridge's 20 second delay.
    StepSeconds(10.1);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Line("Initialization timeout!")));
    EXPECT_FALSE(Adapter().Ready());
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});  // the registry counts the failure
    // The clock now stands at 10.1 + 10.0 = 20.1 seconds, just past the bridge delay.
    StepSeconds(10.0);  // the bridge comes up late: user id and collection, the result stays
    EXPECT_TRUE(Sdk().CollectionEnabled());
    EXPECT_FALSE(Adapter().Ready());
    // The level_start held before the failure was dropped: it is not replayed even though the
    // bridge now works.
    EXPECT_TRUE(Sdk().Events().empty());
    Adapter().SendTutorialBegin();  // after the end a send runs at once
    EXPECT_EQ(EventNames(), std::vector<std::string>{"tutorial_begin"});
}

// One table row: the call to make, the event the SDK must record, and the full debug message
// expected in the log.
struct SendCase {
    const char* name;
    std::function<void(IFirebaseAnalyticsService&)> send;
    const char* event;
    std::vector<Parameter> parameters;
    // Tells a call without a parameter map from one with an empty map. Both leave the parameter
    // list empty, so the list alone could not show the difference.
    bool hasParameters;
    std::string debug;
};

// Runs every row on one started adapter, so rows share the SDK object and the log, and both are
// cleared before each call.
TEST_F(FirebaseAnalyticsServiceTest, EachSendLogsItsPredefinedEventWithItsFixedParameters) {
    StartAll();
    StartBrisko();
    StepFrames(1);
    using S = IFirebaseAnalyticsService;
    // Expected parameters are in sending order, which is not always argument order: SendScreenView
    // takes the class first but sends screen_name first, and SendAdImpression takes the platform
    // fifth but sends it first. Value types count too: the currency value 5 stays an integer, 2.5
    // stays a double, and the success flag is sent as the text "False".
    const SendCase cases[] = {
        {"AppOpen", [](S& s) { s.SendAppOpen(); }, "app_open", {}, false, "SendAppOpen (app_open)"},
        {"AppOpenEmptyMap",
         [](S& s) { s.SendAppOpen(AnalyticsParameters{}); },
         "app_open",
         {},
         true,
         "SendAppOpen (app_open\nParameters:\n)"},
        {"AdImpression",
         [](S& s) { s.SendAdImpression(0.25, "net", "unit", "banner", "max", "USD"); },
         "ad_impression",
         {{"ad_platform", "max"},
          {"ad_source", "net"},
          {"ad_unit_name", "unit"},
          {"ad_format", "banner"},
          {"value", 0.25},
          {"currency", "USD"}},
         true,
         "SendAdImpression (ad_impression)\nParameters:\nad_platform: max\nad_source: net\nad_unit_name: "
         "unit\n"
         "ad_format: banner\nvalue: 0.25\ncurrency: USD\n"},
        {"EarnLong",
         [](S& s) { s.SendEarnVirtualCurrency("coin", int64_t{5}); },
         "earn_virtual_currency",
         {{"virtual_currency_name", "coin"}, {"value", int64_t{5}}},
         true,
         "SendEarnVirtualCurrency (earn_virtual_currency)\nParameters:\nvirtual_currency_name: coin\nvalue: "
         "5\n"},
        {"EarnDouble",
         [](S& s) { s.SendEarnVirtualCurrency("coin", 2.5); },
         "earn_virtual_currency",
         {{"virtual_currency_name", "coin"}, {"value", 2.5}},
         true,
         "SendEarnVirtualCurrency (earn_virtual_currency)\nParameters:\nvirtual_currency_name: coin\nvalue: "
         "2.5\n"},
        {"LevelStart",
         [](S& s) { s.SendLevelStart("7"); },
         "level_start",
         {{"level_name", "7"}},
         true,
         "SendLevelStart (level_start)\nParameters:\nlevel_name: 7"},
        {"LevelEndLost",
         [](S& s) { s.SendLevelEnd("7", false); },
         "level_end",
         {{"level_name", "7"}, {"success", "False"}},
         true,
         "SendLevelEnd (level_end)\nParameters:\nlevel_name: 7\nsuccess: False\n"},
        {"LevelUp",
         [](S& s) { s.SendLevelUp(int64_t{3}); },
         "level_up",
         {{"level", int64_t{3}}},
         true,
         "SendLevelUp (level_up)\nParameters:\nlevel: 3"},
        {"LevelUpCharacter",
         [](S& s) { s.SendLevelUp(int64_t{3}, "archer"); },
         "level_up",
         {{"level", int64_t{3}}, {"character", "archer"}},
         true,
         "SendLevelUp (level_up)\nParameters:\nlevel: 3\ncharacter: archer\n"},
        {"ScreenView",
         [](S& s) { s.SendScreenView("ShopView", "Shop"); },
         "screen_view",
         {{"screen_name", "Shop"}, {"screen_class", "ShopView"}},
         true,
         "SendScreenView (screen_view)\nParameters:\nscreen_name: Shop\nscreen_class: ShopView\n"},
        {"Spend",
         [](S& s) { s.SendSpendVirtualCurrency("coin", "bow", int64_t{40}); },
         "spend_virtual_currency",
         {{"item_name", "bow"}, {"virtual_currency_name", "coin"}, {"value", int64_t{40}}},
         true,
         "SendSpendVirtualCurrency (spend_virtual_currency)\nParameters:\nitem_name: "
         "bow\nvirtual_currency_name: "
         "coin\nvalue: 40\n"},
        {"TutorialEnd",
         [](S& s) { s.SendTutorialEnd(); },
         "tutorial_complete",
         {},
         false,
         "SendTutorialEnd (tutorial_complete)"},
    };
    for (const SendCase& c : cases) {
        // Names the row in failure output, since all rows share the same assertion lines.
        SCOPED_TRACE(c.name);
        Sdk().ClearEvents();
        Log().Clear();
        c.send(Adapter());
        // An assertion that ends the test, because the next line reads element 0. It also catches
        // a send that logs twice.
        ASSERT_EQ(Sdk().Events().size(), 1u);
        const Sdk::Firebase::LoggedEvent& event = Sdk().Events()[0];
        EXPECT_EQ(event.name, c.event);
        EXPECT_EQ(event.hasParameters, c.hasParameters);
        // Compares whole lists, so order, names and values must all agree.
        EXPECT_EQ(event.parameters, c.parameters);
        EXPECT_TRUE(Log().Contains(Line(c.debug))) << c.debug;
    }
}

// Passes one extra parameter of each kind after the fixed level_name. Integers arrive as 64-bit,
// float and double as double, while the bool and the empty value are left out with a log message;
// the send itself still goes through.
TEST_F(FirebaseAnalyticsServiceTest, ExtraParametersAreConvertedByTheirExactType) {
    StartAll();
    StartBrisko();
    StepFrames(1);
    AnalyticsParameters extra;
    extra.Set("level_name", std::string("dup"));  // a fixed name again: passed after the fixed one
    extra.Set("i", int32_t{7});
    // 1.5 and 0.125 have exact binary forms, so widening and printing them gives the same digits
    // and the comparison needs no tolerance.
    extra.Set("f", 1.5f);
    // 2^40 = 1099511627776 does not fit in 32 bits, so a long that was narrowed on the way would
    // be noticed.
    extra.Set("l", int64_t{1} << 40);
    extra.Set("d", 0.125);
    // Above the signed 32-bit maximum of 2147483647. The cast to int wraps it to 3000000000 -
    // 4294967296 = -1294967296, and that negative value is what gets sent.
    extra.Set("u", uint32_t{3000000000u});
    // The largest unsigned 64-bit value has all bits set, so as a signed long it reads -1.
    extra.Set("ul", uint64_t{18446744073709551615ull});
    extra.Set("b", true);
    extra.Set("none", std::any());
    Adapter().SendLevelStart("9", extra);
    ASSERT_EQ(Sdk().Events().size(), 1u);
    // Extras follow the fixed parameter in the order they were set. The repeated level_name stays
    // as a second entry and does not overwrite "9"; b and none are absent.
    const std::vector<Parameter> expected = {
        {"level_name", "9"},     {"level_name", "dup"}, {"i", int64_t{7}},           {"f", 1.5},
        {"l", int64_t{1} << 40}, {"d", 0.125},          {"u", int64_t{-1294967296}}, {"ul", int64_t{-1}},
    };
    EXPECT_EQ(Sdk().Events()[0].parameters, expected);
    EXPECT_TRUE(Log().Contains(Line("Parameter u is uint. Casted to int")));
    EXPECT_TRUE(Log().Contains(Line("Parameter ul is ulong. Casted to long")));
    EXPECT_TRUE(
        Log().Contains(Line("Parameter b isn't int, float, long, double or string. Thus it won't be sent")));
    EXPECT_TRUE(Log().Contains(
        Line("Parameter none isn't int, float, long, double or string. Thus it won't be sent")));
    // The debug text shows values after conversion, so u and ul appear as the negative numbers
    // that were really sent, and the skipped parameters do not appear.
    EXPECT_TRUE(Log().Contains(
        Line("SendLevelStart (level_start)\nParameters:\nlevel_name: 9[level_name, dup]\n"
             "[i, 7\n][f, 1.5\n][l, 1099511627776]\n[d, 0.125]\n[u, -1294967296]\n[ul, -1]\n")));
}

// Covers the three ways a custom name is handled: a known row gives its token, an unknown name is
// sent as it stands, and an empty name is refused.
TEST_F(FirebaseAnalyticsServiceTest, CustomEventsUseTheRowTokenAndNeedAName) {
    StartAll();
    StartBrisko();
    StepFrames(1);
    Adapter().SendCustom("AdRevenue_Total", AnalyticsParameters{{"v", 2.0}});
    // No row has this name, so it goes out unchanged, with the plus sign and the space kept.
    Adapter().SendCustom("LEVEL+ 10");
    Adapter().SendCustom("");
    // Two names for three calls: the empty name produced an error line and no event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_total", "LEVEL+ 10"}));
    // The second call passed no parameters, yet a map still reaches the SDK, unlike SendAppOpen
    // without arguments.
    EXPECT_TRUE(Sdk().Events()[1].hasParameters);
    // The double 2.0 is printed as "2", without a decimal point.
    EXPECT_TRUE(Log().Contains(Line("SendCustom; Parameters:\n[v, 2]\n")));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("eventName is invalid!")));
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
