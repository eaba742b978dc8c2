/*
 * Checks the field tables that types describe through DescribeFields, from their layout to reading
 * JSON, typed access, text editing and writing JSON back. The structs here supply the fields, and
 * a table built from them is used either directly with a FieldReadContext or through a FieldObject
 * bound to one instance. Reads through a context report problems to the log with file and path,
 * while text edits hand the reason back in a string. A recurring rule is that a rejected value
 * leaves the old one in place, so tests preset values that differ from the defaults.
 */
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/log/Log.h"
#include "engine/util/Color.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Engine::FieldKind;
using Engine::FieldObject;
using Engine::FieldReadContext;
using Engine::FieldTable;
using Engine::FieldTableBuilder;
using Json = nlohmann::json;

// The values jump from 1 to 27, so an enumerator's position among the names cannot stand in for
// its value: OutBack is third in the list but is stored as 27.
enum class Ease : int32_t { Linear = 0, InQuad = 1, OutBack = 27 };
// Without an EnumTraits specialization there are no names to match or print, so values such as 3
// travel as plain integers in JSON and text.
enum class Flags : int32_t { None = 0, Debug = 1, Info = 2 };  // no name table: integers only

}  // namespace

// The unnamed namespace is closed around this because a specialization of an Engine template has
// to be declared in a namespace that encloses Engine. It must also come before code that would
// instantiate the traits for Ease.
template <>
struct Engine::EnumTraits<Ease> {
    // The order of these entries is the order in which error messages list the accepted names, so
    // moving one changes the texts expected below.
    static constexpr EnumEntry<Ease> kEntries[] = {
        {Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}, {Ease::OutBack, "OutBack"}};
};

namespace {

// Serves as a nested record, as a list element and as a map value, so one small type covers three
// ways of reaching fields below the top level.
struct Reward {
    std::string id;
    int32_t amount = 0;
    static void DescribeFields(FieldTableBuilder<Reward>& t) {
        t.Field("id", &Reward::id);
        t.Field("amount", &Reward::amount);
    }
};

struct BaseSettings {
    // Starts as true, so a read that skipped the field would be noticed when the JSON says false.
    bool enabled = true;
    int32_t logFlags = 8;
    static void DescribeFields(FieldTableBuilder<BaseSettings>& t) {
        t.Field("enabled", &BaseSettings::enabled);
        t.Field("logFlags", &BaseSettings::logFlags);
    }
};

// Gathers the supported field kinds in one object. The defaults differ from the values in the fill
// test, so a field that was never read cannot pass by accident.
struct Settings : BaseSettings {
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string title;
    Ease ease = Ease::Linear;
    Flags flags = Flags::None;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 rect{0.0f};
    // The glm constructor takes w first, making this the identity rotation. The JSON form is
    // ordered x, y, z, w instead, so the two must not be copied across unchanged.
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color tint;
    std::vector<int32_t> levels;
    std::vector<float> weights;
    std::vector<std::string> names;
    Reward reward;
    std::vector<Reward> rewards;
    std::map<std::string, int32_t> caps;

    static void DescribeFields(FieldTableBuilder<Settings>& t) {
        // The base fields go through a builder obtained for BaseSettings, which lets its own
        // member pointers be used in the derived table. Calling it first is what puts "enabled"
        // and "logFlags" at positions 0 and 1.
        BaseSettings::DescribeFields(t.Base<BaseSettings>());
        t.Field("flag", &Settings::flag);
        t.Field("count", &Settings::count);
        t.Field("big", &Settings::big);
        t.Field("ratio", &Settings::ratio);
        t.Field("precise", &Settings::precise);
        t.Field("title", &Settings::title);
        t.Field("ease", &Settings::ease);
        t.Field("flags", &Settings::flags);
        t.Field("size", &Settings::size);
        t.Field("offset", &Settings::offset);
        t.Field("rect", &Settings::rect);
        t.Field("turn", &Settings::turn);
        t.Field("tint", &Settings::tint);
        t.Field("levels", &Settings::levels);
        t.Field("weights", &Settings::weights);
        t.Field("names", &Settings::names);
        t.Field("reward", &Settings::reward);
        t.Field("rewards", &Settings::rewards);
        // The order test expects this to be the last entry, so a field described after it needs
        // that expectation changed too.
        t.Field("caps", &Settings::caps);
    }
};

// No DescribeFields of its own: it gets its base's table.
struct PlainSettings : Settings {
    // Absent from the inherited description, so it adds no entry: the table for PlainSettings has
    // the same size as the one for Settings.
    int32_t notDescribed = 5;
};

bool ReadInto(Settings& settings, const Json& json, FieldReadContext& context) {
    // The scope is held in a named local so that "fields" stays on the path during the read. An
    // error in count is therefore reported at $.fields.count rather than $.count.
    auto scope = context.Key("fields");
    return FieldTable::Of<Settings>().ReadObject(&settings, json, context);
}

TEST(FieldTable, ListsBaseFieldsFirstInDeclarationOrder) {
    const FieldTable& table = FieldTable::Of<Settings>();
    std::vector<std::string> names;
    for (const auto& field : table.Fields()) {
        names.push_back(field.Name());
    }
    // Asserted rather than expected, because the indexing that follows would run past the end of a
    // shorter list.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "enabled");
    EXPECT_EQ(names[1], "logFlags");
    EXPECT_EQ(names[2], "flag");
    EXPECT_EQ(names.back(), "caps");
    EXPECT_EQ(FieldTable::Of<PlainSettings>().Fields().size(), table.Fields().size());
}

TEST(FieldTable, ReportsTheKindOfEveryField) {
    const FieldTable& table = FieldTable::Of<Settings>();
    // An enumeration reports Enum whether or not it has names, as "ease" and "flags" show, and
    // levels and rewards both report List whatever they hold.
    const std::vector<std::pair<std::string, FieldKind>> cases = {
        {"flag", FieldKind::Bool},       {"count", FieldKind::Int32},   {"big", FieldKind::Int64},
        {"ratio", FieldKind::Float},     {"precise", FieldKind::Double}, {"title", FieldKind::String},
        {"ease", FieldKind::Enum},       {"flags", FieldKind::Enum},    {"size", FieldKind::Vec2},
        {"offset", FieldKind::Vec3},     {"rect", FieldKind::Vec4},     {"turn", FieldKind::Quat},
        {"tint", FieldKind::Color},      {"levels", FieldKind::List},   {"reward", FieldKind::Record},
        {"rewards", FieldKind::List},    {"caps", FieldKind::Map},
    };
    for (const auto& [name, kind] : cases) {
        const auto* field = table.Find(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->Kind(), kind) << name;
    }
    // The kind List does not tell what the elements are; that comes from the element operations,
    // which here lead to Record.
    EXPECT_EQ(table.Find("rewards")->Ops().element->kind, FieldKind::Record);
}

TEST(FieldTable, FillsEveryKindFromJson) {
    Settings s;
    FieldReadContext context("Settings.json");
    // Some values are picked for their edges: 9000000000 does not fit in 32 bits, flags 3 matches
    // no single enumerator, tint leaves out alpha, and the second reward leaves out its amount.
    const Json json = Json::parse(R"({
        "enabled": false, "logFlags": 15, "flag": true, "count": -42, "big": 9000000000, "ratio": 0.25,
        "precise": 0.125, "title": "Quiver", "ease": "OutBack", "flags": 3, "size": [1, 2],
        "offset": [1.5, -2, 3], "rect": [1, 2, 3, 4], "turn": [0, 0.7071068, 0, 0.7071068],
        "tint": [1, 0.5, 0], "levels": [1, 2, 3], "weights": [0.5, 1.5], "names": ["a", "b"],
        "reward": {"id": "coin", "amount": 100},
        "rewards": [{"id": "gem", "amount": 1}, {"id": "key"}], "caps": {"gem": 1, "coin": 5}
    })");
    ASSERT_TRUE(ReadInto(s, json, context));
    // An empty message list is stricter than a true result, since unknown fields only warn and the
    // read still succeeds.
    EXPECT_TRUE(context.Messages().empty());
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.logFlags, 15);
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, -42);
    EXPECT_EQ(s.big, 9000000000LL);
    EXPECT_FLOAT_EQ(s.ratio, 0.25f);
    EXPECT_DOUBLE_EQ(s.precise, 0.125);
    EXPECT_EQ(s.title, "Quiver");
    EXPECT_EQ(s.ease, Ease::OutBack);
    EXPECT_EQ(static_cast<int>(s.flags), 3);
    EXPECT_EQ(s.size, glm::vec2(1, 2));
    EXPECT_EQ(s.offset, glm::vec3(1.5f, -2, 3));
    EXPECT_EQ(s.rect, glm::vec4(1, 2, 3, 4));
    // The array was [0, 0.7071068, 0, 0.7071068], so the second number lands in y and the fourth
    // in w: a quarter turn about the y axis.
    EXPECT_FLOAT_EQ(s.turn.y, 0.7071068f);
    EXPECT_FLOAT_EQ(s.turn.w, 0.7071068f);
    // Three numbers are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(s.tint, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(s.levels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s.weights, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.reward.id, "coin");
    EXPECT_EQ(s.reward.amount, 100);
    ASSERT_EQ(s.rewards.size(), 2u);
    EXPECT_EQ(s.rewards[0].id, "gem");
    EXPECT_EQ(s.rewards[1].amount, 0);  // not named: default
    EXPECT_EQ(s.caps, (std::map<std::string, int32_t>{{"coin", 5}, {"gem", 1}}));
}

TEST(FieldTable, WrongTypedValuesNameThePathAndLeaveTheValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths use zero-based indexes, so the bad "two" in [1, "two", 3] is levels[1]. Range errors
    // are told apart from type errors: 3000000000 is a whole number but exceeds 2147483647,
    // whereas 2.5 is not an int32 at all, and 1e300 fits a double but not a float.
    const std::vector<Case> cases = {
        {R"({"flag": 1})", "Settings.json: $.fields.flag: expected bool"},
        {R"({"count": "3"})", "Settings.json: $.fields.count: expected int32"},
        {R"({"count": 2.5})", "Settings.json: $.fields.count: expected int32, got 2.5"},
        {R"({"count": 3000000000})", "Settings.json: $.fields.count: value 3000000000 is out of range for int32"},
        {R"({"ratio": true})", "Settings.json: $.fields.ratio: expected float"},
        {R"({"ratio": 1e300})", "Settings.json: $.fields.ratio: value 1e+300 is out of range for float"},
        {R"({"title": 7})", "Settings.json: $.fields.title: expected string"},
        {R"({"ease": "Sideways"})",
         "Settings.json: $.fields.ease: unknown enumerator \"Sideways\" (expected one of Linear, InQuad, OutBack or an "
         "integer)"},
        {R"({"ease": [1]})", "Settings.json: $.fields.ease: expected one of Linear, InQuad, OutBack or an integer"},
        {R"({"offset": [1, 2]})", "Settings.json: $.fields.offset: expected array of 3 numbers"},
        {R"({"tint": [1, "x", 0]})", "Settings.json: $.fields.tint: expected array of 3 to 4 numbers"},
        {R"({"levels": [1, "two", 3]})", "Settings.json: $.fields.levels[1]: expected int32"},
        {R"({"levels": {"a": 1}})", "Settings.json: $.fields.levels: expected array"},
        {R"({"reward": {"amount": false}})", "Settings.json: $.fields.reward.amount: expected int32"},
        {R"({"rewards": [{"id": "a"}, {"id": 5}]})", "Settings.json: $.fields.rewards[1].id: expected string"},
        {R"({"reward": 3})", "Settings.json: $.fields.reward: expected object"},
        {R"({"caps": {"coin": "x"}})", "Settings.json: $.fields.caps.coin: expected int32"},
        {R"({"caps": [1]})", "Settings.json: $.fields.caps: expected object"},
    };
    for (const Case& c : cases) {
        Settings s;
        // Presets that are not the defaults tell an untouched value from one that was reset: a
        // failed count must still be 9, not 0.
        s.count = 9;
        s.levels = {4};
        // Created before the read and anew for each row, so that the lines it holds belong to this
        // case.
        Engine::LogCapture capture;
        FieldReadContext context("Settings.json");
        EXPECT_FALSE(ReadInto(s, Json::parse(c.json), context)) << c.json;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.message)) << c.json << " logged: "
                                                                          << (capture.Texts().empty() ? "" : capture.Texts()[0]);
        EXPECT_EQ(s.count, 9) << c.json;
        // For [1, "two", 3] the first element is valid, yet the list must still be {4}; a partly
        // read list may not replace the old one.
        EXPECT_EQ(s.levels, std::vector<int32_t>{4}) << c.json;
        EXPECT_EQ(s.reward.amount, 0) << c.json;
    }
}

TEST(FieldTable, UnknownFieldsWarnAndAreIgnored) {
    Settings s;
    Engine::LogCapture capture;
    FieldReadContext context("Settings.json");
    // One unknown name sits beside a known field and one inside a nested record, so the warning is
    // checked at both depths while count is still read.
    EXPECT_TRUE(ReadInto(s, Json::parse(R"({"count": 4, "colour": 1, "reward": {"bonus": 2}})"), context));
    EXPECT_EQ(s.count, 4);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Settings.json: $.fields.colour: unknown field ignored"));
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "Settings.json: $.fields.reward.bonus: unknown field ignored"));
    EXPECT_FALSE(context.Failed());
}

TEST(FieldTable, TypedAccessChecksTheValueType) {
    Settings s;
    // Works on s itself rather than on a copy, which is why the assignments below can be checked
    // directly in s.
    FieldObject fields = FieldObject::Of(s);
    EXPECT_TRUE(fields.Set<int32_t>("count", 12));
    EXPECT_EQ(s.count, 12);
    // No numeric conversion takes place: the requested type has to be the field's own, so float is
    // refused for an int32_t field even though 1.0 would fit. Get answers the same mismatch with a
    // null pointer.
    EXPECT_FALSE(fields.Set<float>("count", 1.0f));
    EXPECT_FALSE(fields.Set<int32_t>("missing", 1));
    EXPECT_EQ(fields.Get<float>("count"), nullptr);
    ASSERT_NE(fields.Get<Ease>("ease"), nullptr);
    EXPECT_TRUE(fields.Set<Ease>("ease", Ease::InQuad));
    EXPECT_EQ(s.ease, Ease::InQuad);
    EXPECT_TRUE(fields.Set<bool>("enabled", false));  // base-class field through the derived object
    EXPECT_FALSE(s.enabled);
}

TEST(FieldTable, TextFormsRoundTrip) {
    struct Case {
        const char* field;
        const char* text;
        const char* expected;
    };
    // Numbers ignore surrounding spaces but strings keep them, so " 17 " becomes 17 while "
    // spaced  " is unchanged. An enumerator given by number is printed by name when it has one:
    // "1" gives InQuad, but flags stays "3". The reward comes back with amount first because
    // nlohmann::json keeps object keys sorted.
    const std::vector<Case> cases = {
        {"flag", "True", "true"},
        {"flag", "0", "false"},
        {"count", " 17 ", "17"},
        {"big", "-9000000000", "-9000000000"},
        {"ratio", "0.1", "0.1"},
        {"precise", "2.5e-3", "0.0025"},
        {"title", "  spaced  ", "  spaced  "},
        {"ease", "OutBack", "OutBack"},
        {"ease", "1", "InQuad"},
        {"flags", "3", "3"},
        {"offset", "[1, 2.5, -3]", "[1.0,2.5,-3.0]"},
        {"tint", "[1, 0, 0]", "[1.0,0.0,0.0,1.0]"},
        {"levels", "[5, 6]", "[5,6]"},
        {"reward", R"({"id": "x", "amount": 2})", R"({"amount":2,"id":"x"})"},
    };
    for (const Case& c : cases) {
        Settings s;
        FieldObject fields = FieldObject::Of(s);
        std::string error;
        EXPECT_TRUE(fields.SetText(c.field, c.text, &error)) << c.field << ": " << error;
        EXPECT_EQ(fields.GetText(c.field), c.expected) << c.field;
    }
}

TEST(FieldTable, BadTextLeavesTheValueAndSaysWhy) {
    struct Case {
        const char* field;
        const char* text;
        const char* error;
    };
    // The whole text has to be consumed, so "12abc" is not read as 12. Messages carry no file
    // name, only a position inside the value where there is one, as in "[1]: expected int32", and
    // an out-of-range number is quoted as typed: 1e39 stays 1e39.
    const std::vector<Case> cases = {
        {"flag", "yes", "expected true or false, got \"yes\""},
        {"count", "12abc", "expected int32, got \"12abc\""},
        {"count", "99999999999", "value 99999999999 is out of range for int32"},
        {"ratio", "nan", "expected a finite number, got \"nan\""},
        {"ratio", "1e39", "value 1e39 is out of range for float"},
        {"ease", "Fast", "unknown enumerator \"Fast\" (expected one of Linear, InQuad, OutBack or an integer)"},
        {"levels", "[1, ", "expected JSON text"},
        {"levels", "[1, true]", "[1]: expected int32"},
        {"missing", "1", "unknown field \"missing\""},
    };
    for (const Case& c : cases) {
        Settings s;
        s.count = 3;
        // The text "[1, true]" parses as JSON and fails only at its second element, so this preset
        // shows that the good first element is not kept.
        s.levels = {8};
        Engine::LogCapture capture;
        std::string error;
        EXPECT_FALSE(FieldObject::Of(s).SetText(c.field, c.text, &error)) << c.field;
        EXPECT_EQ(error, c.error) << c.field;
        EXPECT_EQ(s.count, 3);
        EXPECT_EQ(s.levels, std::vector<int32_t>{8});
        EXPECT_TRUE(capture.Lines().empty()) << "edits report through the error text, not the log";
    }
}

TEST(FieldTable, WritesJsonThatReadsBack) {
    Settings s;
    s.ratio = 0.1f;
    s.ease = Ease::OutBack;
    // The cast is needed because 3 combines Debug and Info and has no enumerator of its own.
    s.flags = static_cast<Flags>(3);
    s.rewards = {{"a", 1}};
    s.tint = Engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    const Json json = FieldObject::Of(s).ToJson();
    // Widening 0.1f to a double would print as 0.10000000149011612. The writer has to give the
    // short decimal that still reads back as the same float, which the exact comparison on the
    // copy confirms.
    EXPECT_EQ(json["ratio"].dump(), "0.1");
    EXPECT_EQ(json["ease"], "OutBack");
    EXPECT_EQ(json["flags"], 3);

    Settings copy;
    FieldReadContext context("");
    ASSERT_TRUE(FieldTable::Of<Settings>().ReadObject(&copy, json, context));
    EXPECT_EQ(copy.ratio, s.ratio);
    EXPECT_EQ(copy.tint, s.tint);
    EXPECT_EQ(copy.rewards[0].id, "a");
    // Comparing the two JSON forms also covers the fields that have no expectation of their own
    // here.
    EXPECT_EQ(FieldObject::Of(copy).ToJson(), json);
}

// A table keyed by an enumeration reads and writes the enumerators' names; a key that names none fails the
// read, names the key's path and the names it may take, and leaves the old table.
TEST(FieldTable, EnumKeyedTablesUseTheEnumeratorNames) {
    using EaseTable = std::map<Ease, Reward>;
    EaseTable table;
    FieldReadContext context("Curves.json");
    // The codec is called directly, with no table and no key scope around it, so paths start at
    // the map itself: a bad key shows up as $.Sideways.
    ASSERT_TRUE(Engine::FieldCodec<EaseTable>::Read(
        table, Json::parse(R"({"OutBack": {"id": "b", "amount": 2}, "Linear": {"id": "a"}})"), context));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(Ease::OutBack).amount, 2);
    EXPECT_EQ(table.at(Ease::Linear).id, "a");
    const Json written = Engine::FieldCodec<EaseTable>::Write(table);
    EXPECT_EQ(written["OutBack"]["amount"], 2);
    EXPECT_TRUE(written.contains("Linear"));

    Engine::LogCapture capture;
    FieldReadContext bad("Curves.json");
    // "Linear" with an empty record is valid on its own, so a read that stored entries as it went
    // would have reset that reward before reaching the bad key.
    EXPECT_FALSE(Engine::FieldCodec<EaseTable>::Read(table, Json::parse(R"({"Linear": {}, "Sideways": {}})"), bad));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "Curves.json: $.Sideways: unknown enumerator \"Sideways\" (expected one of Linear, "
                                 "InQuad, OutBack or an integer)"))
        << (capture.Texts().empty() ? "" : capture.Texts()[0]);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(Ease::OutBack).amount, 2);
}

}  // namespace
