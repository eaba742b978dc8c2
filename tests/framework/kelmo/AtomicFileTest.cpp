/*
 * Drives AtomicFile::Write against a real folder and checks what is on disk afterwards: the
 * target's bytes, read back with Read(), and whether the temporary file is still there. The
 * failure table also installs a ScopedFaultHook to make one chosen step fail. SetUp gives each
 * test an empty folder, so no test sees files that another one left.
 */
#include "framework/kelmo/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark {
namespace {

using Step = AtomicFile::Step;
using Bytes = std::vector<uint8_t>;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; remove_all then clears
        // anything an earlier process with the same id left.
        folder_ = std::filesystem::temp_directory_path() / ("quiver-atomic-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "store.kelmo").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Bytes Read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    std::string path_;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeContent) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path_, Bytes(10000, 1), error)) << error;
    // The second content is shorter than the first (3 bytes after 10000), so a write that kept the
    // old tail would show in Read().
    ASSERT_TRUE(AtomicFile::Write(path_, Bytes(3, 2), error)) << error;
    EXPECT_EQ(Read(), Bytes(3, 2));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path_)));
}

TEST_F(AtomicFileTest, TemporaryFileLeftByACrashIsOverwritten) {
    // The unnamed stream is destroyed at the end of this statement, so the stale text is flushed
    // and closed before Write() runs.
    std::ofstream(AtomicFile::TemporaryPath(path_)) << "half of an older write";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path_, Bytes(5, 7), error)) << error;
    EXPECT_EQ(Read(), Bytes(5, 7));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path_)));
}

// A failure at any step before the rename leaves the old content and no temporary file; after the rename
// the new content is in place and only its durability is reported as failed.
TEST_F(AtomicFileTest, FailureAtEveryStepLeavesOldOrNewContentNeverAMix) {
    const Bytes oldContent(9000, 0xAA);
    // Three full chunks and a 5-byte tail, so a fault after two chunks still has data left to
    // write.
    const Bytes newContent(3 * AtomicFile::kChunkBytes + 5, 0xBB);
    struct Case {
        Step step;
        size_t afterBytes;
        bool newInPlace;
        const char* message;
    };
    const Case cases[] = {
        {Step::Create, 0, false, "create of "},
        {Step::Write, 0, false, "write of "},
        {Step::Write, 2 * AtomicFile::kChunkBytes, false, "write of "},
        {Step::SyncFile, 0, false, "sync of "},
        {Step::Close, 0, false, "close of "},
        {Step::Rename, 0, false, "rename of "},
        {Step::SyncFolder, 0, true, "folder sync of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AtomicFile::StepName(c.step)) + " after " + std::to_string(c.afterBytes));
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(path_, oldContent, error));
        {
            AtomicFile::ScopedFaultHook hook([&c](Step step, size_t written) {
                // Returning false fails the step. For {Write, 2 * kChunkBytes} the write step
                // passes while fewer than two chunks are written and is refused from there on.
                return !(step == c.step && written >= c.afterBytes);
            });
            EXPECT_FALSE(AtomicFile::Write(path_, newContent, error));
        }
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        EXPECT_EQ(Read(), c.newInPlace ? newContent : oldContent);
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path_)));
    }
}

TEST_F(AtomicFileTest, MissingFolderFailsCleanly) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Write((folder_ / "absent" / "x.kelmo").string(), Bytes(1, 1), error));
    EXPECT_EQ(error.rfind("create of ", 0), 0u) << error;
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
