/*
 * Plays the shipped game through whole sessions and checks what they leave behind: the stored
 * progress, the journal and the summary. Some tests drive App::Session directly, to look inside it
 * before it is destroyed, and others go through the command line as a user would. Each test owns a
 * sandbox folder, and tests that run several sessions on the same data folder check what carries
 * over. The journal is the main witness, read from memory through its singleton or from its file.
 * The last test runs sessions in child processes so that they can be killed.
 */
#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/journal/Journal.h"
#include "support/LoopbackHttpServer.h"
#include "support/SandboxFolders.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/services/PlayerData.h"

namespace {

// Every web request that is not for 127.0.0.1 goes to a recording proxy that answers nothing useful, so a test
// sees any attempt to reach a real host.
class RealHostGuard {
public:
    RealHostGuard() {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            saved_.emplace_back(old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name, proxy_.BaseUrl().c_str(), 1);
        }
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
    }
    ~RealHostGuard() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            // An empty optional means the variable was not set before. It is then removed, since a
            // variable set to an empty text is not the same as an absent one.
            if (saved_[i]) {
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
        ::unsetenv("NO_PROXY");
        ::unsetenv("no_proxy");
    }
    std::vector<TestSupport::LoopbackHttpServer::Request> Attempts() const { return proxy_.Requests(); }

private:
    // saved_ is filled in this order and read back by the same index. HTTPS_PROXY and ALL_PROXY
    // appear in both spellings because HTTP clients differ in which one they read.
    static constexpr const char* kNames[] = {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"};
    // As a member it is running before the constructor's body asks for its URL, and it goes away
    // after the destructor's body has put the variables back.
    TestSupport::LoopbackHttpServer proxy_;
    std::vector<std::optional<std::string>> saved_;
};

// What a run leaves to check, copied out because the session is gone when RunShippedGame returns.
struct RunResult {
    std::string scene;
    int consentAnswers = 0;
    int consentPromptsSeen = 0;
    int storedConsent = 0;
    std::vector<std::string> standInPaths;
};

RunResult RunShippedGame(const std::string& dataDir, double seconds) {
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = dataDir;
    options.seconds = seconds;
    options.logLevel = Engine::LogLevel::None;
    // emplace() makes the optional hold a time for ParseIsoDate to fill in. A fixed start date
    // keeps the run independent of the day on which the test is run.
    App::ParseIsoDate("2026-03-02T09:00:00Z", options.startDate.emplace());
    App::Session session(options);
    EXPECT_TRUE(session.Start());
    session.Run();
    RunResult result;
    const App::SessionSummary summary = session.Summary();
    result.scene = summary.scene;
    for (const Sdk::JournalEntry& entry : Sdk::Journal::Instance().EntriesFrom("Player")) {
        if (entry.call == "ScreenOpened" && entry.fields.value("screen", "") == "ConsentPrompt") {
            ++result.consentPromptsSeen;
        }
    }
    // A yes or no taken from the summary's text, not a count: 1 if the text contains "consent
    // answers 1", otherwise 0.
    result.consentAnswers = summary.player.find("consent answers 1") != std::string::npos ? 1 : 0;
    // The default of 0 stands for "nothing stored", so the 1 expected by the test has to come from
    // the prefs.
    result.storedConsent = Engine::PlayerPrefs::GetInt("userConsent", 0);
    if (const App::StandInServer* standIns = session.StandIns()) {
        result.standInPaths = standIns->Requests();
    }
    return result;
}

// From an empty data folder the game starts as on the phone: the loading scene, the consent prompt (the area
// check answered by the stand-in says the device is in the EEA), which the player answers by tapping its
// button, then the main scene. A second run on the same data asks nothing. No real host is asked.
TEST(SessionPlayerTest, TheLoadingSceneAndTheTappedConsentPromptLeadIntoTheGameOnce) {
    TestSupport::SandboxFolders folders("player-start-up");
    RealHostGuard guard;

    const RunResult first = RunShippedGame(folders.Data().string(), 25.0);
    EXPECT_EQ(first.scene, "MainGame");
    EXPECT_EQ(first.consentPromptsSeen, 1);
    EXPECT_EQ(first.consentAnswers, 1);
    EXPECT_EQ(first.storedConsent, 1) << "\"userConsent\" holds Yes";
    EXPECT_EQ(first.standInPaths, std::vector<std::string>{"/getconfig/pubvendors"});

    // Uses the same folder as the first run. The answer stored there is what keeps the prompt
    // away.
    const RunResult second = RunShippedGame(folders.Data().string(), 25.0);
    EXPECT_EQ(second.scene, "MainGame");
    EXPECT_EQ(second.consentPromptsSeen, 0);
    EXPECT_EQ(second.consentAnswers, 0);
    EXPECT_EQ(second.storedConsent, 1);

    for (const auto& attempt : guard.Attempts()) {
        ADD_FAILURE() << "a real host was asked: " << attempt.method << " " << attempt.target;
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `limit` is a complete flag, such as "--seconds=40". Seed and start date are fixed, so runs
// differ only by folder, journal and limit.
std::vector<std::string> CommandFor(const std::string& dataDir, const std::string& journal, const char* limit) {
    return {"--data-dir=" + dataDir, "--journal=" + journal, limit, "--seed=7",
            "--start-date=2026-03-02T09:00:00Z", "--log-level=none"};
}

// The views point into `command`, which outlives the call. The error stream is dropped, so a
// caller learns of a failure from the exit code.
int RunCommand(const std::vector<std::string>& command, std::string& out) {
    std::vector<std::string_view> args(command.begin(), command.end());
    std::ostringstream outStream;
    std::ostringstream errStream;
    const int code = App::RunCommandLine(args, outStream, errStream, App::DefaultAssetsPath());
    out = outStream.str();
    return code;
}

// All of a summary but its last line (wall time, speed-up and memory differ from run to run).
std::string WithoutWallLine(const std::string& summary) {
    // The search starts one character before the end, to pass over the final line break. In
    // "a\nb\n" it starts at index 2, finds the break at 1 and returns "a". A text of a single line
    // comes back whole.
    const size_t end = summary.find_last_of('\n', summary.size() >= 2 ? summary.size() - 2 : 0);
    return end == std::string::npos ? summary : summary.substr(0, end);
}

// Same seed, flags, start date and starting data: the same story and the same summary, byte for byte.
TEST(SessionPlayerTest, AReplayedSessionWritesTheSameJournalAndSummary) {
    TestSupport::SandboxFolders folders("player-replay");
    std::string outs[2];
    std::string journals[2];
    for (int run = 0; run < 2; ++run) {
        // The same starting data folder: empty, at the same place.
        std::filesystem::remove_all(folders.Data());
        std::filesystem::create_directories(folders.Data());
        // The journal's name is the one argument that differs between the runs, so neither the
        // journal nor the compared part of the summary may contain it.
        const std::string journal = (folders.Root() / ("journal-" + std::to_string(run) + ".jsonl")).string();
        ASSERT_EQ(RunCommand(CommandFor(folders.Data().string(), journal, "--seconds=40"), outs[run]), 0);
        journals[run] = ReadFile(journal);
    }
    // Two empty journals would be equal too, so this makes sure that the player's story is in
    // them.
    EXPECT_NE(journals[0].find("\"source\":\"Player\",\"call\":\"ScreenOpened\""), std::string::npos);
    // Compared inside EXPECT_TRUE so that a failure does not print both journals in full, as
    // EXPECT_EQ would.
    EXPECT_TRUE(journals[0] == journals[1]) << "the journals differ";
    EXPECT_EQ(WithoutWallLine(outs[0]), WithoutWallLine(outs[1]));
    EXPECT_NE(outs[0].find("quiver: levels "), std::string::npos) << outs[0];
}

// The journal keeps only its latest entries in memory; the summary still counts every analytics call of the
// session, as the file lists them, and every level's outcome counts the arrows that left the bow.
TEST(SessionPlayerTest, TheSummaryCountsTheWholeSessionWhileTheJournalKeepsItsLatestEntries) {
    TestSupport::SandboxFolders folders("player-counts");
    const std::string journal = (folders.Root() / "journal.jsonl").string();
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Data().string();
    options.journalPath = journal;
    options.levels = 3;
    options.seed = 7;
    options.logLevel = Engine::LogLevel::None;
    App::ParseIsoDate("2026-03-02T09:00:00Z", options.startDate.emplace());
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    Sdk::Journal& memory = Sdk::Journal::Instance();
    EXPECT_EQ(memory.MemoryLimit(), App::Session::kJournalEntriesKept);
    constexpr size_t kKept = 16;  // far fewer than three levels record
    // Comes after Start, which sets the limit checked just above, and before Run, so that the
    // levels are played under the small limit.
    memory.SetMemoryLimit(kKept);
    session.Run();
    const App::SessionSummary summary = session.Summary();

    EXPECT_EQ(memory.Count(), kKept);
    // Shows that entries were really dropped from memory. Otherwise the counts below could have
    // been taken from the kept entries and would prove nothing.
    EXPECT_GT(memory.RecordedCount(), kKept);
    std::istringstream lines(ReadFile(journal));
    std::map<std::string, int> fromFile;
    size_t lineCount = 0;
    int outcomes = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineCount;
        const auto json = nlohmann::ordered_json::parse(line);
        Sdk::JournalEntry entry;
        entry.source = json["source"].get<std::string>();
        entry.call = json["call"].get<std::string>();
        entry.fields = json["fields"];
        if (entry.source == "FirebaseAnalytics" && entry.call == "LogEvent") {
            // The key is built in the wording of the summary, so that adding a space and the count
            // gives the text to look for.
            ++fromFile["FirebaseAnalytics LogEvent " + entry.fields.value("name", "")];
        }
        if (entry.source == "Player" && entry.call == "LevelOutcome") {
            ++outcomes;
            // A missing field reads as -1 and fails, while an outcome with no arrows shot is
            // accepted.
            EXPECT_GE(entry.fields.value("arrows", -1), 0);
        }
    }
    // The file has one line for each entry recorded, and they must have reached the file already,
    // since the session is still open here.
    EXPECT_EQ(lineCount, memory.RecordedCount());
    EXPECT_EQ(outcomes, 3);
    ASSERT_FALSE(fromFile.empty());
    for (const auto& [name, count] : fromFile) {
        const std::string counted = name + " " + std::to_string(count);
        // The count must be followed by a comma or end the text, or else "name 1" would be found
        // in "name 12". The size is checked before the subtraction, which would wrap round for a
        // summary shorter than the entry.
        const bool listed = summary.player.find(counted + ",") != std::string::npos ||
                            summary.player.size() >= counted.size() &&
                                summary.player.compare(summary.player.size() - counted.size(), counted.size(),
                                                       counted) == 0;
        EXPECT_TRUE(listed) << counted << " in " << summary.player;
    }
}

// A snapshot of the saved progress. The defaulted comparison covers each field, so a field added
// here is compared as well.
struct StoredProgress {
    int level = 0;
    int coin = 0;
    std::string bow, arrow, armor, lastPlayDate;
    int headShots = 0, kills = 0, explosions = 0, weaponsUnlocked = 0;
    bool rewardTaken = false;
    bool operator==(const StoredProgress&) const = default;
};

StoredProgress ReadProgress() {
    using Models::PlayerData;
    // The values are matched to the fields by position. Several neighbours share a type, so
    // swapping two of them would compile and go unnoticed.
    return {PlayerData::LastPlayedLevel(),       PlayerData::Coin(),          PlayerData::SelectedGun(),
            PlayerData::SelectedArrow(),         PlayerData::SelectedArmor(), PlayerData::LastPlayDate(),
            PlayerData::ArrowHeadShotCount(),    PlayerData::ArrowDeadCount(), PlayerData::ArrowExplosionShotCount(),
            PlayerData::WeaponUnlockedCount(),   PlayerData::IsTodayRewardTaken()};
}

// A second run on the same data folder starts from what the first stored.
TEST(SessionPlayerTest, ASecondRunCarriesOnFromTheStoredProgress) {
    TestSupport::SandboxFolders folders("player-resume");
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Data().string();
    options.seconds = 40.0;
    options.logLevel = Engine::LogLevel::None;
    App::ParseIsoDate("2026-03-02T09:00:00Z", options.startDate.emplace());
    StoredProgress afterFirst;
    {
        App::Session session(options);
        ASSERT_TRUE(session.Start());
        session.Run();
        session.Summary();
        // Taken inside the block, while the first session still exists. The block then ends that
        // session before the second one is built on the same folder.
        afterFirst = ReadProgress();
    }
    // Writes into the time the optional already holds, moving the second run to the next day.
    App::ParseIsoDate("2026-03-03T09:00:00Z", *options.startDate);
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    // Checked between Start and Run, before a level can change anything: neither loading nor the
    // new date may alter what was stored.
    EXPECT_TRUE(ReadProgress() == afterFirst);
    session.Run();
    const std::vector<Sdk::JournalEntry> story = Sdk::Journal::Instance().EntriesFrom("Player");
    for (const Sdk::JournalEntry& entry : story) {
        if (entry.call == "LevelStarted") {
            // Only the first level started is compared, as later ones depend on how the run goes.
            // A stored level of 3 must lead to "4", and the journal holds the number as text here.
            EXPECT_EQ(entry.fields.value("level", ""), std::to_string(afterFirst.level + 1)) << "the saved level";
            break;
        }
    }
}

size_t LineCount(const std::string& path) {
    // Counts line breaks, so a last line that is still being written is not counted.
    const std::string text = ReadFile(path);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Blocks until the journal file holds `lines` lines (the child writes them as they happen) or the child ends.
void WaitForJournalLines(const std::string& path, size_t lines, pid_t child) {
    // The folder is watched rather than the file, which may not exist yet. The watch is in place
    // before the first count, so a write that falls between counting and polling is queued and
    // wakes the poll.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watch, std::filesystem::path(path).parent_path().c_str(), IN_MODIFY | IN_CREATE);
    // waitpid with WNOHANG returns 0 while the child runs. The poll gives up after a second, so
    // the loop also notices a child that ended without writing more.
    while (LineCount(path) < lines && ::waitpid(child, nullptr, WNOHANG) == 0) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 1000) > 0) {
            char events[4096];
            // The content of the events does not matter, but they have to be read, or the next
            // poll would return at once and the loop would spin.
            [[maybe_unused]] const ssize_t got = ::read(watch, events, sizeof events);
        }
    }
    ::close(watch);
}

// Killed at random instants, a session loses at most the level in play: the next run opens every store and
// carries on from the last level won.
TEST(SessionPlayerTest, ASessionKilledAtRandomInstantsResumesWithEveryStoreReadable) {
    TestSupport::SandboxFolders folders("player-killed");
    // A fixed seed draws the same line counts on each run of the test. The exact instant of the
    // kill still depends on how the two processes are scheduled.
    std::mt19937 random(20261229u);
    std::uniform_int_distribution<size_t> linesBeforeKill(20, 600);
    int highestWon = 0;
    for (int kill = 0; kill < 3; ++kill) {
        const std::string journal = (folders.Root() / ("journal-" + std::to_string(kill) + ".jsonl")).string();
        // The data folder is not cleared between rounds, so each session carries on from what the
        // killed one before it left. Each has its own journal, so a cut one stays as it was.
        const std::vector<std::string> command = CommandFor(folders.Data().string(), journal, "--seconds=600");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit: returning would carry on with the loop and the rest
        // of the tests in a second process, and a normal exit would run the handlers copied from
        // the parent.
        if (child == 0) {
            std::string out;
            ::_exit(RunCommand(command, out));
        }
        WaitForJournalLines(journal, linesBeforeKill(random), child);
        ::kill(child, SIGKILL);
        // Waiting for the child's end before reading means that the journal can no longer grow.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::istringstream lines(ReadFile(journal));
        for (std::string line; std::getline(lines, line);) {
            // Searched as plain text because the kill may have cut the last line short, which a
            // JSON parser would reject.
            if (line.find("\"call\":\"LevelOutcome\"") != std::string::npos &&
                line.find("\"outcome\":\"won\"") != std::string::npos) {
                // The 8 is the length of "level": with its quotes and colon, so the text starts at
                // the number. From 12,"outcome" stoi reads 12 and stops at the comma. The level
                // has to be written without quotes.
                const size_t at = line.find("\"level\":") + 8;
                highestWon = std::max(highestWon, std::stoi(line.substr(at)));
            }
        }
    }
    // Set up before the session, so that errors logged while the stores are opened are caught too.
    Engine::LogCapture capture;
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Data().string();
    options.seconds = 25.0;
    App::ParseIsoDate("2026-03-02T09:00:00Z", options.startDate.emplace());
    App::Session session(options);
    ASSERT_TRUE(session.Start());
    // The stored level may be ahead of the journals but not behind them. A win must therefore be
    // on disk before its outcome is journalled, or a kill between the two would lose it.
    EXPECT_GE(Models::PlayerData::LastPlayedLevel(), highestWon) << "no won level is lost";
    session.Run();
    EXPECT_EQ(session.Summary().scene, "MainGame");
    for (Engine::LogLevel level : {Engine::LogLevel::Error, Engine::LogLevel::Exception}) {
        for (const std::string& line : capture.Texts(level)) {
            // Signs of a store that could not be read. The search minds case, hence both spellings
            // of one name.
            for (const char* sign : {"PlayerPrefs:", "Kelmo", "kelmo", "damaged", "deciphered"}) {
                EXPECT_EQ(line.find(sign), std::string::npos) << line;
            }
        }
    }
}

}  // namespace
