/*
 * Kills a saving process at random moments and checks that the store left behind holds one
 * complete save. Each trial forks a child that saves rising generations and sends one byte through
 * a pipe after each Save(); the parent counts the bytes, sends SIGKILL and drains the pipe. It
 * then opens the store in its own runtime on the same folder and accepts only the last reported
 * generation or the one after it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/kelmo/Kelmo.h"

namespace CorvaneGames::Pellmark {
namespace {

namespace fs = std::filesystem;

// Trials per run: a few here; QUIVER_KILL_TRIALS=1000 for the long run.
int TrialCount() {
    // atoi gives 0 for text without a leading number, so unset, zero, negative and non-numeric
    // settings all mean 5 trials.
    const char* text = std::getenv("QUIVER_KILL_TRIALS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 5;
}

// Generation g's payload: its size and bytes change with g, so a store mixing two saves cannot pass.
std::string Payload(int64_t generation) {
    // Generation 1 is 9919 bytes of 'b'; generation 8 wraps to 2000 + 63352 % 60000 = 5352 bytes
    // of 'i'.
    return std::string(static_cast<size_t>(2000 + (generation * 7919) % 60000), static_cast<char>('a' + generation % 26));
}

// Autosave stays off so that the writer's two Set() calls reach storage in one Save(); otherwise a
// new generation could be stored beside the old payload.
std::shared_ptr<Kelmo> Open(bool fileKind) {
    return fileKind ? Kelmo::PersistentPath("KillTrial", {}, false) : Kelmo::Preferences("KillTrial", {}, false);
}

// The writer, in the child: saves generation 1, 2, 3... and reports each finished save with one byte.
[[noreturn]] void Writer(const Engine::RuntimeOptions& options, bool fileKind, int report) {
    Engine::Log::SetLevel(Engine::LogLevel::None);
    Engine::Runtime runtime(options);
    std::shared_ptr<Kelmo> store = Open(fileKind);
    for (int64_t generation = 1;; ++generation) {
        store->Set("generation", generation);
        store->Set("payload", Payload(generation));
        store->Save();
        const char done = 1;
        // The byte goes out only after Save() has returned, so the parent's count never runs ahead
        // of the saves.
        if (::write(report, &done, 1) != 1) ::_exit(3);
    }
}

TEST(KelmoKillTrialTest, AWriterKilledAtAnyInstantLeavesTheOldStoreOrTheNew) {
    const fs::path root = fs::temp_directory_path() / ("kelmo-kill-" + std::to_string(::getpid()));
    Engine::RuntimeOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    options.dataPath = (root / "data").string();
    // The fixed seed repeats the same kill counts in every run; the exact instant within a save
    // still depends on scheduling.
    std::mt19937 random(20261229);
    const int trials = TrialCount();
    int neither = 0;
    int sawNew = 0;
    const Engine::LogLevel level = Engine::Log::Level();
    for (int trial = 0; trial < trials; ++trial) {
        // Even trials use the file store: 5 trials give three on files and two on preferences.
        const bool fileKind = trial % 2 == 0;
        fs::remove_all(root);
        fs::create_directories(options.dataPath);
        // The parent has to close its own write end, or the drain loop after waitpid would block
        // instead of seeing end of file.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Writer(options, fileKind, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Kill it while it writes a save after a random number of finished ones.
        const int finishedBeforeKill = std::uniform_int_distribution<int>(1, 6)(random);
        int finished = 0;
        char done = 0;
        while (finished < finishedBeforeKill && ::read(pipeFds[0], &done, 1) == 1) ++finished;
        ::kill(child, SIGKILL);
        // Once the child has been reaped no more bytes can arrive, so the count after the drain is
        // final.
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(pipeFds[0], &done, 1) == 1) ++finished;  // saves that ended before the signal landed
        ::close(pipeFds[0]);

        Engine::Log::SetLevel(Engine::LogLevel::None);
        {
            Engine::Runtime runtime(options);
            std::shared_ptr<Kelmo> store = Open(fileKind);
            const int64_t generation = store->Get<int64_t>("generation", int64_t{-1});
            const bool whole = !store->HoldsUnreadableData() && store->Get<std::string>("payload", "") == Payload(generation);
            // With 3 reported saves the store may hold 3, or 4 if the kill fell between the fourth
            // save landing and its byte.
            const bool oldOrNew = generation == finished || generation == finished + 1;
            if (!whole || !oldOrNew) {
                ++neither;
                ADD_FAILURE() << "trial " << trial << (fileKind ? " (file)" : " (preferences)") << ": " << finished
                              << " saves finished, the store holds generation " << generation
                              << (whole ? "" : " and is not whole");
            }
            if (generation == finished + 1) ++sawNew;
        }
        Engine::Log::SetLevel(level);
    }
    fs::remove_all(root);
    RecordProperty("trials", trials);
    RecordProperty("neither", neither);
    std::printf("kill trials: %d, stores neither old nor new: %d, killed after the new one landed: %d\n", trials,
                neither, sawNew);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
