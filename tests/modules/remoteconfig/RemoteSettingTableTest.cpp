/*
 * Checks how a settings table describes a config type and how its entries read and write the
 * fields. SampleConfig marks its fields through a builder, RemoteSettingTable::Of turns the marks
 * into one shared table, and the small helpers fetch entries from it for the tests. Each read or
 * write is handed the config instance, so the tests can share the table yet create a fresh
 * SampleConfig for every row of cases. Values travel two ways: as a RemoteValue that has to fit
 * the field, or as JSON text parsed into the field's type.
 */
#include "modules/remoteconfig/RemoteSettingTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::QuellinModule {
namespace {

enum class Level : int32_t { Low = 1, High = 7 };

struct SampleBase {
    bool baseFlag = true;
};

// One field of every kept type, declared out of field order to show the table keeps its own order.
struct SampleConfig : SampleBase {
    int32_t count = 5;
    int64_t big = 1;
    float hour = 7.0f;
    double ratio = 0.5;
    std::string token;
    Level level = Level::High;
    std::vector<int32_t> thresholds{100, 500, 1000};
    std::vector<std::string> devices;
    // Has no entry in DescribeRemoteSettings, so a lookup by this name has to give null.
    int32_t unmarked = 3;

    static void DescribeRemoteSettings(RemoteSettingTableBuilder<SampleConfig>& t) {
        // The field is inherited, so &SampleConfig::baseFlag has the type bool SampleBase::*;
        // Setting has to accept a pointer to a base class member.
        t.Setting({"sampleFlag", true}, "BaseFlag", &SampleConfig::baseFlag);
        t.Setting({"sampleCount"}, "Count", &SampleConfig::count);
        t.Setting({"sampleBig"}, "Big", &SampleConfig::big);
        t.Setting({"sampleHour"}, "hour", &SampleConfig::hour);
        t.Setting({"sampleRatio"}, "ratio", &SampleConfig::ratio);
        t.Setting({"sampleToken"}, "token", &SampleConfig::token);
        t.Setting({"sampleLevel"}, "Level", &SampleConfig::level);
        t.Setting({"sampleThresholds", false, Parser::JSON}, "Thresholds", &SampleConfig::thresholds);
        // An empty key and no parser still make an entry: the field is listed, keeps its place and
        // can be found by its field name.
        t.Setting({""}, "Devices", &SampleConfig::devices);
    }
};

// A type in a lower layer names nothing of this module: the table builder is a template parameter.
struct LowerLayerConfig {
    std::vector<std::string> ids;
    template <class Builder>
    static void DescribeRemoteSettings(Builder& t) {
        // The parser is named through Builder, so this type needs no include or forward
        // declaration from the module.
        t.Setting({"lowerIds", false, Builder::Parser::JSON}, "ids", &LowerLayerConfig::ids);
    }
};

// Has no DescribeRemoteSettings at all; Of must still compile for it and give an empty table.
struct NoSettings {
    int32_t value = 0;
};

const RemoteSettingTable& Table() {
    return RemoteSettingTable::Of<SampleConfig>();
}
// Takes the name given in DescribeRemoteSettings, not the C++ member name ("BaseFlag", not
// "baseFlag"). The result is dereferenced unchecked, so the name has to be a marked one.
const RemoteSettingInfo& Setting(const char* field) {
    return *Table().FindField(field);
}

TEST(RemoteSettingTableTest, ListsMarkedFieldsInDeclarationOrderWithAttributesAndKinds) {
    struct Row {
        std::string key;
        std::string field;
        Engine::FieldKind kind;
        bool useAsDefault;
        Parser parser;
        bool plain;
    };
    // The last column is false for both lists, whatever their parser, and true for the scalars,
    // the string and the enumeration.
    const std::vector<Row> expected = {
        {"sampleFlag", "BaseFlag", Engine::FieldKind::Bool, true, Parser::None, true},
        {"sampleCount", "Count", Engine::FieldKind::Int32, false, Parser::None, true},
        {"sampleBig", "Big", Engine::FieldKind::Int64, false, Parser::None, true},
        {"sampleHour", "hour", Engine::FieldKind::Float, false, Parser::None, true},
        {"sampleRatio", "ratio", Engine::FieldKind::Double, false, Parser::None, true},
        {"sampleToken", "token", Engine::FieldKind::String, false, Parser::None, true},
        {"sampleLevel", "Level", Engine::FieldKind::Enum, false, Parser::None, true},
        {"sampleThresholds", "Thresholds", Engine::FieldKind::List, false, Parser::JSON, false},
        {"", "Devices", Engine::FieldKind::List, false, Parser::None, false},
    };
    // Fatal on a mismatch, because the loop below indexes Settings() by the expected row.
    ASSERT_EQ(Table().Count(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const RemoteSettingInfo& setting = Table().Settings()[i];
        SCOPED_TRACE(expected[i].field);
        EXPECT_EQ(setting.Key(), expected[i].key);
        EXPECT_EQ(setting.FieldName(), expected[i].field);
        EXPECT_EQ(setting.Kind(), expected[i].kind);
        EXPECT_EQ(setting.UseAsDefault(), expected[i].useAsDefault);
        EXPECT_EQ(setting.ParserType(), expected[i].parser);
        EXPECT_EQ(setting.IsPlain(), expected[i].plain);
    }
    EXPECT_EQ(&RemoteSettingTable::Of<SampleConfig>(), &Table());  // built once
    // Both lookups return pointers, so this shows that key and field name lead to the same entry
    // and not to equal copies.
    EXPECT_EQ(Table().FindKey("sampleHour"), Table().FindField("hour"));
    EXPECT_EQ(Table().FindField("unmarked"), nullptr);
    EXPECT_TRUE(RemoteSettingTable::Of<NoSettings>().Empty());
}

TEST(RemoteSettingTableTest, ReadsKeptValuesAndTypedFields) {
    SampleConfig config;
    EXPECT_EQ(Setting("BaseFlag").GetValue(&config), RemoteValue(true));
    EXPECT_EQ(Setting("Count").GetValue(&config), RemoteValue(int32_t{5}));
    EXPECT_EQ(Setting("Big").GetValue(&config), RemoteValue(int64_t{1}));
    EXPECT_EQ(Setting("hour").GetValue(&config), RemoteValue(7.0f));
    EXPECT_EQ(Setting("ratio").GetValue(&config), RemoteValue(0.5));
    EXPECT_EQ(Setting("token").GetValue(&config), RemoteValue(std::string()));
    EXPECT_EQ(Setting("Level").GetValue(&config), RemoteValue(int32_t{7}));  // enumerations as their int32
    EXPECT_EQ(Setting("Thresholds").GetJsonText(&config), "[100,500,1000]");
    // This field has no parser set, yet its JSON text can still be read, and an empty list gives
    // "[]" rather than empty text.
    EXPECT_EQ(Setting("Devices").GetJsonText(&config), "[]");

    ASSERT_NE(Setting("Count").Get<int32_t>(&config), nullptr);
    EXPECT_EQ(*Setting("Count").Get<int32_t>(&config), 5);
    // Typed access needs the exact field type: an int32 field is not widened to int64 but answers
    // null.
    EXPECT_EQ(Setting("Count").Get<int64_t>(&config), nullptr);
    EXPECT_TRUE(Setting("token").Set<std::string>(&config, "abc"));
    EXPECT_EQ(config.token, "abc");
}

TEST(RemoteSettingTableTest, WritesOnlyValuesThatConvertExactly) {
    struct Case {
        const char* field;
        RemoteValue value;
        bool accepted;
    };
    // Widened before the addition, since adding 1 to the int32 maximum would overflow in 32 bits.
    // The result, 2147483648, is the first value too large for Count and Level.
    const int64_t above32 = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    // Among numbers the value decides: an int64 9 fits the int32 Count and a double 8.5 fits the
    // float hour, while 0.1 would change when rounded to a float. An integer field still refuses a
    // double, even 9.0. Bool and number do not mix in either direction, and text is not parsed,
    // neither "9" for Count nor "[1,2]" for the list. None is refused too.
    const std::vector<Case> cases = {
        {"BaseFlag", RemoteValue(false), true},
        {"BaseFlag", RemoteValue(int32_t{0}), false},
        {"BaseFlag", RemoteValue(), false},
        {"Count", RemoteValue(int32_t{9}), true},
        {"Count", RemoteValue(int64_t{9}), true},
        {"Count", RemoteValue(above32), false},
        {"Count", RemoteValue(std::string("9")), false},
        {"Count", RemoteValue(9.0), false},
        {"Big", RemoteValue(uint64_t{9}), true},
        {"Big", RemoteValue(std::numeric_limits<uint64_t>::max()), false},
        {"hour", RemoteValue(8.5f), true},
        {"hour", RemoteValue(8.5), true},
        {"hour", RemoteValue(0.1), false},  // not a float
        {"hour", RemoteValue(int64_t{9}), true},
        {"hour", RemoteValue(true), false},
        {"ratio", RemoteValue(0.25f), true},
        {"ratio", RemoteValue(int32_t{2}), true},
        {"ratio", RemoteValue(std::string("0.5")), false},
        {"token", RemoteValue(std::string("t")), true},
        {"token", RemoteValue(), false},
        {"Level", RemoteValue(int32_t{1}), true},
        {"Level", RemoteValue(int64_t{1}), true},
        {"Level", RemoteValue(above32), false},
        {"Level", RemoteValue(std::string("1")), false},
        {"Level", RemoteValue(), false},
        {"Thresholds", RemoteValue(nlohmann::json::array({1, 2})), true},
        {"Thresholds", RemoteValue(std::string("[1,2]")), false},
    };
    for (const Case& c : cases) {
        SampleConfig config;
        const RemoteSettingInfo& setting = Setting(c.field);
        // Taken before the write as the reference for refused rows, which must leave the field as
        // it was.
        const RemoteValue before = setting.GetValue(&config);
        std::string error;
        SCOPED_TRACE(std::string(c.field) + " <- " + std::string(Pellmark::KindName(c.value.Kind())));
        EXPECT_EQ(setting.SetValue(&config, c.value, &error), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_EQ(setting.GetValue(&config), before);  // untouched
            EXPECT_FALSE(error.empty());
        }
    }
    SampleConfig config;
    std::string error;
    EXPECT_FALSE(Setting("Count").SetValue(&config, RemoteValue(true), &error));
    EXPECT_EQ(error, "a bool value does not fit a field of type int32");
    // The error argument may be left out. The int64 1 is narrowed and lands as Level::Low, whose
    // value is 1.
    ASSERT_TRUE(Setting("Level").SetValue(&config, RemoteValue(int64_t{1})));
    EXPECT_EQ(config.level, Level::Low);
}

TEST(RemoteSettingTableTest, ParsesJsonTextIntoTheFieldType) {
    struct Case {
        std::string text;
        bool accepted;
        std::vector<int32_t> after;
    };
    // Refused texts must leave the starting list whole: "[1,"a"]" fails at its second element and
    // may not leave a 1 behind, and 3000000000 is above the int32 maximum of 2147483647. A JSON
    // null is accepted and empties the list.
    const std::vector<Case> cases = {
        {"[1,2,3]", true, {1, 2, 3}},
        {" [ 4 ] ", true, {4}},
        {"[]", true, {}},
        {"null", true, {}},
        {"[1,\"a\"]", false, {100, 500, 1000}},
        {"[1,", false, {100, 500, 1000}},
        {"{\"a\":1}", false, {100, 500, 1000}},
        {"[3000000000]", false, {100, 500, 1000}},
    };
    for (const Case& c : cases) {
        SampleConfig config;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Setting("Thresholds").SetJsonText(&config, c.text), c.accepted);
        EXPECT_EQ(config.thresholds, c.after);
    }
    LowerLayerConfig lower;
    // The parser was named through the template parameter in LowerLayerConfig, and has to come out
    // as the module's own Parser::JSON.
    const RemoteSettingInfo& ids = RemoteSettingTable::Of<LowerLayerConfig>().Settings().at(0);
    EXPECT_EQ(ids.ParserType(), Parser::JSON);
    ASSERT_TRUE(ids.SetJsonText(&lower, R"(["a","b"])"));
    EXPECT_EQ(lower.ids, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule
