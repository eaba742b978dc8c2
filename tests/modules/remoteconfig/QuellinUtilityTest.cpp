#include "modules/remoteconfig/QuellinUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/remoteconfig/QuellinTestFixture.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

TEST(QuellinUtilityTest, BlankKeysTakeTheAssetAndFieldName) {
    auto config = Engine::Asset::Create<TestRemoteConfig>("RemoteItemsConfig");
    const RemoteSettingInfo& count = *RemoteSettingTable::Of<TestRemoteConfig>().FindField("count");
    struct Case {
        std::string key;
        std::string cacheId;
    };
    const std::vector<Case> cases = {
        {"count", "count"},
        {" count ", " count "},  // not blank: used as it is
        {"", "RemoteItemsConfig_count"},
        {"  ", "RemoteItemsConfig_count"},
        {"\t\n", "RemoteItemsConfig_count"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuellinUtility::GetCacheId(c.key, *config, count), c.cacheId) << '"' << c.key << '"';
    }
}

TEST(QuellinUtilityTest, KeptValuesByFieldKindAndParser) {
    TestRemoteConfig config;
    config.level = Utilities::LogFlags::Warning;
    config.thresholds.clear();
    const RemoteSettingTable& table = RemoteSettingTable::Of<TestRemoteConfig>();
    auto kept = [&](const char* field, Parser parser) {
        return QuellinUtility::ExtractValue(&config, *table.FindField(field), parser);
    };
    EXPECT_EQ(kept("level", Parser::None), RemoteValue(int32_t{4}));
    EXPECT_EQ(kept("level", Parser::JSON), RemoteValue(int32_t{4}));  // enumerations first
    EXPECT_EQ(kept("thresholds", Parser::JSON), RemoteValue("[]"));
    EXPECT_EQ(kept("count", Parser::JSON), RemoteValue("1"));
    EXPECT_EQ(kept("count", Parser::None), RemoteValue(int32_t{1}));
    EXPECT_EQ(kept("hour", Parser::None), RemoteValue(7.0f));
    EXPECT_EQ(kept("token", Parser::JSON), RemoteValue("\"\""));
}

TEST(QuellinUtilityTest, TextsOfValues) {
    EXPECT_EQ(QuellinUtility::ToText(RemoteValue(false)), "False");
    EXPECT_EQ(QuellinUtility::ToText(RemoteValue(0.1f)), "0.1");
    EXPECT_EQ(QuellinUtility::ToText(RemoteValue(int64_t{1} << 40)), "1099511627776");
    EXPECT_EQ(QuellinUtility::ToText(RemoteValue()), "");
    EXPECT_EQ(QuellinUtility::ToText(RemoteValue(nlohmann::json{{"a", 1}})), R"({"a":1})");
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
