/*
 * Checks how remote config values are kept as text and converted when read, and how a server value
 * reaches the reader. The config tests build a Runtime first and then drive the shared instance,
 * because the answers to its asynchronous calls arrive while the runtime steps. A value passes
 * from the server side through a fetch to an activation, and until then the reader gets the
 * default or a static value.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "sdk/journal/Journal.h"

namespace Sdk::Firebase {
namespace {

TEST(FirebaseConfigValueTest, ReadsConvertTheTextTheSdkKeeps) {
    struct Case {
        const char* text;
        bool boolean;
        int64_t integer;
        double floating;
    };
    // Booleans match a few words and "1", so "42" is false although it is a number. Whole numbers
    // drop the fraction (2.75 gives 2) and stop at the int64 limits. "1e30" must give INT64_MAX: a
    // reading that stopped at the first non-digit would give 1.
    for (const Case c :
         {Case{"true", true, 0, 0.0}, Case{"1", true, 1, 1.0}, Case{"ON", true, 0, 0.0},
          Case{"false", false, 0, 0.0}, Case{"42", false, 42, 42.0}, Case{"2.75", false, 2, 2.75},
          Case{"", false, 0, 0.0}, Case{"-7", false, -7, -7.0}, Case{" +8", false, 8, 8.0},
          Case{"99999999999999999999", false, INT64_MAX, 1e20}, Case{"1e30", false, INT64_MAX, 1e30},
          Case{"-1e30", false, INT64_MIN, -1e30}, Case{"nan", false, 0, std::nan("")}}) {
        SCOPED_TRACE(c.text);
        const ConfigValue value{c.text, ValueSource::Remote};
        EXPECT_EQ(value.BooleanValue(), c.boolean);
        EXPECT_EQ(value.LongValue(), c.integer);
        // NaN never equals itself, so the usual comparison would fail even on the right answer.
        if (std::isnan(c.floating))
            EXPECT_TRUE(std::isnan(value.DoubleValue()));
        else
            EXPECT_DOUBLE_EQ(value.DoubleValue(), c.floating);
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(FirebaseRemoteConfigTest, FetchedValuesBecomeActiveOnlyAfterActivationAndDefaultsFillTheRest) {
    Engine::Runtime runtime;
    FirebaseRemoteConfig& config = FirebaseRemoteConfig::Instance();
    config.SetServerValue("a", "remote");
    std::string answers;
    config.SetDefaultsAsync(
        {{"a", std::string("local")}, {"b", true}, {"c", int64_t{3}}, {"d", std::monostate{}}},
        [&answers](const std::string& e) { answers += "defaults[" + e + "]"; });
    runtime.Step();
    EXPECT_EQ(config.GetValue("a").text, "local");
    EXPECT_EQ(config.GetValue("a").source, ValueSource::Default);
    EXPECT_EQ(config.GetValue("b").text, "true");
    EXPECT_EQ(config.GetValue("c").LongValue(), 3);
    // A key with neither a default nor a fetched value still gives a value, marked Static.
    EXPECT_EQ(config.GetValue("zzz").source, ValueSource::Static);

    config.FetchAsync(5000, [&answers](const std::string& e) { answers += "fetch[" + e + "]"; });
    runtime.Step();
    // The fetch has finished by now, but its result waits for the activation, so the default still
    // shows.
    EXPECT_EQ(config.GetValue("a").text, "local");
    bool activated = false;
    config.ActivateAsync([&activated](bool changed, const std::string&) { activated = changed; });
    runtime.Step();
    EXPECT_TRUE(activated);
    EXPECT_EQ(config.GetValue("a").text, "remote");
    // Each callback ran exactly once, in call order and with an empty error.
    EXPECT_EQ(answers, "defaults[]fetch[]");
    EXPECT_FALSE(Journal::Instance().EntriesFrom(FirebaseRemoteConfig::kJournalSource).empty());
}

TEST(FirebaseRemoteConfigTest, AScriptedErrorAndDelayAreAnsweredAsScripted) {
    Engine::Runtime runtime;
    FirebaseRemoteConfig& config = FirebaseRemoteConfig::Instance();
    config.SetServerValue("a", "remote");
    config.ScriptOperation(FirebaseRemoteConfig::Operation::Fetch, 2.0, "throttled");
    std::string error = "none";
    config.FetchAsync(0, [&error](const std::string& e) { error = e; });
    // The scripted delay is 2 seconds: after 1.0 nothing may arrive, and after 1.0 + 1.1 = 2.1 the
    // answer is due.
    runtime.StepSeconds(1.0);
    EXPECT_EQ(error, "none");
    runtime.StepSeconds(1.1);
    EXPECT_EQ(error, "throttled");
    // Starts as true, so that false below proves the callback really ran.
    bool activated = true;
    config.ActivateAsync([&activated](bool changed, const std::string&) { activated = changed; });
    runtime.Step();
    EXPECT_FALSE(activated);  // nothing was fetched
    EXPECT_EQ(config.GetValue("a").source, ValueSource::Static);
}

}  // namespace
}  // namespace Sdk::Firebase
