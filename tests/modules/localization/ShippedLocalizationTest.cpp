/*
 * Runs the engine on the repository's real asset folder rather than on written test assets, and
 * compares what it loads with pinned values and with a fresh import of the source sheet. SetUp
 * builds a runtime whose data goes to a temporary folder, and TearDown removes both. An edit to
 * the sheet, the store or the configuration that is not carried over to its counterpart makes
 * these tests fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "modules/localization/Scriptables/BaseDataStore.h"
#include "modules/localization/Scriptables/LanguageConfig.h"
#include "modules/localization/Scriptables/RawDataStore.h"
#include "modules/localization/Utility/DataUtility.h"
#include "modules/remoteconfig/firebase/FirebaseRemoteConfigServiceConfig.h"

namespace CorvaneGames::Localization::Testing {
namespace {

// The shipped localization assets load, validate cleanly and match the sheet they were imported from.
class ShippedLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dataPath_ = std::filesystem::temp_directory_path() /
                    ("quiver-localization-shipped-" + std::to_string(::getpid()));
        options.dataPath = dataPath_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime has to go first, so that its data folder is not deleted while the engine is
        // still running.
        runtime_.reset();
        std::filesystem::remove_all(dataPath_);
    }

    // Constructed before SetUp creates the runtime and, being declared first, destroyed last, so
    // messages from the engine's own start are captured as well.
    Engine::LogCapture capture_;
    std::filesystem::path dataPath_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ShippedLocalizationTest, TheConfigurationValidatesAndTheStoreMatchesItsSheet) {
    auto config = Engine::Resources::Load<Scriptables::LanguageConfig>("Config/LanguageConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(static_cast<int>(config->LogLevel), 12);
    // Validation rewrites its object, so it runs on a copy and the loaded asset stays available
    // for the comparison. Equal flags mean that validation had nothing to add, drop or switch on.
    Scriptables::LanguageConfig validated = *config;
    validated.OnValidate();
    EXPECT_EQ(validated.defaultLanguageError, "");
    EXPECT_EQ(validated.DefaultLanguageCode, "en");
    EXPECT_EQ(validated.ActiveLocaleSettings, config->ActiveLocaleSettings);

    auto store = Engine::Resources::Load<Scriptables::BaseDataStore>("Config/MainDataStore");
    ASSERT_NE(store, nullptr);
    Scriptables::RawDataStore imported;
    imported.importPaths = std::string(QUIVER_SOURCE_DIR) + "/assets/Localization/ConsentTexts.tsv";
    imported.Import();
    // Whole maps are compared, so a text changed, added or removed on one side alone is noticed.
    EXPECT_EQ(imported.Data, store->Data);
    // Kept last so that it covers the loading, the validation and the import above.
    EXPECT_TRUE(capture_.Texts(Engine::LogLevel::Error).empty());
}

TEST_F(ShippedLocalizationTest, TheFirebaseProviderConfigurationHoldsItsDefaults) {
    auto config =
        Engine::Resources::Load<QuellinModule::Services::Firebase::FirebaseRemoteConfigServiceConfig>(
            "Config/FirebaseRemoteConfigServiceConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->fetchTimeout, 5000u);
    EXPECT_EQ(config->fetchCacheDuration, 5000u);
    EXPECT_EQ(config->initializeTimeout, 5000u);
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing
