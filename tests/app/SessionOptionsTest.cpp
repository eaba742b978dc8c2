/*
 * Pins down how ParseCommandLine turns arguments into session options: the defaults, the two ways
 * to write a flag, and the exact text of each refusal. The tests go through Parse, which supplies
 * a fixed default assets folder, and need no running game. A good command line is checked through
 * Ok() before its optional values are read, and a bad one through its error text.
 */
#include "app/SessionOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using App::ParseCommandLine;

// The arguments are views, so the text behind them must outlive the call. The tests pass string
// literals, which do.
App::ParsedCommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args, "/default/assets"); }

TEST(SessionOptions, DefaultsWithoutFlags) {
    const App::ParsedCommandLine parsed = Parse({});
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.options.assetsPath, "/default/assets");
    EXPECT_TRUE(parsed.options.dataDir.empty());
    // Frames and seconds are optionals that stay empty without their flags, so a session can tell
    // "no limit given" from a limit of 0, which is a valid value.
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_FALSE(parsed.options.seconds);
    EXPECT_FALSE(parsed.options.realtime);
    EXPECT_FALSE(parsed.options.offline);
    EXPECT_EQ(parsed.options.logLevel, Engine::LogLevel::Info);
    // The bot is on unless it is turned off, so its flag is the negative one.
    EXPECT_TRUE(parsed.options.bot);
    EXPECT_FALSE(Parse({"--no-bot"}).options.bot);
    EXPECT_EQ(Parse({"--journal", "/tmp/j.jsonl"}).options.journalPath, "/tmp/j.jsonl");
}

// Mixes "--name value" and "--name=value" in one command line, so a flag that takes the wrong
// number of arguments would upset the flags after it.
TEST(SessionOptions, ReadsEveryFlagInBothForms) {
    const App::ParsedCommandLine parsed =
        Parse({"--assets", "/a", "--data-dir=/d", "--frames=600", "--realtime", "--offline", "--seed", "42",
               "--log-level=warning"});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.options.assetsPath, "/a");
    EXPECT_EQ(parsed.options.dataDir, "/d");
    // Reading an empty optional is undefined, which is why the ASSERT on Ok() stands before the
    // first dereference.
    EXPECT_EQ(*parsed.options.frames, 600);
    EXPECT_TRUE(parsed.options.realtime);
    EXPECT_TRUE(parsed.options.offline);
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.logLevel, Engine::LogLevel::Warning);

    // Asking for help does not stop the parsing or count as an error: the options given before it
    // are still filled in.
    const App::ParsedCommandLine timed = Parse({"--seconds", "2.5", "--log-level", "none", "--help"});
    ASSERT_TRUE(timed.Ok()) << timed.error;
    EXPECT_DOUBLE_EQ(*timed.options.seconds, 2.5);
    EXPECT_EQ(timed.options.logLevel, Engine::LogLevel::None);
    EXPECT_TRUE(timed.options.help);

    const App::ParsedCommandLine play = Parse({"--levels", "30", "--skill=0.25", "--start-date", "2026-03-01T08:30:15Z"});
    ASSERT_TRUE(play.Ok()) << play.error;
    EXPECT_EQ(*play.options.levels, 30);
    EXPECT_DOUBLE_EQ(play.options.skill, 0.25);
    // The time is read as UTC: 2026-03-01 starts at second 1772323200, and 8 h 30 min 15 s add
    // 30615, which makes 1772353815. A reading in local time would be off by the machine's offset.
    EXPECT_EQ(play.options.startDate->time_since_epoch(), std::chrono::seconds(1772353815));
    EXPECT_DOUBLE_EQ(Parse({}).options.skill, 0.8);

    // A repeated page flag adds to the list in the order given, rather than replacing the page
    // before it.
    const App::ParsedCommandLine pages = Parse({"--debug-page", "Quellin", "--debug-page=Dravik"});
    ASSERT_TRUE(pages.Ok()) << pages.error;
    EXPECT_EQ(pages.options.debugPages, (std::vector<std::string>{"Quellin", "Dravik"}));
}

TEST(SessionOptions, RefusesBadCommandLines) {
    // One refused command line and the full error expected for it, with the offending value quoted
    // as the user typed it.
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The values lie just past a rule. Frames may be 0 but levels start at 1, so "0" is refused
    // for levels alone. "inf" and "nan" are refused although number parsers commonly accept them,
    // and "exception" is refused although the engine has a log level of that name. 2026-02-30 is
    // well formed but no real day, while 3333-03-22 is a real day and still out of the accepted
    // range.
    const std::vector<Case> cases = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"frames"}, "unexpected argument \"frames\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames (0 or more), got \"ten\""},
        {{"--frames=-1"}, "--frames needs a whole number of frames (0 or more), got \"-1\""},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds (0 or more), got \"inf\""},
        {{"--frames", "1", "--seconds", "1"}, "use either --frames or --seconds, not both"},
        {{"--seed", "-3"}, "--seed needs a whole number, got \"-3\""},
        {{"--log-level", "debug"}, "--log-level needs info, warning, error or none, got \"debug\""},
        {{"--log-level", "exception"}, "--log-level needs info, warning, error or none, got \"exception\""},
        {{"--offline=yes"}, "--offline takes no value"},
        {{"--assets="}, "--assets needs a folder"},
        {{"--debug-page="}, "--debug-page needs a page name"},
        {{"--journal", ""}, "--journal needs a file"},
        {{"--levels", "0"}, "--levels needs a whole number of levels (1 or more), got \"0\""},
        {{"--levels=2.5"}, "--levels needs a whole number of levels (1 or more), got \"2.5\""},
        {{"--skill", "1.5"}, "--skill needs a number from 0 to 1, got \"1.5\""},
        {{"--skill=nan"}, "--skill needs a number from 0 to 1, got \"nan\""},
        {{"--start-date", "2026-02-30"},
         "--start-date needs an ISO 8601 date in UTC (2026-03-01 or 2026-03-01T08:00:00Z), got \"2026-02-30\""},
        {{"--start-date", "2026-03-01T25:00Z"},
         "--start-date needs an ISO 8601 date in UTC (2026-03-01 or 2026-03-01T08:00:00Z), got \"2026-03-01T25:00Z\""},
        {{"--start-date", "3333-03-22"},
         "--start-date needs an ISO 8601 date in UTC (2026-03-01 or 2026-03-01T08:00:00Z), got \"3333-03-22\""},
    };
    for (const Case& c : cases) {
        const App::ParsedCommandLine parsed = Parse(c.args);
        // The whole text is compared, so changing the wording of a message means changing it here
        // too.
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
