#include "modules/remoteconfig/Quellin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/remoteconfig/QuellinTestFixture.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

using Engine::NetworkReachability;
using Utilities::LogFlags;

// Values a provider serves for every key of TestRemoteConfig.
std::map<std::string, RemoteValue> RemoteValues(int32_t count) {
    return {{"flag", RemoteValue(true)},         {"count", RemoteValue(count)},
            {"level", RemoteValue(int32_t{15})}, {"hour", RemoteValue(8.5f)},
            {"token", RemoteValue("remote")},    {"thresholds", RemoteValue("[5,10]")}};
}

class QuellinTest : public QuellinTestFixture {
protected:
    // One launch with a provider "Primary" that serves `values` and answers `answer`.
    std::shared_ptr<TestRemoteConfig> LaunchWith(std::map<std::string, RemoteValue> values,
                                                 Result answer = Result::Initialized) {
        Launch();
        ScriptedRemoteSettingsService& primary = AddProvider("Primary");
        primary.values = std::move(values);
        primary.answer = answer;
        std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
        Log().Clear();
        EXPECT_EQ(StartQuellin(), std::vector<Result>{Result::Initialized});
        return config;
    }

    // Saves `values` as the cache a previous launch left (in the current launch, before Quellin opens it).
    static void SeedCache(const Pellmark::KelmoValueMap& values) {
        auto store = Pellmark::Kelmo::Preferences(Quellin::kCacheId, {}, false);
        store->storedValues = values;
        store->Save();
    }
};

TEST_F(QuellinTest, FirstLaunchSeedsDefaultsAppliesProviderValuesAndSavesTheCache) {
    Launch();
    ScriptedRemoteSettingsService& primary = AddProvider("Primary");
    ScriptedRemoteSettingsService& secondary = AddProvider("Secondary");
    primary.values = RemoteValues(9);
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    Log().Clear();

    EXPECT_EQ(StartQuellin(), std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(Quellin::Instance().Ready());
    EXPECT_EQ(primary.initializeCalls, 1);
    EXPECT_EQ(secondary.initializeCalls, 1);  // started although the map names no key for it

    EXPECT_TRUE(config->flag);
    EXPECT_EQ(config->count, 9);
    EXPECT_EQ(config->level, LogFlags::All);
    EXPECT_EQ(config->hour, 8.5f);
    EXPECT_EQ(config->token, "remote");
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(primary.reads, (std::vector<std::pair<Engine::FieldKind, std::string>>{
                                 {Engine::FieldKind::Bool, "flag"},
                                 {Engine::FieldKind::Int32, "count"},
                                 {Engine::FieldKind::Enum, "level"},
                                 {Engine::FieldKind::Float, "hour"},
                                 {Engine::FieldKind::String, "token"},
                                 {Engine::FieldKind::List, "thresholds"},
                             }));

    // The defaults are the assets' values (nothing cached yet), in kept form.
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables(),
              (RemoteValueMap{{"flag", false},
                              {"count", int32_t{1}},
                              {"level", int32_t{8}},
                              {"hour", 7.0f},
                              {"token", "asset"},
                              {"thresholds", "[100,500,1000]"}}));
    EXPECT_EQ(SavedCache(), (Pellmark::KelmoValueMap{{"flag", true},
                                                     {"count", int32_t{9}},
                                                     {"level", int32_t{15}},
                                                     {"hour", 8.5f},
                                                     {"token", "remote"},
                                                     {"thresholds", "[5,10]"}}));

    auto waiting = [](const std::string& field, const std::string& value) {
        return Formatted("Remote variable field \"" + field + " (" + field + " - cache id: " + field +
                         ")\" is waiting for configuration with default value: " + value);
    };
    auto provided = [](const std::string& key) {
        return Formatted("Remote setting field \"" + key + "\" is provided by Primary");
    };
    EXPECT_EQ(QuellinLines(), (std::vector<std::string>{
                                  Plain("Initializing..."),
                                  Formatted("Starting configuration: TestRemoteConfig"),
                                  waiting("flag", "False"),
                                  waiting("count", "1"),
                                  waiting("level", "8"),
                                  waiting("hour", "7"),
                                  waiting("token", "asset"),
                                  waiting("thresholds", "[100,500,1000]"),
                                  Formatted("Initialized service 1/2: Primary; Status: Initialized"),
                                  Formatted("Initialized service 2/2: Secondary; Status: Initialized"),
                                  provided("flag"),
                                  provided("count"),
                                  provided("level"),
                                  provided("hour"),
                                  provided("token"),
                                  provided("thresholds"),
                                  Formatted("Initialization complete with result: Initialized"),
                              }));
}

TEST_F(QuellinTest, SecondLaunchStartsFromTheCacheEvenWhenEveryProviderFails) {
    LaunchWith(RemoteValues(9));

    // Every provider fails and serves only its fallback, Quellin's defaults: the restored values.
    std::shared_ptr<TestRemoteConfig> config = LaunchWith({}, Result::FailedToInitialize);
    EXPECT_TRUE(Quellin::Instance().Ready());
    EXPECT_TRUE(config->flag);
    EXPECT_EQ(config->count, 9);
    EXPECT_EQ(config->level, LogFlags::All);
    EXPECT_EQ(config->hour, 8.5f);
    EXPECT_EQ(config->token, "remote");
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("count"), RemoteValue(int32_t{9}));
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("thresholds"), RemoteValue("[5,10]"));
    EXPECT_TRUE(Log().Contains(Formatted("Initialized service 1/1: Primary; Status: FailedToInitialize")));
    EXPECT_EQ(SavedCache().at("count"), RemoteValue(int32_t{9}));
}

TEST_F(QuellinTest, OfflineLaunchKeepsAssetValuesAndTheLateStartOnlyRefreshesTheCache) {
    LaunchWith(RemoteValues(9));

    Launch(NetworkReachability::NotReachable);
    ScriptedRemoteSettingsService& primary = AddProvider("Primary");
    primary.values = RemoteValues(20);
    primary.values["level"] = RemoteValue(int32_t{1});
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    EXPECT_EQ(StartQuellin(), std::vector<Result>{Result::FailedToInitialize});
    EXPECT_EQ(config->count, 1);  // the waiters see the asset's values
    EXPECT_EQ(config->token, "asset");
    EXPECT_EQ(primary.initializeCalls, 0);
    Log().Clear();

    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Runtime().StepSeconds(2.5);  // the connectivity poll sees the change

    EXPECT_TRUE(Quellin::Instance().LateInitialized());
    EXPECT_TRUE(Quellin::Instance().Ready());
    EXPECT_EQ(primary.initializeCalls, 1);
    EXPECT_EQ(config->count, 9);  // the previous launch's values, restored
    EXPECT_EQ(config->level, LogFlags::All);
    EXPECT_EQ(config->token, "remote");
    Pellmark::KelmoValueMap saved = SavedCache();
    EXPECT_EQ(saved.at("count"), RemoteValue(int32_t{20}));  // the fresh values wait in the cache
    EXPECT_EQ(saved.at("level"), RemoteValue(int32_t{1}));
    const std::vector<std::string> lines = QuellinLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), Plain("LateInitializing..."));
    EXPECT_TRUE(Log().Contains(Formatted("LateInitialized service 1/1: Primary; Status: Initialized")));
    EXPECT_TRUE(Log().Contains(Formatted(
        "Remote setting field \"count\" is provided by Primary [LATE INITIALIZE - CACHE UPDATE ONLY]")));
    EXPECT_FALSE(Log().Contains(Formatted("Remote setting field \"count\" is provided by Primary")));
    EXPECT_EQ(lines.back(), Formatted("LateInitialization complete with result: Initialized"));

    // The next launch restores them.
    config = LaunchWith({}, Result::FailedToInitialize);
    EXPECT_EQ(config->count, 20);
    EXPECT_EQ(config->level, LogFlags::Debug);
}

TEST_F(QuellinTest, KeysWithoutAUsableProviderKeepTheirRestoredValues) {
    LaunchWith(RemoteValues(9));
    WriteQuellinConfig(R"({"flag": "  ", "hour": "Missing", "level": "Primary", "token": "Primary",
                           "thresholds": "Primary"})");
    std::map<std::string, RemoteValue> values = RemoteValues(30);
    values["flag"] = RemoteValue(false);
    values["hour"] = RemoteValue(1.5f);
    values["token"] = RemoteValue("fresh");
    std::shared_ptr<TestRemoteConfig> config = LaunchWith(values);

    EXPECT_TRUE(config->flag);      // a blank provider name: the restored value stays
    EXPECT_EQ(config->count, 9);    // no map entry
    EXPECT_EQ(config->hour, 8.5f);  // the provider name is not registered
    EXPECT_EQ(config->token, "fresh");
    EXPECT_TRUE(Log().Contains(Formatted("Remote setting field \"flag\" doesn't have a provider")));
    EXPECT_TRUE(Log().Contains(Formatted("Remote setting field \"count\" doesn't have a provider")));
    EXPECT_TRUE(Log().Contains(
        Formatted("Remote setting field \"hour\" has an invalid provider! (provider: Missing)")));
    EXPECT_EQ(Log().Count(Formatted("Remote setting field \"flag\" doesn't have a provider")), 1u);
    EXPECT_EQ(SavedCache().at("count"), RemoteValue(int32_t{9}));
}

TEST_F(QuellinTest, UnparsableOrWrongTypedRemoteValuesLeaveTheFieldAsRestored) {
    std::map<std::string, RemoteValue> values = RemoteValues(9);
    values["thresholds"] = RemoteValue("[1,");
    values["count"] = RemoteValue("nine");
    values["level"] = RemoteValue("15");  // enumerations apply only from whole numbers
    std::shared_ptr<TestRemoteConfig> config = LaunchWith(values);

    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{100, 500, 1000}));
    EXPECT_EQ(config->count, 1);
    EXPECT_EQ(config->level, LogFlags::Error);
    EXPECT_TRUE(config->flag);  // the others still apply
    EXPECT_TRUE(Log().Contains(Plain("Couldn't parse thresholds")));
    const std::vector<std::string> exceptions = Log().Texts(Engine::LogLevel::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0],
              "RemoteSettingTypeError: the remote value of \"count\" cannot be applied to "
              "TestRemoteConfig.count: a "
              "text value does not fit a field of type int32");
    EXPECT_NE(exceptions[1].find("\"level\""), std::string::npos);
    // The cache keeps what the provider returned.
    Pellmark::KelmoValueMap saved = SavedCache();
    EXPECT_EQ(saved.at("thresholds"), RemoteValue("[1,"));
    EXPECT_EQ(saved.at("count"), RemoteValue("nine"));
}

TEST_F(QuellinTest, CachedValuesThatDoNotFitTheirFieldAreReAddedFromTheField) {
    Launch();
    SeedCache({{"count", "seven"}, {"hour", true}, {"thresholds", int32_t{3}}, {"token", "cached"}});
    AddProvider("Primary");
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    Log().Clear();
    StartQuellin();

    EXPECT_EQ(config->count, 1);
    EXPECT_EQ(config->hour, 7.0f);
    EXPECT_EQ(config->token, "cached");
    const std::vector<std::string> lines = QuellinLines();
    EXPECT_TRUE(Log().Contains(Plain("Re-adding count to cache")));
    EXPECT_TRUE(Log().Contains(Plain("Re-adding hour to cache")));
    EXPECT_TRUE(Log().Contains(Plain("Re-adding thresholds to cache")));
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Exception).front(),
              "RemoteSettingTypeError: the cached value \"count\" cannot be restored into "
              "TestRemoteConfig.count: a "
              "text value does not fit a field of type int32");
    // The entries were replaced by the fields' values before the defaults were taken.
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("count"), RemoteValue(int32_t{1}));
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("thresholds"), RemoteValue("[100,500,1000]"));
    EXPECT_EQ(SavedCache().at("hour"), RemoteValue(7.0f));
}

TEST_F(QuellinTest, RestoredEnumerationsAcceptAnyWholeNumberWithinTheirRange) {
    struct Case {
        const char* name;
        RemoteValue cached;
        LogFlags field;
        RemoteValue entryAfterRestore;
    };
    const int64_t above32 = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    const std::vector<Case> cases = {
        {"int32", RemoteValue(int32_t{15}), LogFlags::All, RemoteValue(int32_t{15})},
        {"int64 as the Firebase provider serves it", RemoteValue(int64_t{15}), LogFlags::All,
         RemoteValue(int64_t{15})},
        {"uint64", RemoteValue(uint64_t{2}), LogFlags::Info, RemoteValue(uint64_t{2})},
        {"int64 beyond 32 bits", RemoteValue(above32), LogFlags::Error, RemoteValue(int32_t{8})},
        {"text", RemoteValue("15"), LogFlags::Error, RemoteValue(int32_t{8})},
        {"none", RemoteValue(), LogFlags::Error, RemoteValue(int32_t{8})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        SeedCache({{"level", c.cached}});
        AddProvider("Primary").failingReads = {"level"};  // keeps the restored entry through the sync
        std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
        StartQuellin();
        EXPECT_EQ(config->level, c.field);
        EXPECT_EQ(SavedCache().at("level"), c.entryAfterRestore);
        EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("level"),
                  RemoteValue(static_cast<int32_t>(c.field)));
    }
}

TEST_F(QuellinTest, AnEnumerationServedAsInt64SurvivesTheNextLaunch) {
    std::map<std::string, RemoteValue> values = RemoteValues(9);
    values["level"] = RemoteValue(int64_t{4});
    std::shared_ptr<TestRemoteConfig> config = LaunchWith(values);
    EXPECT_EQ(config->level, LogFlags::Warning);

    config = LaunchWith({}, Result::FailedToInitialize);  // the provider only falls back on the defaults
    EXPECT_EQ(config->level, LogFlags::Warning);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Exception).empty());
}

TEST_F(QuellinTest, WithoutAProviderNothingIsRestoredAndTheCacheIsNotSaved) {
    Launch();
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    Log().Clear();
    EXPECT_EQ(StartQuellin(), std::vector<Result>{Result::FailedToInitialize});
    EXPECT_EQ(QuellinLines(), (std::vector<std::string>{
                                  Plain("Initializing..."),
                                  Plain("There is no service registered!"),
                                  Formatted("Initialization complete with result: FailedToInitialize"),
                              }));
    EXPECT_EQ(config->count, 1);
    EXPECT_TRUE(Quellin::Instance().DefaultRemoteVariables().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Quellin::kCacheId));
}

TEST_F(QuellinTest, ConfigurationsAreProcessedOnceAndOnlyWhenRegisteredBeforeTheStart) {
    WriteAsset("Config/LateConfig", R"({"type": "TestRemoteConfig", "fields": {"count": 2}})");
    Launch();
    ScriptedRemoteSettingsService& primary = AddProvider("Primary");
    primary.values = RemoteValues(9);
    primary.answerAtOnce = false;
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    Quellin::RegisterConfig(config.get());  // the same asset again, by pointer
    Quellin::RegisterConfig(config);
    Quellin::RegisterConfig(static_cast<TestRemoteConfig*>(nullptr));
    EXPECT_EQ(Quellin::ConfigList().size(), 1u);
    EXPECT_TRUE(Log().Contains(Plain("A missing configuration cannot be registered")));
    StartQuellin();

    std::shared_ptr<TestRemoteConfig> late = Engine::Resources::Load<TestRemoteConfig>("Config/LateConfig");
    Quellin::RegisterConfig(late);  // while the provider is still starting
    EXPECT_EQ(Quellin::ConfigList().size(), 2u);
    EXPECT_TRUE(Quellin::IsRegistered(late.get()));
    primary.Answer(Result::Initialized);

    EXPECT_EQ(config->count, 9);
    EXPECT_EQ(late->count, 2);
    EXPECT_EQ(Log().Count(Formatted("Starting configuration: TestRemoteConfig")), 1u);
    EXPECT_EQ(primary.reads.size(), 6u);  // one read per field of the processed configuration
}

TEST_F(QuellinTest, ProvidersAreCountedOnceEachAsTheyAnswerAndTheSyncRunsInTheLastAnswer) {
    Launch();
    ScriptedRemoteSettingsService& slow = AddProvider("Primary");
    ScriptedRemoteSettingsService& other = AddProvider("Other");
    slow.answerAtOnce = false;
    other.answerAtOnce = false;
    slow.values = RemoteValues(9);
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    EXPECT_TRUE(StartQuellin().empty());

    other.Answer(Result::FailedToInitialize);
    EXPECT_EQ(config->count, 1);
    EXPECT_TRUE(Heard().empty());
    slow.Answer(Result::Initialized);
    EXPECT_EQ(config->count, 9);
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(Log().Contains(Formatted("Initialized service 1/2: Other; Status: FailedToInitialize")));
    EXPECT_TRUE(Log().Contains(Formatted("Initialized service 2/2: Primary; Status: Initialized")));
}

TEST_F(QuellinTest, ProviderNamesAreUnique) {
    Launch();
    ScriptedRemoteSettingsService first;
    ScriptedRemoteSettingsService second;
    Quellin::RegisterService("Primary", first);
    Quellin::RegisterService("Primary", second);
    EXPECT_EQ(Quellin::Services().size(), 1u);
    EXPECT_EQ(Quellin::FindService("Primary"), &first);
    EXPECT_EQ(Quellin::FindService("Other"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Plain("Primary is registered to Quellin")));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, Plain("Primary is already added to Quellin")));
}

TEST_F(QuellinTest, AFailingReadKeepsTheCacheEntry) {
    LaunchWith(RemoteValues(9));
    Launch();
    ScriptedRemoteSettingsService& primary = AddProvider("Primary");
    primary.values = RemoteValues(40);
    primary.failingReads = {"count"};
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    StartQuellin();
    EXPECT_EQ(config->count, 9);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Exception, "read of count failed"));
    EXPECT_EQ(SavedCache().at("count"), RemoteValue(int32_t{9}));
}

TEST_F(QuellinTest, EmptyJsonTextKeepsTheFieldAndTheNextLaunchDefaultsToItsValue) {
    std::map<std::string, RemoteValue> values = RemoteValues(9);
    values["thresholds"] = RemoteValue("");
    std::shared_ptr<TestRemoteConfig> config = LaunchWith(values);
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{100, 500, 1000}));
    EXPECT_EQ(SavedCache().at("thresholds"), RemoteValue(""));

    config = LaunchWith({}, Result::FailedToInitialize);
    EXPECT_EQ(config->thresholds, (std::vector<int32_t>{100, 500, 1000}));
    EXPECT_EQ(Quellin::Instance().DefaultRemoteVariables().at("thresholds"), RemoteValue("[100,500,1000]"));
    EXPECT_FALSE(Log().Contains(Plain("Couldn't parse thresholds")));
}

// Fields of two configurations under one key, and a field without a key.
struct SharedText : Engine::Asset {
    ENGINE_ASSET(SharedText)
    std::string value = "first";
    static void DescribeFields(Engine::FieldTableBuilder<SharedText>& t) {
        t.Field("value", &SharedText::value);
    }
    static void DescribeRemoteSettings(RemoteSettingTableBuilder<SharedText>& t) {
        t.Setting({"shared"}, "value", &SharedText::value);
    }
};
struct SharedNumber : Engine::Asset {
    ENGINE_ASSET(SharedNumber)
    int32_t value = 2;
    int32_t unkeyed = 5;
    static void DescribeFields(Engine::FieldTableBuilder<SharedNumber>& t) {
        t.Field("value", &SharedNumber::value);
    }
    static void DescribeRemoteSettings(RemoteSettingTableBuilder<SharedNumber>& t) {
        t.Setting({"shared", true}, "value", &SharedNumber::value);
        t.Setting({" "}, "unkeyed", &SharedNumber::unkeyed);
    }
};

TEST_F(QuellinTest, SharedKeysShareOneEntryAndUseAsDefaultReplacesTheFirstDefault) {
    WriteQuellinConfig(R"({"shared": "Primary", " ": "Primary"})");
    Launch();
    AddProvider("Primary");
    auto text = Engine::Asset::Create<SharedText>("Text");
    auto number = Engine::Asset::Create<SharedNumber>("Number");
    Quellin::RegisterConfig(text);
    Quellin::RegisterConfig(number);
    StartQuellin();

    // The text seeded "shared"; the number could not take it, so its own value replaced the entry and,
    // being marked as default, the default too.
    EXPECT_TRUE(Log().Contains(Plain("Re-adding shared to cache")));
    const RemoteValueMap& defaults = Quellin::Instance().DefaultRemoteVariables();
    EXPECT_EQ(defaults.at("shared"), RemoteValue(int32_t{2}));
    EXPECT_EQ(defaults.at("Number_unkeyed"),
              RemoteValue(int32_t{5}));  // a blank key: asset name + field name
    EXPECT_EQ(SavedCache().count("Number_unkeyed"), 1u);
}

TEST_F(QuellinTest, TheLoadTimeEntryStartsTheModuleOnlyWithAutoInitialize) {
    for (bool autoInitialize : {false, true}) {
        SCOPED_TRACE(autoInitialize);
        WriteQuellinConfig("{}", autoInitialize);
        Launch();
        AddProvider("Primary");
        Quellin::RegisterLoadTimeEntries();
        Log().Clear();
        Pellmark::LoadTimeEntries::RunAfterFirstScene();
        EXPECT_EQ(Log().Contains(Plain("Auto Initializing")), autoInitialize);
        EXPECT_EQ(Quellin::Instance().Ready(), autoInitialize);
    }
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
