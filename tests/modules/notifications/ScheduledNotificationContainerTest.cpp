#include "modules/notifications/ScheduledNotificationContainer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/kelmo/AtomicFile.h"
#include "modules/notifications/NotificationsTestFixture.h"

namespace CorvaneGames::NulvarModule::Testing {
namespace {

using namespace std::chrono_literals;
using Container = ScheduledNotificationContainer;

class ScheduledNotificationContainerTest : public NotificationsTestFixture {
protected:
    void SetUp() override {
        NotificationsTestFixture::SetUp();
        Start();
    }
    static ScheduledNotification Record(int32_t id, bool repeating,
                                        std::optional<Engine::DateTime> final = {},
                                        DateTimeKind kind = DateTimeKind::Local) {
        ScheduledNotification record;
        record.Id = id;
        record.Repeating = repeating;
        record.HasFinalDeliveryDate = final.has_value();
        if (final) {
            record.FinalDeliveryDate = std::chrono::time_point_cast<DateTicks>(*final);
            record.FinalDeliveryDateKind = kind;
        }
        return record;
    }
};

TEST_F(ScheduledNotificationContainerTest, RecordsUseTheBinaryLayoutWithLocalDatesKeptAsUtc) {
    // 2026-01-01 03:00 local at UTC+3 is 2026-01-01 00:00 UTC: 639028224000000000 ticks, local kind bit 63.
    const std::vector<ScheduledNotification> records = {
        Record(-2, true),
        Record(5, false, Utc(2026, 1, 1, 3), DateTimeKind::Local),
    };
    const std::vector<uint8_t> bytes = Container::Encode(records, 3 * 3600);
    const uint64_t stored = 639028224000000000ull | (1ull << 63);
    std::vector<uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 5, 0, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
        expected.push_back(static_cast<uint8_t>(stored >> (8 * i)));
    EXPECT_EQ(bytes, expected);

    std::string error;
    auto decoded = Container::Decode(bytes, 3 * 3600, &error);
    ASSERT_TRUE(decoded.has_value()) << error;
    EXPECT_EQ(*decoded, records);
}

TEST_F(ScheduledNotificationContainerTest, EachKindOfDateSurvivesARoundTripAndAnyNonZeroByteIsTrue) {
    const std::vector<ScheduledNotification> records = {
        Record(1, false, Utc(2030, 5, 6, 7, 8), DateTimeKind::Utc),
        Record(2, true, Utc(2030, 5, 6, 7, 8), DateTimeKind::Unspecified),
    };
    std::vector<uint8_t> bytes = Container::Encode(records, -5 * 3600);
    auto decoded = Container::Decode(bytes, -5 * 3600, nullptr);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, records);

    bytes[4] = 0x7F;  // the first record's repeating byte
    EXPECT_TRUE(Container::Decode(bytes, 0, nullptr)->at(0).Repeating);
}

TEST_F(ScheduledNotificationContainerTest, LoadingDropsRecordsWhoseFinalDateHasPassed) {
    const Engine::DateTime now = LocalNow();
    WriteFile(FilePath(),
              Container::Encode({Record(1, false, now - 1min), Record(2, false, now + 1h), Record(3, true),
                                 Record(4, false, Runtime().Clock().UtcNow() - 1s, DateTimeKind::Utc)},
                                3 * 3600));
    Container::Load();
    ASSERT_NE(Container::ScheduledNotifications(), nullptr);
    std::vector<int32_t> ids;
    for (const auto& record : *Container::ScheduledNotifications())
        ids.push_back(record.Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3}));
}

TEST_F(ScheduledNotificationContainerTest, DatesUpToTheLastSecondOfTheYear9999SurviveLoadAndSave) {
    using namespace std::chrono;
    struct Case {
        int32_t id;
        sys_seconds date;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {1, sys_days{year{2262} / 4 / 12} + 0s, DateTimeKind::Utc},
        {2, sys_days{year{2300} / 1 / 1} + 19h, DateTimeKind::Local},
        {3, sys_days{year{9999} / 12 / 31} + 23h + 59min + 59s, DateTimeKind::Utc},
        {4, sys_days{year{9999} / 12 / 31} + 23h + 59min + 59s, DateTimeKind::Local},
    };
    std::vector<ScheduledNotification> records;
    for (const Case& c : cases) {
        ScheduledNotification record = Record(c.id, false);
        record.HasFinalDeliveryDate = true;
        record.FinalDeliveryDate = c.date;
        record.FinalDeliveryDateKind = c.kind;
        records.push_back(record);
    }
    const std::vector<uint8_t> bytes = Container::Encode(records, 3 * 3600);
    WriteFile(FilePath(), bytes);
    Container::Load();
    ASSERT_NE(Container::ScheduledNotifications(), nullptr);
    EXPECT_EQ(*Container::ScheduledNotifications(), records);
    Container::Save();
    EXPECT_EQ(ReadFile(FilePath()), bytes);
}

TEST_F(ScheduledNotificationContainerTest, AFileOfPastRecordsLoadsEmptyAndTheNextSaveEmptiesIt) {
    WriteFile(
        FilePath(),
        Container::Encode({Record(1, false, LocalNow() - 1h), Record(2, false, LocalNow() - 2h)}, 3 * 3600));
    Container::Load();
    EXPECT_TRUE(Container::ScheduledNotifications()->empty());
    Container::Save();
    EXPECT_TRUE(ReadFile(FilePath()).empty());
}

TEST_F(ScheduledNotificationContainerTest, ASaveOfAShorterListLeavesNoOlderBytes) {
    WriteFile(FilePath(), Container::Encode({Record(1, true), Record(2, true), Record(3, true)}, 0));
    Container::Load();
    Container::RemoveScheduledNotification(2);
    Container::RemoveScheduledNotification(3);
    Container::Save();
    EXPECT_EQ(ReadFile(FilePath()), Container::Encode({Record(1, true)}, 0));
}

TEST_F(ScheduledNotificationContainerTest, NothingIsSavedBeforeTheFirstLoad) {
    Container::Save();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_EQ(Container::ScheduledNotifications(), nullptr);
}

TEST_F(ScheduledNotificationContainerTest, AFileEndingInsideARecordIsSetAsideAndReadAsEmpty) {
    std::vector<uint8_t> bytes = Container::Encode({Record(1, false), Record(2, false, LocalNow() + 1h)}, 0);
    bytes.resize(bytes.size() - 3);
    WriteFile(FilePath(), bytes);
    Container::Load();
    EXPECT_TRUE(Container::ScheduledNotifications()->empty());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_EQ(ReadFile(FilePath() + ".corrupt"), bytes);  // kept for inspection, not lost
    bool logged = false;
    for (const std::string& text : Log().Texts())
        logged = logged || text.find("notifications.dat is unreadable") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ScheduledNotificationContainerTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
    WriteFile(FilePath(), Container::Encode({Record(1, true)}, 0));
    Container::Load();
    Container::AddScheduledNotification(Record(9, false));
    {
        Pellmark::AtomicFile::ScopedFaultHook fault([](Pellmark::AtomicFile::Step step, size_t) {
            return step != Pellmark::AtomicFile::Step::Rename;
        });
        Container::Save();
    }
    EXPECT_EQ(ReadFile(FilePath()), Container::Encode({Record(1, true)}, 0));
    bool logged = false;
    for (const std::string& text : Log().Texts())
        logged = logged || text.find("Couldn't write notifications.dat") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ScheduledNotificationContainerTest, AddReplacesTheRecordWithTheSameIdAndFindReturnsTheFirst) {
    Container::Load();
    Container::AddScheduledNotification(Record(1, false));
    Container::AddScheduledNotification(Record(2, false));
    Container::AddScheduledNotification(Record(1, true));
    ASSERT_EQ(Container::ScheduledNotifications()->size(), 2u);
    EXPECT_EQ(Container::ScheduledNotifications()->back().Id, 1);
    EXPECT_TRUE(Container::Find(1)->Repeating);
    EXPECT_EQ(Container::Find(5), nullptr);
}

TEST(ScheduledNotificationTest, TextFormShowsTheFlagsAndTheDate) {
    ScheduledNotification record;
    record.Id = 4;
    record.Repeating = true;
    record.HasFinalDeliveryDate = true;
    record.FinalDeliveryDate = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} +
                               std::chrono::hours(19) + std::chrono::minutes(5) + std::chrono::seconds(9);
    EXPECT_EQ(
        record.ToString(),
        "Notification:\nId: 4\nRepeating: True\nHasFinalDeliveryDate: True\nFinalDeliveryDate: 03/07/2026 "
        "19:05:09");
}

}  // namespace
}  // namespace CorvaneGames::NulvarModule::Testing
