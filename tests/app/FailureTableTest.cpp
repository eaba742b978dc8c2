#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/SdkFaults.h"
#include "app/Session.h"
#include "app/SessionOptions.h"
#include "sdk/faults/SdkFaults.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/LevelManager.h"

namespace {

namespace fs = std::filesystem;

// One row: the faults a session's stand-ins show, how the network behaves, and what the session must log.
struct Row {
    std::string name;
    std::vector<std::pair<std::string, Sdk::SdkFault>> faults;
    bool offline = false;
    std::optional<int> networkBackAtFrame;  // offline start, reachable again at that frame
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    rows.push_back({"no-fault", {}, false, std::nullopt});
    rows.push_back({"offline-start", {}, true, std::nullopt});
    rows.push_back({"network-back-mid-session", {}, true, 1200});
    for (const auto& [standIn, faults] : App::SdkFaultPlan::Capabilities()) {
        for (Sdk::SdkFault fault : faults)
            rows.push_back(
                {standIn + "-" + std::string(Sdk::SdkFaultName(fault)), {{standIn, fault}}, false, std::nullopt});
    }
    return rows;
}

constexpr int kFrames = 14400;  // 120 s of virtual time at most: a level played to its outcome
constexpr int kMinFrames = 3600;  // 30 s: past every time-out, late answer and the ad module's retries
constexpr const char* kSentinelKey = "failure-table-sentinel";

// Level loads and outcomes seen by the current session.
int& LevelsLoaded() {
    static int count = 0;
    return count;
}
void OnLevelLoaded() { ++LevelsLoaded(); }
int& LevelOutcomes() {
    static int count = 0;
    return count;
}
void OnLevelCompleted(Managers::LevelFinishedArgs) { ++LevelOutcomes(); }

// What one session showed.
struct Outcome {
    bool sawMainScene = false;
    int levelsLoaded = 0;
    int levelOutcomes = 0;
    bool faultShown = false;         // a stand-in acted on the row's fault
    std::set<std::string> problems;  // warning, error and exception lines
};

// A session of kFrames frames on `data` (empty at first) with the row's faults and network.
Outcome RunSession(const Row& row, const fs::path& data) {
    App::SessionOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    options.dataDir = data.string();
    options.frames = kFrames;
    options.offline = row.offline;
    options.logLevel = Engine::LogLevel::Info;
    options.sdkFaults.faults = row.faults;
    Outcome outcome;
    Engine::Log::SetStderrEnabled(false);
    Engine::LogCapture capture;
    LevelsLoaded() = 0;
    LevelOutcomes() = 0;
    {
        App::Session session(options);
        if (!session.Start()) {
            Engine::Log::SetStderrEnabled(true);
            return outcome;
        }
        Managers::LevelManager::LevelLoaded().Subscribe(&OnLevelLoaded);
        Managers::LevelManager::LevelCompleted().Subscribe(&OnLevelCompleted);
        Engine::PlayerPrefs::SetString(kSentinelKey, row.name);
        Engine::PlayerPrefs::Save();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (row.networkBackAtFrame && frame == *row.networkBackAtFrame)
                Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            session.Runtime().Step();
            outcome.sawMainScene = outcome.sawMainScene || Engine::SceneManager::GetActiveScene().Name() == "MainGame";
            if (frame >= kMinFrames && LevelOutcomes() >= 1 && !row.networkBackAtFrame)
                break;
        }
        Managers::LevelManager::LevelLoaded().Unsubscribe(&OnLevelLoaded);
        Managers::LevelManager::LevelCompleted().Unsubscribe(&OnLevelCompleted);
        // The simulated network's faults are set on its configuration, which it reads at every step.
        for (const auto& [standIn, fault] : row.faults) {
            outcome.faultShown = outcome.faultShown || standIn == App::SdkFaultPlan::kSimulatedAds ||
                                 Sdk::SdkFaultBoard::Instance().Shown(standIn, fault);
        }
    }
    Engine::Log::SetStderrEnabled(true);
    outcome.levelsLoaded = LevelsLoaded();
    outcome.levelOutcomes = LevelOutcomes();
    for (Engine::LogLevel level : {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception}) {
        for (const std::string& text : capture.Texts(level)) outcome.problems.insert(text);
    }
    return outcome;
}

// The problems a session without faults logs too.
const std::set<std::string>& BaselineProblems() {
    static const std::set<std::string> baseline = [] {
        const fs::path data = fs::temp_directory_path() / ("quiver-failure-baseline-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        std::set<std::string> problems = RunSession(Row{"baseline", {}, false, std::nullopt}, data).problems;
        fs::remove_all(data);
        return problems;
    }();
    return baseline;
}

// Stand-ins a session never calls: it plays on the simulated ad network rather than AppLovin MAX; the social
// SDK starts only from the framework's start-up sequencer, which no scene of the game holds; the notification
// module starts only from that sequencer too, so it never hands a notification to the phone. Their rows
// check that the session plays on and that the fault indeed never came into play.
const std::set<std::string>& UnreachedStandIns() {
    static const std::set<std::string> standIns = {"AppLovinMax", "Facebook", "AndroidNotifications"};
    return standIns;
}

// The phone's vibrator is used only on a won level, a struck box or chest: a session may end level 1 without.
bool MayMissTheFault(const std::string& standIn) { return standIn == "Vibration"; }

// Faults the system meets without a failure to log: a phone without an advertising id or a vibrator is an
// ordinary phone (the ad module's tester check only notes an absent id in a debug line), and the tester check
// is all that waits for the id.
bool PassesUnlogged(const std::string& standIn, Sdk::SdkFault fault) {
    using F = Sdk::SdkFault;
    if (standIn == "AdvertisingId")
        return fault == F::NeverAnswers || fault == F::AnswersLate || fault == F::FailsToStart;
    if (standIn == "Vibration") return fault == F::FailsToStart;
    return false;
}

class FailureTableTest : public ::testing::TestWithParam<Row> {
protected:
    FailureTableTest() {
        data_ = fs::temp_directory_path() / ("quiver-failure-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    ~FailureTableTest() override { fs::remove_all(data_); }

    fs::path data_;
};

TEST_P(FailureTableTest, ASessionFromAnEmptyDataFolderReachesLevelOneAndKeepsItsData) {
    const Row& row = GetParam();
    const Outcome outcome = RunSession(row, data_);
    EXPECT_TRUE(outcome.sawMainScene) << row.name;
    EXPECT_GE(outcome.levelsLoaded, 1) << row.name << ": level 1 was not loaded";
    EXPECT_GE(outcome.levelOutcomes, 1) << row.name << ": level 1 was not played to an outcome";
    const bool unreached = !row.faults.empty() && UnreachedStandIns().count(row.faults[0].first) != 0;
    if (!row.faults.empty() && (unreached || !MayMissTheFault(row.faults[0].first))) {
        EXPECT_EQ(outcome.faultShown, !unreached) << row.name << ": whether the session met the fault";
    }
    // A fault the session met is logged (an answer that only comes from another thread is no failure).
    const bool mustLog = !row.faults.empty() && outcome.faultShown &&
                         row.faults[0].second != Sdk::SdkFault::CallbackOffMainThread &&
                         !PassesUnlogged(row.faults[0].first, row.faults[0].second);
    if (mustLog) {
        const std::set<std::string>& baseline = BaselineProblems();
        const bool logged = std::any_of(outcome.problems.begin(), outcome.problems.end(),
                                        [&baseline](const std::string& line) { return baseline.count(line) == 0; });
        EXPECT_TRUE(logged) << row.name << ": the failure was not logged";
    }

    // Nothing stored was lost or set aside: the next launch reads the sentinel and every store cleanly.
    for (const auto& entry : fs::recursive_directory_iterator(data_))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    Engine::RuntimeOptions next;
    next.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    next.dataPath = data_.string();
    Engine::Runtime runtime(next);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kSentinelKey), row.name);
}

INSTANTIATE_TEST_SUITE_P(EveryStandInAndFault, FailureTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
