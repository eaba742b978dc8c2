/*
 * Exercises asset loading through the static Resources calls, using JSON files in a temporary
 * folder. The fixture makes the folder, points a Runtime at it and registers a component type and
 * an asset type; the tests then write their files and load them by path relative to that folder,
 * without the extension. One test goes on to Instantiate a loaded template and follows the
 * references its component received. Others check the listing of a folder and how cached assets
 * belong to the runtime that loaded them.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::FieldTableBuilder;
using Engine::ObjectTemplate;
using Engine::Resources;

// The default speed of 10 differs from the 42 in the test's JSON, so the assertion on 42 proves
// that the field was read from the file.
class ArrowConfig : public Engine::Asset {
    ENGINE_ASSET(ArrowConfig)
public:
    float speed = 10.0f;
    static void DescribeFields(FieldTableBuilder<ArrowConfig>& t) { t.Field("speed", &ArrowConfig::speed); }
};

// A bow that names the template it shoots and a configuration asset.
class Bow : public Engine::Behaviour {
    ENGINE_COMPONENT(Bow)
public:
    // In JSON both pointers are written as asset paths, such as "Arrows/Default", and arrive here
    // as the loaded assets.
    std::shared_ptr<ObjectTemplate> arrow;
    std::shared_ptr<ArrowConfig> config;
    static void DescribeFields(FieldTableBuilder<Bow>& t) {
        t.Field("arrow", &Bow::arrow);
        t.Field("config", &Bow::config);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so root_ has to stay declared above runtime_, whose
    // options are made from it.
    ResourcesTest() : root_(MakeRoot()), runtime_(Options(root_)) {
        Engine::ComponentRegistry::Register<Bow>();
        Engine::AssetRegistry::Register<ArrowConfig>();
    }
    ~ResourcesTest() override { fs::remove_all(root_); }

    static fs::path MakeRoot() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter
        // separates fixtures within one process: the second one ends in "-2".
        fs::path root = fs::temp_directory_path() /
                        ("quiver-resources-facade-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root);
        return root;
    }
    static Engine::RuntimeOptions Options(const fs::path& root) {
        Engine::RuntimeOptions options;
        options.assetsPath = root.string();
        return options;
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // following Load reads it.
        std::ofstream(path) << text;
    }

    fs::path root_;
    Engine::Runtime runtime_;
};

TEST_F(ResourcesTest, LoadsTemplatesThatReferenceOtherAssetsFromTheRuntimesFolder) {
    Write("Config/ArrowConfig.json", R"({"type": "ArrowConfig", "fields": {"speed": 42}})");
    Write("Arrows/Default.json", R"({"type": "ObjectTemplate", "root": {"tag": "As_Arrow"}})");
    Write("LevelPrefabs/Level_1.json", R"({"type": "ObjectTemplate", "root": {
        "components": [{"type": "Bow", "fields": {"arrow": "Arrows/Default", "config": "Config/ArrowConfig"}}]}})");

    std::shared_ptr<ObjectTemplate> level = Resources::Load<ObjectTemplate>("LevelPrefabs/Level_1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Level_1");
    // Pointer equality: a second load must return the same object, not an equal copy.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("LevelPrefabs/Level_1"), level);

    Engine::GameObject* copy = Engine::Instantiate(level);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Level_1(Clone)");
    auto* bow = copy->GetComponent<Bow>();
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->arrow, Resources::Load<ObjectTemplate>("Arrows/Default"));
    ASSERT_NE(bow->config, nullptr);
    EXPECT_FLOAT_EQ(bow->config->speed, 42.0f);
    Engine::GameObject* arrow = Engine::Instantiate(bow->arrow);
    EXPECT_TRUE(arrow->CompareTag("As_Arrow"));
    EXPECT_EQ(arrow->Name(), "Default(Clone)");
}

TEST_F(ResourcesTest, LoadAllTemplatesOfAFolder) {
    // Level_2 is written first, so the expected order cannot come from the order of writing.
    Write("LevelPrefabs/Level_2.json", R"({"type": "ObjectTemplate", "root": {}})");
    Write("LevelPrefabs/Level_1.json", R"({"type": "ObjectTemplate", "root": {}})");
    std::vector<std::string> names;
    for (const auto& level : Resources::LoadAll<ObjectTemplate>("LevelPrefabs")) {
        names.push_back(level->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Level_1", "Level_2"}));
}

TEST_F(ResourcesTest, EachRuntimeHasItsOwnCache) {
    Write("Config/ArrowConfig.json", R"({"type": "ArrowConfig"})");
    auto first = Resources::Load<ArrowConfig>("Config/ArrowConfig");
    {
        // While this runtime lives, Resources works through it; after the block the outer runtime
        // answers again. Holding "first" keeps its address from being reused, which makes
        // comparing the pointers meaningful.
        Engine::Runtime other(Options(root_));
        EXPECT_NE(Resources::Load<ArrowConfig>("Config/ArrowConfig"), first);
    }
    EXPECT_EQ(Resources::Load<ArrowConfig>("Config/ArrowConfig"), first);
}

}  // namespace
