#include "framework/kelmo/KelmoUtils.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace CorvaneGames::Pellmark {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
Bytes U32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes Text(const std::string& text) { return Concat({U32(static_cast<uint32_t>(text.size())), Bytes(text.begin(), text.end())}); }
Bytes Header(uint32_t count) { return Concat({{'K', 'L', 'M', 'O', 1}, U32(count)}); }

TEST(KelmoUtilsTest, ExtremeValuesRoundTripBitForBit) {
    using namespace std::chrono;
    KelmoValueMap values;
    values[""] = KelmoValue();
    values["false"] = false;
    values["u64"] = std::numeric_limits<uint64_t>::max();
    values["i32"] = std::numeric_limits<int32_t>::min();
    values["i64"] = std::numeric_limits<int64_t>::min();
    values["negZero"] = -0.0f;
    values["denormal"] = std::numeric_limits<double>::denorm_min();
    values["nan"] = std::numeric_limits<double>::quiet_NaN();
    values["empty"] = std::string();
    values["nul"] = std::string("a\0b", 3);
    values["epoch-"] = Engine::DateTime(nanoseconds(-1));
    values["payload"] = InventoryPayload{{{"", 0}, {"x", -1}}};
    values["json"] = nlohmann::json::parse(R"({"a":[1,2,{"b":null}],"c":"\u00e9"})");

    const KelmoValueMap back = KelmoUtils::Deserialize(KelmoUtils::Serialize(values));
    ASSERT_EQ(back.size(), values.size());
    for (const auto& [key, value] : values) {
        ASSERT_EQ(back.at(key).Kind(), value.Kind()) << key;
        if (key == "nan") {
            EXPECT_EQ(std::bit_cast<uint64_t>(*back.at(key).Find<double>()), std::bit_cast<uint64_t>(*value.Find<double>()));
        } else {
            EXPECT_EQ(back.at(key), value) << key;
        }
    }
    EXPECT_TRUE(std::signbit(*back.at("negZero").Find<float>()));
}

// The stored form is a compatibility promise: old stores must keep reading.
TEST(KelmoUtilsTest, SerializedFormIsStable) {
    KelmoValueMap values;
    values["b"] = true;
    values["a"] = int32_t{-2};
    values["t"] = std::string("hi");
    values["p"] = InventoryPayload{{{"c", 3}}};
    const Bytes expected = Concat({Header(4),
                                   Text("a"), {3}, U32(0xFFFFFFFE),
                                   Text("b"), {1, 1},
                                   Text("p"), {9}, U32(1), Text("c"), U32(3),
                                   Text("t"), {7}, Text("hi")});
    EXPECT_EQ(KelmoUtils::Serialize(values), expected);
    EXPECT_EQ(KelmoUtils::Deserialize(expected), values);
}

TEST(KelmoUtilsTest, EmptyMapHasAHeader) {
    EXPECT_EQ(KelmoUtils::Serialize({}), Header(0));
    EXPECT_TRUE(KelmoUtils::Deserialize(Header(0)).empty());
}

// A hostile plaintext can only read as corrupted: no crash, no huge allocation, no partial map.
TEST(KelmoUtilsTest, MalformedBytesFailAsFormatErrors) {
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"wrong mark", Concat({{'K', 'L', 'M', 'X', 1}, U32(0)})},
        {"unknown version", Concat({{'K', 'L', 'M', 'O', 2}, U32(0)})},
        {"count cut short", {'K', 'L', 'M', 'O', 1, 0}},
        {"count beyond the bytes", Header(0xFFFFFFFF)},
        {"key longer than the bytes", Concat({Header(1), U32(1000), {'a'}})},
        {"key beyond the text bound", Concat({Header(1), U32(0xFFFFFFF0)})},
        {"missing tag", Concat({Header(1), Text("k")})},
        {"unknown tag", Concat({Header(1), Text("k"), {11}})},
        {"bool of 2", Concat({Header(1), Text("k"), {1, 2}})},
        {"int32 cut short", Concat({Header(1), Text("k"), {3, 1, 2}})},
        {"payload count beyond the bytes", Concat({Header(1), Text("k"), {9}, U32(1000000)})},
        {"payload entry cut short", Concat({Header(1), Text("k"), {9}, U32(1), Text("id"), {1}})},
        {"json that does not parse", Concat({Header(1), Text("k"), {10}, Text("{oops")})},
        {"json nesting too deep", Concat({Header(1), Text("k"), {10}, Text(deep)})},
        {"repeated key", Concat({Header(2), Text("k"), {0}, Text("k"), {0}})},
        {"fewer entries than counted", Concat({Header(2), Text("k"), {0}, Bytes(4, 0)})},
        {"bytes after the last entry", Concat({Header(1), Text("k"), {0}, {0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(KelmoUtils::Deserialize(c.bytes), KelmoFormatError);
    }
}

// Every truncation of a valid plaintext fails, and every single-byte change either reads as some map or
// fails as a format error: nothing else can come out of damaged bytes.
TEST(KelmoUtilsTest, DamagedCopiesOfAValidPlaintextOnlyEverFailAsFormatErrors) {
    KelmoValueMap values;
    values["flag"] = true;
    values["count"] = uint64_t{12};
    values["name"] = std::string("archer");
    values["items"] = InventoryPayload{{{"vq-Player-Coin", 10}}};
    values["json"] = nlohmann::json::parse("[1,[2,{\"a\":3}]]");
    const Bytes valid = KelmoUtils::Serialize(values);
    for (size_t length = 0; length < valid.size(); ++length) {
        EXPECT_THROW(KelmoUtils::Deserialize(std::span(valid.data(), length)), KelmoFormatError) << length;
    }
    for (size_t at = 0; at < valid.size(); ++at) {
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x7F}, uint8_t{0xFF}}) {
            Bytes damaged = valid;
            damaged[at] = value;
            try {
                KelmoUtils::Deserialize(damaged);
            } catch (const KelmoFormatError&) {
            }
        }
    }
}

TEST(KelmoUtilsTest, JsonWithBracketsInsideStringsIsNotTooDeep) {
    KelmoValueMap values;
    values["j"] = nlohmann::json(std::string(1000, '['));
    EXPECT_EQ(KelmoUtils::Deserialize(KelmoUtils::Serialize(values)), values);
}

TEST(KelmoUtilsTest, PersistentPathIsFolderSeparatorNameAndExtension) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("quiver-kelmo-path-" + std::to_string(::getpid()))).string();
    Engine::RuntimeOptions options;
    options.dataPath = folder;
    Engine::Runtime runtime(options);
    EXPECT_EQ(KelmoUtils::GetPersistentPath("playerData"), Engine::Application::PersistentDataPath() + "/playerData.kelmo");
    std::filesystem::remove_all(folder);
}

TEST(KelmoUtilsTest, ReadFromDiskGivesNothingForAMissingFileAndFailsForAFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("quiver-kelmo-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(KelmoUtils::ReadFromDisk((folder / "absent.kelmo").string()).empty());
    EXPECT_THROW(KelmoUtils::ReadFromDisk(folder.string()), std::runtime_error);
    const auto huge = folder / "huge.kelmo";
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, KelmoUtils::kMaxFileBytes + 1);  // sparse: nothing is written
    EXPECT_THROW(KelmoUtils::ReadFromDisk(huge.string()), std::runtime_error);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
