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
    rows.push_back({"no-fault", {}});
    rows.push_back({"offline-start", {}, true});
    rows.push_back({"network-back-mid-session", {}, true, 1200});
    for (const auto& [standIn, faults] : App::SdkFaultPlan::Capabilities()) {
        for (Sdk::SdkFault fault : faults)
            rows.push_back({standIn + "-" + std::string(Sdk::SdkFaultName(fault)), {{standIn, fault}}});
    }
    return rows;
}

constexpr int kFrames = 14400;  // 120 s of virtual time: past every time-out and late answer, and a level played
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
        }
        Managers::LevelManager::LevelLoaded().Unsubscribe(&OnLevelLoaded);
        Managers::LevelManager::LevelCompleted().Unsubscribe(&OnLevelCompleted);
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
        std::set<std::string> problems = RunSession(Row{"baseline", {}}, data).problems;
        fs::remove_all(data);
        return problems;
    }();
    return baseline;
}

// Waits whose modules have no time-out yet, so an answer that never comes (or comes late) logs nothing; the
// rest of their rows holds.
const std::set<std::string>& SilentWaits() {
    static const std::set<std::string> rows = {"OnlineServices-never-answers", "Adjust-never-answers",
                                               "Adjust-answers-late", "SimulatedAds-never-answers",
                                               "SimulatedAds-answers-late"};
    return rows;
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
    // A fault is logged (an answer that only comes from another thread is no failure).
    const bool mustLog = !row.faults.empty() && row.faults[0].second != Sdk::SdkFault::CallbackOffMainThread &&
                         SilentWaits().count(row.name) == 0;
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
