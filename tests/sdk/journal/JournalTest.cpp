/*
 * Checks the journal that records calls to services as ordered JSON entries. An entry goes from
 * Record into memory and, when they are set, to a file and a listener; the tests compare these
 * outlets with each other. The fixture supplies a runtime, which gives entries their frame and
 * time, and a temporary folder for the files. The last test needs neither, as it only converts
 * parameter values to JSON.
 */
#include "sdk/journal/Journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using Json = nlohmann::ordered_json;
using Sdk::Journal;

class JournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        folder_ =
            std::filesystem::temp_directory_path() / ("quiver-journal-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Opens the file anew on each call, so it sees only what the journal has already handed to the
    // system, not what still sits in a stream buffer.
    static std::vector<std::string> FileLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // googletest builds a new fixture object for every test, so frames count from 0 in each.
    // TearDown runs before this member is destroyed.
    Engine::Runtime runtime_;
    std::filesystem::path folder_;
};

TEST_F(JournalTest, EntriesKeepArrivalOrderFrameAndFieldOrder) {
    Journal& journal = Journal::Instance();
    // Recorded before any step, hence frame 0 and time 0.0 below. The null field must stay in the
    // line as null instead of being dropped.
    journal.Record("EngineAnalytics", "LevelStart", Json{{"levelIndex", 3}, {"parameters", nullptr}});
    runtime_.StepFrames(2);
    journal.Record("OnlineServices", "Initialize");
    journal.Record("EngineAnalytics", "CustomEvent", Json{{"eventName", "b"}, {"alpha", 1}});

    ASSERT_EQ(journal.Count(), 3u);
    EXPECT_EQ(journal.Lines()[0], R"({"frame":0,"time":0.0,"source":"EngineAnalytics","call":"LevelStart",)"
                                  R"("fields":{"levelIndex":3,"parameters":null}})");
    const std::vector<Sdk::JournalEntry> analytics = journal.EntriesFrom("EngineAnalytics");
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[1].frame, 2);
    // The time follows from the frames stepped, not from the wall clock, so the exact value can be
    // expected.
    EXPECT_DOUBLE_EQ(analytics[1].realTimeSec, 2 * runtime_.FrameSec());
    // Field order is the caller's, not alphabetical.
    EXPECT_EQ(analytics[1].fields.dump(), R"({"eventName":"b","alpha":1})");
    EXPECT_EQ(journal.Entries()[1].fields, Json::object());  // no fields: an empty object
}

TEST_F(JournalTest, FileSinkWritesEarlierEntriesThenAppendsEachLine) {
    Journal& journal = Journal::Instance();
    journal.Record("A", "first");
    // Old content put there on purpose: OpenFile has to empty the file before it writes the entry
    // recorded earlier.
    const std::filesystem::path file = folder_ / "journal.jsonl";
    { std::ofstream(file) << "stale\n"; }

    ASSERT_TRUE(journal.OpenFile(file.string()));
    EXPECT_EQ(FileLines(file),
              std::vector<std::string>{journal.Lines()[0]});  // emptied, earlier entry written
    journal.Record("B", "second", Json{{"text", "x"}});
    EXPECT_EQ(FileLines(file), journal.Lines());  // flushed at once

    journal.CloseFile();
    journal.Record("C", "third");
    // The third entry came after CloseFile, so it is in memory (3 entries) but not in the file (2
    // lines).
    EXPECT_EQ(FileLines(file).size(), 2u);
    EXPECT_EQ(journal.Count(), 3u);
    // Each line has to be a complete JSON text by itself, so that the file can be read line by
    // line.
    for (const std::string& line : FileLines(file))
        EXPECT_TRUE(Json::accept(line)) << line;
}

// A bounded journal keeps only the latest entries in memory, while the file and the listener get every one.
TEST_F(JournalTest, MemoryLimitKeepsTheLatestEntriesWhileFileAndListenerGetAll) {
    Journal& journal = Journal::Instance();
    const std::filesystem::path file = folder_ / "bounded.jsonl";
    ASSERT_TRUE(journal.OpenFile(file.string()));
    std::vector<std::string> heard;
    journal.SetListener([&heard](const Sdk::JournalEntry& entry) { heard.push_back(entry.call); });
    // Of the four calls below, "a" and "b" leave memory and "c" and "d" stay.
    journal.SetMemoryLimit(2);
    for (const char* call : {"a", "b", "c", "d"})
        journal.Record("S", call);

    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(FileLines(file).size(), 4u);
    // RecordedCount includes the entries dropped from memory, while Count covers only those still
    // held.
    EXPECT_EQ(journal.RecordedCount(), 4u);
    ASSERT_EQ(journal.Count(), 2u);
    EXPECT_EQ(journal.Entries()[0].call, "c");
    EXPECT_EQ(journal.EntriesFrom("S").back().call, "d");

    journal.SetMemoryLimit(0);  // nothing kept from here on; the file goes on
    journal.Record("S", "e");
    EXPECT_EQ(journal.Count(), 0u);
    EXPECT_EQ(FileLines(file).size(), 5u);
    // An empty function removes the listener: it heard "a" to "e", so the count stays 5 after "f".
    journal.SetListener({});
    journal.Record("S", "f");
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(JournalTest, UnwritableFileIsReportedAndMemoryKeepsRecording) {
    // The capture has to exist before OpenFile, or the error would be logged unseen.
    Engine::LogCapture log;
    Journal& journal = Journal::Instance();
    // The parent folder is never created, so the file cannot be opened for writing.
    const std::string path = (folder_ / "missing-folder" / "journal.jsonl").string();
    std::string error;

    EXPECT_FALSE(journal.OpenFile(path, &error));
    EXPECT_EQ(error, "Journal: cannot write the file " + path);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, error));
    EXPECT_FALSE(journal.IsFileOpen());
    journal.Record("A", "call");
    EXPECT_EQ(journal.Count(), 1u);
}

TEST_F(JournalTest, InvalidUtf8InTextsIsReplacedNotThrown) {
    Journal& journal = Journal::Instance();
    // The byte 0xff cannot occur in valid UTF-8, and by default the JSON library throws when it
    // dumps such a string.
    journal.Record("A", "call", Json{{"text", std::string("bad \xff byte")}});
    EXPECT_EQ(journal.Lines()[0].find("\xff"), std::string::npos);
}

TEST(JournalValueTest, ParameterValuesBecomeJson) {
    struct Case {
        std::any value;
        Json expected;
    };
    // The limits of the unsigned types would turn negative if they passed through a signed type of
    // the same width. A plain cast of 0.1f to double gives about 0.10000000149, which does not
    // equal 0.1. An empty value becomes null, and a type the journal does not know becomes a fixed
    // text instead of an error.
    const Case cases[] = {
        {std::any(true), Json(true)},
        {std::any(int32_t{-5}), Json(-5)},
        {std::any(std::numeric_limits<uint32_t>::max()), Json(4294967295u)},
        {std::any(int64_t{1} << 40), Json(int64_t{1} << 40)},
        {std::any(std::numeric_limits<uint64_t>::max()), Json(std::numeric_limits<uint64_t>::max())},
        {std::any(0.1f), Json(0.1)},  // widened through its shortest text
        {std::any(2.5), Json(2.5)},
        {std::any(std::string("text")), Json("text")},
        {std::any(), Json(nullptr)},
        {std::any(std::vector<int>{1}), Json("(unsupported value)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Journal::ValueToJson(c.value), c.expected) << c.expected.dump();
}

}  // namespace
