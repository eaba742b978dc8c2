/*
 * Tests the file-backed store where a save can go wrong: a write that fails, a writer killed at a
 * chosen step, and an id that cannot name a file. The first two put OldMap() on disk, place
 * NewMap() in another store and interrupt its Save() through AtomicFile's fault hook. Opening the
 * id again then shows what survived on disk, while errors_ collects what the error callback
 * received.
 */
#include "framework/kelmo/KelmoPersistentPath.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "framework/kelmo/AtomicFile.h"
#include "framework/kelmo/KelmoFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Step = AtomicFile::Step;

constexpr const char* kId = "playerData";
constexpr const char* kWriteError = "KelmoPersistentPath.Save() operation raised an error. ";

KelmoValueMap OldMap() {
    KelmoValueMap values;
    values["level"] = 4;
    values["name"] = std::string("old");
    return values;
}

// Large enough to take several write chunks.
KelmoValueMap NewMap() {
    KelmoValueMap values;
    values["level"] = 5;
    values["name"] = std::string(5 * AtomicFile::kChunkBytes, 'n');
    return values;
}

class KelmoPersistentPathTest : public KelmoFixture {
protected:
    std::shared_ptr<Kelmo> OpenStore() {
        // The callback keeps the fixture's address, so a store must not report errors after its
        // test has ended.
        return Kelmo::PersistentPath(kId, [this](KelmoError error) { errors_.push_back(error); }, false);
    }
    void SaveOldStore() {
        auto store = OpenStore();
        // Assigning the map directly bypasses Set(); it reaches the disk only with the Save()
        // below.
        store->storedValues = OldMap();
        store->Save();
    }
    std::vector<KelmoError> errors_;
};

TEST_F(KelmoPersistentPathTest, OpeningLogsTheFilePath) {
    OpenStore();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, FilePath(kId)));
}

TEST_F(KelmoPersistentPathTest, FailedWriteIsLoggedLeavesTheOldStoreAndSkipsTheCallback) {
    SaveOldStore();
    const std::vector<uint8_t> oldBytes = ReadBytes(FilePath(kId));
    auto store = OpenStore();
    store->storedValues = NewMap();
    {
        // The first chunk passes and the write step is refused once a full chunk is written, so
        // the failure comes with a partly written temporary file.
        AtomicFile::ScopedFaultHook hook([](Step step, size_t written) {
            return !(step == Step::Write && written >= AtomicFile::kChunkBytes);
        });
        store->Save();
    }
    EXPECT_TRUE(Log().ContainsFragment(std::string(kWriteError) + "write of " + FilePath(kId) + ".tmp failed: "));
    // A failed write goes to the log and not to the callback, and the map in memory keeps its
    // unsaved values.
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(store->storedValues, NewMap());
    EXPECT_EQ(ReadBytes(FilePath(kId)), oldBytes);
    EXPECT_EQ(OpenStore()->storedValues, OldMap());
}

// A writer process killed at any point of a save: the store reads back whole, old before the rename and
// new after it, and the next save works.
TEST_F(KelmoPersistentPathTest, WriterKilledMidSaveLeavesTheOldOrTheNewStore) {
    struct Case {
        Step step;
        size_t afterBytes;
        bool expectNew;
    };
    const Case cases[] = {
        {Step::Create, 0, false},
        {Step::Write, 2 * AtomicFile::kChunkBytes, false},
        {Step::SyncFile, 0, false},
        {Step::Rename, 0, false},
        {Step::SyncFolder, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AtomicFile::StepName(c.step)) + " after " + std::to_string(c.afterBytes));
        // Each round ends with NewMap() on disk, so the old store has to be written again first.
        SaveOldStore();
        auto store = OpenStore();
        store->storedValues = NewMap();

        int reached[2];
        // The child blocks reading this pipe. The parent keeps the write end open until the child
        // is reaped; closing it sooner would let the read return and the child exit by itself.
        int hold[2];
        ASSERT_EQ(::pipe(reached), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The hook is installed after the fork and exists only in the child, so the parent's later
        // Save() runs undisturbed.
        if (child == 0) {
            ::close(reached[0]);
            ::close(hold[1]);
            // Tells the parent it got here, then waits for a byte that never comes: the parent kills it.
            AtomicFile::ScopedFaultHook hook([&](Step step, size_t written) {
                if (step == c.step && written >= c.afterBytes) {
                    char byte = 1;
                    if (::write(reached[1], &byte, 1) != 1) ::_exit(2);
                    [[maybe_unused]] ssize_t never = ::read(hold[0], &byte, 1);
                    ::_exit(3);
                }
                return true;
            });
            store->Save();
            ::_exit(0);
        }
        ::close(reached[1]);
        ::close(hold[0]);
        char byte = 0;
        // Blocks until the child reports. If the child exits without reaching the step, the pipe
        // closes and read gives 0, so the test fails instead of hanging; this needs the parent's
        // copy of the write end closed.
        ASSERT_EQ(::read(reached[0], &byte, 1), 1) << "the writer never reached the kill point";
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Death by SIGKILL proves the child was still held at the step and had not exited on its
        // own.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ::close(reached[0]);
        ::close(hold[1]);

        if (c.step == Step::Write) {
            // Killed mid-way: a partial temporary file, the store file untouched.
            std::error_code noFile;
            // With an error code file_size does not throw; a missing file gives the largest
            // uintmax_t, which fails the comparison.
            EXPECT_EQ(std::filesystem::file_size(FilePath(kId) + ".tmp", noFile), c.afterBytes);
        }
        EXPECT_EQ(OpenStore()->storedValues, c.expectNew ? NewMap() : OldMap());
        EXPECT_TRUE(errors_.empty());

        // Only the child's copy of the store was interrupted. The parent's still holds NewMap()
        // and has to save over any temporary file left behind.
        store->Save();
        EXPECT_EQ(OpenStore()->storedValues, NewMap());
        EXPECT_FALSE(std::filesystem::exists(FilePath(kId) + ".tmp"));
    }
}

TEST_F(KelmoPersistentPathTest, IdThatCouldLeaveTheFolderNeverBecomesAFile) {
    for (const char* id : {"", ".", "..", "../escape", "a/b"}) {
        SCOPED_TRACE(id);
        errors_.clear();
        Log().Clear();
        auto store = Kelmo::PersistentPath(id, [this](KelmoError error) { errors_.push_back(error); }, true);
        EXPECT_EQ(errors_, std::vector<KelmoError>{KelmoError::CorruptedFile});
        store->Set("k", 1);  // autosave
        EXPECT_TRUE(Log().ContainsFragment(std::string(kWriteError) + "the store id \"" + id +
                                           "\" cannot name a file in the data folder"));
    }
    // Joined to the data folder, "../escape" would land one level up, outside what the next check
    // looks at.
    EXPECT_FALSE(std::filesystem::exists(DataDir().parent_path() / "escape.kelmo"));
    EXPECT_TRUE(std::filesystem::is_empty(DataDir()));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
