#include "framework/logging/Logger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/logging/Extensions.h"
#include "framework/logging/Logging.h"

namespace CorvaneGames::Utilities {
namespace {

constexpr const char* kAppId = "com.corvanegames.quiver";

class LoggerTest : public ::testing::Test {
protected:
    Engine::Runtime runtime_;
    Engine::LogCapture capture_;

    // Writes one line of every level and returns which levels came through, as "DIWE" letters.
    std::string WrittenLevels(Logger& logger) {
        capture_.Clear();
        logger.Debug("d");
        logger.Info("i");
        logger.Warning("w");
        logger.Error("e");
        std::string out;
        // Each message is its level's letter, right before the line break.
        for (const auto& text : capture_.Texts()) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[text.find('\n') - 1])));
        }
        return out;
    }
};

struct FlagCase {
    LogFlags loggerFlags;
    LogFlags globalFlags;
    const char* written;
};

TEST_F(LoggerTest, WritesOnlyLevelsInBothMasks) {
    const FlagCase cases[] = {
        {LogFlags::Error, LogFlags::All, "E"},
        {LogFlags::All, LogFlags::Warning, "W"},
        {LogFlags::All, LogFlags::All, "DIWE"},
        {LogFlags::None, LogFlags::All, ""},
        {LogFlags::Debug | LogFlags::Info, LogFlags::Info | LogFlags::Error, "I"},
    };
    for (const FlagCase& c : cases) {
        Logging::SetGlobalFlags(c.globalFlags);
        Logger logger("", c.loggerFlags);
        EXPECT_EQ(WrittenLevels(logger), c.written)
            << "logger " << ToString(c.loggerFlags) << ", global " << ToString(c.globalFlags);
    }
}

TEST_F(LoggerTest, PlainLinesCarryPrefixMessageAndIdOnTheirChannels) {
    Logger logger("Dravik", LogFlags::All);
    logger.Debug("debug");
    logger.Info("info");
    logger.Warning("warn");
    logger.Error("error");
    const auto lines = capture_.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::string id = std::string("\n[") + kAppId + "]";
    EXPECT_EQ(lines[0].text, "[DRAVIK] debug" + id);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, "[DRAVIK] info" + id);
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[2].text, "[DRAVIK] warn" + id);
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[3].text, "[DRAVIK] error" + id);
    EXPECT_EQ(lines[3].level, Engine::LogLevel::Error);
}

TEST_F(LoggerTest, FormattedLinesEndWithIdAndBlankWithoutLineBreak) {
    Logger logger("Quellin", LogFlags::All);
    logger.Info("{0}Initialization complete with result: {1}", "Late", "Initialized");
    logger.Error("code {0}", 7);
    logger.Debug("{1}-{0}", "a", "b");
    EXPECT_EQ(capture_.Texts(), (std::vector<std::string>{
                                    std::string("[QUELLIN] LateInitialization complete with result: Initialized[") +
                                        kAppId + "] ",
                                    std::string("[QUELLIN] code 7[") + kAppId + "] ",
                                    std::string("[QUELLIN] b-a[") + kAppId + "] ",
                                }));
}

TEST_F(LoggerTest, BlankPrefixStartsWithTheMessage) {
    for (const char* prefix : {"", "   "}) {
        capture_.Clear();
        Logger logger(prefix, LogFlags::All);
        logger.Info("hello");
        EXPECT_EQ(capture_.Texts(), (std::vector<std::string>{std::string("hello\n[") + kAppId + "]"}));
    }
}

TEST_F(LoggerTest, PlainConstructorStartsWithNoFlags) {
    Logger logger;
    EXPECT_EQ(logger.Flags, LogFlags::None);
    EXPECT_EQ(WrittenLevels(logger), "");
}

TEST_F(LoggerTest, FlagsGetterIsAskedBeforeEveryLineAndReplacesFlags) {
    Logger logger("Getter", LogFlags::All);
    LogFlags answer = LogFlags::None;
    int asked = 0;
    logger.FlagsGetter = [&] {
        ++asked;
        return answer;
    };
    EXPECT_EQ(WrittenLevels(logger), "");
    EXPECT_EQ(logger.Flags, LogFlags::None);
    EXPECT_EQ(asked, 4);
    answer = LogFlags::Warning;
    EXPECT_EQ(WrittenLevels(logger), "W");
    EXPECT_EQ(logger.Flags, LogFlags::Warning);
}

TEST_F(LoggerTest, RegistryKeepsOneLoggerPerExactPrefix) {
    Logger& first = Logging::GetLogger("MixedCase");
    Logger& again = Logging::GetLogger("MixedCase", [] { return LogFlags::None; });
    EXPECT_EQ(&first, &again);
    EXPECT_FALSE(again.FlagsGetter);  // the second getter was ignored
    EXPECT_EQ(first.Flags, LogFlags::All);
    EXPECT_NE(&first, &Logging::GetLogger("mixedcase"));

    first.Info("x");
    EXPECT_EQ(capture_.Texts().back(), std::string("[MIXEDCASE] x\n[") + kAppId + "]");
}

TEST_F(LoggerTest, RegistryLoggerKeepsTheGetterItWasMadeWith) {
    Logger& logger = Logging::GetLogger("WithGetter", [] { return LogFlags::Error; });
    EXPECT_EQ(WrittenLevels(logger), "E");
}

struct SomeSource {};

TEST_F(LoggerTest, ExtensionsUseTheSourceTypeName) {
    SomeSource source;
    Extensions::Warning(source, "careful");
    EXPECT_EQ(capture_.Texts(), (std::vector<std::string>{std::string("[SOMESOURCE] careful\n[") + kAppId + "]"}));
    EXPECT_EQ(&Extensions::GetLogger(source), &Logging::GetLogger("SomeSource"));
}

TEST(LoggingSessionTest, NewRuntimeStartsWithAllAndAnEmptyRegistry) {
    {
        Engine::Runtime first;
        Logging::SetGlobalFlags(LogFlags::Error);
        Logging::GetLogger("Session");
    }
    Engine::Runtime second;
    EXPECT_EQ(Logging::GlobalFlags(), LogFlags::All);
    EXPECT_FALSE(Logging::HasLogger("Session"));
}

TEST(LogFlagsTest, NamesAndParsing) {
    EXPECT_EQ(ToString(LogFlags::None), "None");
    EXPECT_EQ(ToString(LogFlags::All), "All");
    EXPECT_EQ(ToString(LogFlags::Warning), "Warning");
    EXPECT_EQ(ToString(LogFlags::Debug | LogFlags::Error), "Debug, Error");
    LogFlags parsed = LogFlags::None;
    EXPECT_TRUE(TryParse("Info, Error", parsed));
    EXPECT_EQ(parsed, LogFlags::Info | LogFlags::Error);
    EXPECT_TRUE(TryParse("15", parsed));
    EXPECT_EQ(parsed, LogFlags::All);
    EXPECT_FALSE(TryParse("Loud", parsed));
    EXPECT_EQ(parsed, LogFlags::All);
}

}  // namespace
}  // namespace CorvaneGames::Utilities
