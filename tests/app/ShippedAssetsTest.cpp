#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/kelmo/KelmoSettings.h"
#include "support/SandboxFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Every JSON file of the shipped assets folder (configurations, item definitions, templates, scenes...) loads
// with every layer's types registered, with no error and no key or field its reader does not know. The
// loaders' lines name the file and the JSON path: "<assets>/UI/TopBar.json: $.root...fields.x: ...".
TEST(ShippedAssetsTest, EveryAssetFileLoadsWithoutErrorsOrUnknownFields) {
    TestSupport::SandboxFolders folders("shipped-assets");
    Engine::LogCapture capture;
    App::SessionOptions options;
    options.assetsPath = App::DefaultAssetsPath();
    options.dataDir = folders.Options().dataPath;
    options.offline = true;
    options.bot = false;
    App::Session session(options);
    ASSERT_TRUE(session.Start());  // registers every layer's types; what start-up reads is checked below too
    // Types that only register when code first asks for them by type.
    Engine::AssetRegistry::Register<Engine::PhysicsSettings>();
    Engine::AssetRegistry::Register<CorvaneGames::Pellmark::GameUtilities::GameConfig>();
    Engine::AssetRegistry::Register<CorvaneGames::Pellmark::KelmoSettings>();

    Engine::ResourceCache& cache = Engine::Resources::Cache();
    const std::vector<std::string> paths = cache.ListFolder("");
    ASSERT_FALSE(paths.empty()) << cache.AssetsRoot();
    std::vector<std::string> failures;
    for (const std::string& path : paths) {
        if (cache.Load(path) == nullptr) {
            failures.push_back(cache.FilePath(path) + ": does not load");
        }
    }

    const std::string filePrefix = cache.FilePath("x").substr(0, cache.FilePath("x").size() - 6);  // "<assets>/"
    const std::string unknownField = ": " + std::string(Engine::FieldReadContext::kUnknownFieldWarning);
    const std::string unknownKey = ": " + std::string(Engine::FieldReadContext::kUnknownKeyWarning);
    for (const Engine::LogLine& line : capture.Lines()) {
        const bool aboutAFile = line.text.rfind(filePrefix, 0) == 0 || line.text.rfind("Resources: ", 0) == 0;
        if (!aboutAFile) {
            continue;
        }
        const bool unknown = EndsWith(line.text, unknownField) || EndsWith(line.text, unknownKey);
        if (line.level == Engine::LogLevel::Error || line.level == Engine::LogLevel::Exception ||
            (line.level == Engine::LogLevel::Warning && unknown)) {
            failures.push_back(line.text);
        }
    }
    EXPECT_EQ(failures, std::vector<std::string>{}) << "of " << paths.size() << " asset files";
}

}  // namespace
