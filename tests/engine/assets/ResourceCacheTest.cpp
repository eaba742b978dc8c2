/*
 * Exercises the resource cache on real files: a test writes JSON assets into its own temporary
 * folder, points a cache at that folder, and checks the loaded objects and the captured log text.
 * Three small asset types supply the plain fields, the inherited fields and the references that
 * the files fill in. The tests tell three outcomes apart: a missing file is quietly null, a
 * malformed one is null with an error that is logged once and remembered, and an unknown key or
 * missing reference is a warning on an asset that still loads. A log capture has to exist before
 * the load it observes.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ResourceCache.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Asset;
using Engine::FieldTableBuilder;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ResourceCache;

class Item : public Asset {
    ENGINE_ASSET(Item)
public:
    std::string id;
    int32_t maxQuantity = 0;
    static void DescribeFields(FieldTableBuilder<Item>& t) {
        t.Field("id", &Item::id);
        t.Field("maxQuantity", &Item::maxQuantity);
    }
};

class WeaponItem : public Item {
    ENGINE_ASSET(WeaponItem)
public:
    float damage = 1.0f;
    // The base fields are described first through the builder's Base view, so a WeaponItem file
    // can set "id" beside "damage". Without that call "id" would be an unknown field here.
    static void DescribeFields(FieldTableBuilder<WeaponItem>& t) {
        Item::DescribeFields(t.Base<Item>());
        t.Field("damage", &WeaponItem::damage);
    }
};

class AdsConfig : public Asset {
    ENGINE_ASSET(AdsConfig)
public:
    // The default is true, so the tests write false to prove that the value came from the file.
    bool adsEnabled = true;
    std::shared_ptr<Item> noAdsItem;
    std::vector<std::shared_ptr<Item>> items;
    // May lead back to the asset that holds it. Such a loop of shared pointers never frees itself
    // and has to be broken by hand.
    std::shared_ptr<AdsConfig> fallback;
    std::map<std::string, std::shared_ptr<Item>> itemTable;
    static void DescribeFields(FieldTableBuilder<AdsConfig>& t) {
        t.Field("adsEnabled", &AdsConfig::adsEnabled);
        t.Field("noAdsItem", &AdsConfig::noAdsItem);
        t.Field("items", &AdsConfig::items);
        t.Field("fallback", &AdsConfig::fallback);
        t.Field("itemTable", &AdsConfig::itemTable);
    }
};

class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // tests within one process: the third test of process 4242 gets a name ending in "4242-3".
        root_ = fs::temp_directory_path() /
                ("quiver-resources-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root_);
        Engine::AssetRegistry::Register<Item>();
        Engine::AssetRegistry::Register<WeaponItem>();
        Engine::AssetRegistry::Register<AdsConfig>();
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller loads it. An existing file is overwritten.
        std::ofstream(path) << text;
    }
    std::string File(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(ResourceCacheTest, LoadsTypedFieldsAndReturnsTheSameInstance) {
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig", "fields": {"adsEnabled": false}})");
    ResourceCache cache(root_.string());
    std::shared_ptr<AdsConfig> first = cache.Load<AdsConfig>("Config/AdsConfig");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->adsEnabled);
    EXPECT_EQ(first->Name(), "AdsConfig");
    EXPECT_EQ(first->ResourcePath(), "Config/AdsConfig");
    // These compare pointers, not contents: the typed and the untyped load must both hand back the
    // instance that is already cached.
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), first);
    EXPECT_EQ(cache.Load("Config/AdsConfig"), first);
}

TEST_F(ResourceCacheTest, MissingFileIsNoneAndLogsNothing) {
    ResourceCache cache(root_.string());
    LogCapture capture;
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    // A file that appears later is found: missing files are not remembered.
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig"})");
    EXPECT_NE(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
}

TEST_F(ResourceCacheTest, MalformedFilesLogTheFileAndPathAndLoadAsNone) {
    struct Case {
        const char* text;
        const char* message;  // after "<file>: "
    };
    // Paths into a list count from 0, so items[1] is the number 4; the sword before it is merely
    // missing, which alone wouldn't fail the load. In the "tru" case the parser expects an "e" and
    // meets the closing brace at column 51. The number case is valid JSON syntax, but its value
    // exceeds what a double can hold.
    const std::vector<Case> cases = {
        {R"({"type": "AdsConfig", "fields": {"adsEnabled": "yes"}})", "$.fields.adsEnabled: expected bool"},
        {R"({"type": "AdsConfig", "fields": {"adsEnabled": tru}})",
         "parse error at line 1, column 51: syntax error while parsing value - invalid literal"},
        {"", "the file is empty, expected a JSON object"},
        {" \n", "the file is empty, expected a JSON object"},
        {R"({"type": "AdsConfig", "fields": {"adsEnabled": 31e3333}})", "a number is out of range"},
        {R"([1, 2])", "$: expected object"},
        {R"({"fields": {}})", "$.type: missing asset type"},
        {R"({"type": 3})", "$.type: expected string"},
        {R"({"type": "Nonsense"})", "$.type: unknown asset type \"Nonsense\""},
        {R"({"type": "AdsConfig", "fields": [true]})", "$.fields: expected object"},
        {R"({"type": "AdsConfig", "fields": {"items": ["Items/Sword", 4]}})",
         "$.fields.items[1]: expected resource path (string) or null"},
    };
    for (const Case& c : cases) {
        Write("Config/AdsConfig.json", c.text);
        // A fresh cache for each text, since the failure of the previous case would otherwise be
        // remembered for the same path.
        ResourceCache cache(root_.string());
        LogCapture capture;
        EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr) << c.text;
        const std::string expected = File("Config/AdsConfig.json") + ": " + c.message;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, expected))
            << c.text << "\nlogged: " << (capture.Texts().empty() ? "" : capture.Texts().front());
        // The failure is remembered: a second load logs nothing more.
        size_t lines = capture.Lines().size();
        EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
        EXPECT_EQ(capture.Lines().size(), lines);
    }
}

TEST_F(ResourceCacheTest, AParseErrorNamesTheFilePlaceAndReasonButNoneOfTheText) {
    // Cut off inside a string, the parser has read a secret the message must not repeat.
    const std::string secret = "Xq7-pass-phrase-Vv93";
    Write("Config/AdsConfig.json", "{\"type\": \"AdsConfig\",\n \"fields\": {\"appKey\": \"" + secret);
    ResourceCache cache(root_.string());
    LogCapture capture;
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 File("Config/AdsConfig.json") +
                                     ": parse error at line 2, column 44: syntax error while parsing value - "
                                     "invalid string: missing closing quote"))
        << (capture.Texts().empty() ? "" : capture.Texts().front());
    for (const std::string& text : capture.Texts())
        EXPECT_EQ(text.find("pass-phrase"), std::string::npos) << text;
}

TEST_F(ResourceCacheTest, ADirectoryInPlaceOfTheFileIsAnErrorNamingIt) {
    std::filesystem::create_directories(root_ / "Config/AdsConfig.json");
    ResourceCache cache(root_.string());
    LogCapture capture;
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, File("Config/AdsConfig.json") + ": not a regular file (a directory)"));
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
    // One line after two loads: the second is answered from the remembered failure.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(ResourceCacheTest, UnknownFieldsAndKeysWarnButLoad) {
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig", "note": "x", "fields": {"adsEnabled": false, "cap": 3}})");
    ResourceCache cache(root_.string());
    LogCapture capture;
    auto config = cache.Load<AdsConfig>("Config/AdsConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->adsEnabled);
    const std::string file = File("Config/AdsConfig.json");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, file + ": $.note: unknown key ignored"));
    // The prefix of the path tells the two cases apart: "$.note" is a stray key of the file
    // itself, "$.fields.cap" a field AdsConfig doesn't describe.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, file + ": $.fields.cap: unknown field ignored"));
}

TEST_F(ResourceCacheTest, WrongRequestedTypeIsNone) {
    Write("Items/Sword.json", R"({"type": "WeaponItem", "fields": {"id": "sword", "damage": 3}})");
    ResourceCache cache(root_.string());
    LogCapture capture;
    EXPECT_EQ(cache.Load<AdsConfig>("Items/Sword"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resources: \"Items/Sword\" is a WeaponItem, not a AdsConfig"));
    // Loading as a base type works: a WeaponItem is an Item.
    auto item = cache.Load<Item>("Items/Sword");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, "sword");
    // The object behind the Item pointer is still the full WeaponItem, and the whole number 3 in
    // the file was accepted for a float field.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<WeaponItem>(item)->damage, 3.0f);
}

TEST_F(ResourceCacheTest, RefusesPathsOutsideTheAssetsFolder) {
    // This file really exists beside the assets folder, so a null result for "../outside" can't be
    // put down to a missing file. The expected error also rules that out, as a missing file logs
    // nothing.
    Write("../outside.json", R"({"type": "Item"})");
    ResourceCache cache(root_.string());
    for (const char* path : {"../outside", "/etc/passwd", "Config/../../outside", "Config//X", "", "a\\b"}) {
        LogCapture capture;
        EXPECT_EQ(cache.Load(path), nullptr) << path;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resources: invalid resource path \"" + std::string(path) + "\""))
            << path;
    }
    // The file lies outside root_, where TearDown doesn't reach, so it is removed by hand.
    fs::remove(root_.parent_path() / "outside.json");
}

TEST_F(ResourceCacheTest, AssetReferencesLoadThroughTheCache) {
    Write("Items/Coin.json", R"({"type": "Item", "fields": {"id": "coin"}})");
    Write("Items/Sword.json", R"({"type": "WeaponItem", "fields": {"id": "sword"}})");
    // Loop and AdsConfig name each other as fallback, so loading either one leads back to itself.
    Write("Config/Loop.json", R"({"type": "AdsConfig", "fields": {"fallback": "Config/AdsConfig"}})");
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig", "fields": {
        "noAdsItem": "Items/Coin", "items": ["Items/Coin", "Items/Sword", null, "Items/Gone"],
        "fallback": "Config/Loop", "itemTable": {"sword": "Items/Sword", "coin": "Items/Coin"}}})");
    ResourceCache cache(root_.string());
    LogCapture capture;
    auto config = cache.Load<AdsConfig>("Config/AdsConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->noAdsItem, cache.Load<Item>("Items/Coin"));
    ASSERT_EQ(config->items.size(), 4u);
    EXPECT_EQ(config->items[0], config->noAdsItem);
    EXPECT_EQ(config->items[1]->id, "sword");
    EXPECT_EQ(config->items[2], nullptr);
    // A null in the file and a path without a file both read as null and keep their slot, which is
    // why the list has 4 entries; the missing path also logs the warning checked below.
    EXPECT_EQ(config->items[3], nullptr);
    ASSERT_EQ(config->itemTable.size(), 2u);
    EXPECT_EQ(config->itemTable.begin()->first, "coin");  // key order
    EXPECT_EQ(config->itemTable["sword"], config->items[1]);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, File("Config/AdsConfig.json") +
                                                        ": $.fields.items[3]: asset \"Items/Gone\" not found; the "
                                                        "reference reads as none"));
    // A loop of references ends at the instance being read.
    ASSERT_NE(config->fallback, nullptr);
    // Following the loop twice gives the very same object, so the cache hands out an instance
    // whose fields are still being read instead of starting a second load.
    EXPECT_EQ(config->fallback->fallback, config);
    config->fallback->fallback.reset();  // break the cycle so the test leaks nothing
}

// A reference to an asset of another type is stricter than one to a missing asset: it fails the
// whole file that holds it and isn't read as none.
TEST_F(ResourceCacheTest, ReferenceToAnAssetOfTheWrongTypeFails) {
    Write("Config/Other.json", R"({"type": "AdsConfig"})");
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig", "fields": {"noAdsItem": "Config/Other"}})");
    ResourceCache cache(root_.string());
    LogCapture capture;
    EXPECT_EQ(cache.Load<AdsConfig>("Config/AdsConfig"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, File("Config/AdsConfig.json") +
                                                      ": $.fields.noAdsItem: asset \"Config/Other\" is a AdsConfig, "
                                                      "which this field cannot hold"));
}

TEST_F(ResourceCacheTest, LoadAllTakesTheFolderTreeInPathOrderAndSkipsOthers) {
    Write("Items/b.json", R"({"type": "Item", "fields": {"id": "b"}})");
    Write("Items/a.json", R"({"type": "WeaponItem", "fields": {"id": "a"}})");
    Write("Items/Sub/c.json", R"({"type": "Item", "fields": {"id": "c"}})");
    Write("Items/config.json", R"({"type": "AdsConfig"})");
    Write("Items/broken.json", R"({"type": "Item", "fields": {"id": 1}})");
    Write("Items/readme.txt", "not an asset");
    Write("Other/d.json", R"({"type": "Item", "fields": {"id": "d"}})");
    ResourceCache cache(root_.string());
    LogCapture capture;
    std::vector<std::string> ids;
    for (const auto& item : cache.LoadAll<Item>("Items")) {
        ids.push_back(item->id);
    }
    // Paths compare by character code, where capital "S" comes before lower-case "a", so the
    // subfolder leads.
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b"}));  // "Items/Sub/c" < "Items/a" < "Items/b"
    // A single error also shows that the AdsConfig in the folder and the text file are passed over
    // without complaint, although a direct load of the wrong type does log one.
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);           // the broken one
    EXPECT_EQ(cache.LoadAll<WeaponItem>("Items").size(), 1u);
    EXPECT_TRUE(cache.LoadAll<Item>("Nowhere").empty());
}

TEST_F(ResourceCacheTest, UnloadUnusedAssetsKeepsWhatIsHeld) {
    Write("Items/Coin.json", R"({"type": "Item", "fields": {"id": "coin"}})");
    Write("Config/AdsConfig.json", R"({"type": "AdsConfig", "fields": {"noAdsItem": "Items/Coin"}})");
    Write("Config/Other.json", R"({"type": "AdsConfig"})");
    ResourceCache cache(root_.string());
    auto held = cache.Load<AdsConfig>("Config/Other");
    cache.Load<AdsConfig>("Config/AdsConfig");
    // Three, although two were asked for: the coin came in through the config's reference.
    EXPECT_EQ(cache.LoadedCount(), 3u);
    // The coin is in use until the config goes, so a single pass over the assets could miss it;
    // the count of 2 requires following the chain.
    EXPECT_EQ(cache.UnloadUnusedAssets(), 2);  // the config, then the item it held
    EXPECT_TRUE(cache.IsLoaded("Config/Other"));
    EXPECT_FALSE(cache.IsLoaded("Items/Coin"));
    EXPECT_EQ(cache.Load<AdsConfig>("Config/Other"), held);
}

TEST_F(ResourceCacheTest, AssetsMadeInCodeHaveNoPath) {
    auto item = Asset::Create<Item>("Temp");
    EXPECT_EQ(item->Name(), "Temp");
    EXPECT_TRUE(item->ResourcePath().empty());
    // Fields() reaches the same member by its described name, so a value set through it shows in
    // item->id and can be read back as text.
    EXPECT_TRUE(item->Fields().Set<std::string>("id", "made"));
    EXPECT_EQ(item->id, "made");
    EXPECT_EQ(item->Fields().GetText("id"), "made");
}

}  // namespace
