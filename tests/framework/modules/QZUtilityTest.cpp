#include "framework/modules/QZUtility.h"

#include <gtest/gtest.h>

#include "framework/support/FakeModule.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

class QZUtilityTest : public FrameworkTestFixture {};

TEST_F(QZUtilityTest, LoadsConfigByShortTypeNameUnderConfig) {
    WriteAsset("Config/FakeModuleConfig",
               R"({"type": "FakeModuleConfig", "fields": {"enabled": false, "logFlags": "Warning",
                   "AutoInitialize": true, "OverrideLogFlagsToAllOnDebugMode": false}})");
    StartRuntime();
    auto config = QZUtility::LoadConfig<FakeModuleConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->Enabled());
    EXPECT_EQ(config->LogFlags(), Utilities::LogFlags::Warning);
    EXPECT_TRUE(config->AutoInitialize);
    EXPECT_FALSE(config->OverrideLogFlagsToAllOnDebugMode);
    EXPECT_EQ(config->ResourcePath(), "Config/FakeModuleConfig");
    EXPECT_EQ(QZUtility::LoadConfig<FakeModuleConfig>(), config);
}

TEST_F(QZUtilityTest, MissingAssetGivesNoConfigAndDefaultsAreKept) {
    StartRuntime();
    EXPECT_EQ(QZUtility::LoadConfig<FakeModuleConfig>(), nullptr);
    FakeModuleConfig defaults;
    EXPECT_TRUE(defaults.OverrideLogFlagsToAllOnDebugMode);
    EXPECT_FALSE(defaults.AutoInitialize);
}

TEST_F(QZUtilityTest, MalformedAssetGivesNoConfigAndTheModuleFailsCleanly) {
    WriteAsset("Config/FakeModuleConfig", R"({"type": "FakeModuleConfig", "fields": {"enabled": "yes"}})");
    StartRuntime();
    FakeModule::Instance().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Plain("FAKEMODULE", "Config is not found!")));
    EXPECT_FALSE(FakeModule::Instance().Ready());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
