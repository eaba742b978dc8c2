/*
 * Checks the mapping between layer names, numbers and mask bits, and where the names come from. A
 * running Runtime supplies names from its settings asset; without one, or with a malformed asset,
 * the engine's own layers remain. Normalizing brings a name list to exactly 32 entries.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "support/TempPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace Engine;

namespace {

TEST(LayerMaskTest, TheSettingsAssetNamesTheLayers) {
    Runtime runtime(PhysicsTestKit::Options());
    struct Case {
        const char* name;
        int layer;
    };
    // Lookup is case-sensitive, and an unknown or empty name gives -1.
    const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                          {"UI", 5},      {"DoubleShot", 8},    {"doubleshot", -1},     {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // An unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "DoubleShot", "NoSuchLayer"), (1 << 0) | (1 << 8));
    std::vector<std::string> names{"Water", "UI"};
    EXPECT_EQ(LayerMask::GetMask(names), (1 << 4) | (1 << 5));
    EXPECT_EQ(LayerMask::kDefaultRaycastLayers, ~(1 << 2));
}

TEST(LayerMaskTest, WithoutARuntimeOnlyTheEngineLayersHaveNames) {
    // A Runtime left alive by another test would supply its names and spoil the check.
    ASSERT_FALSE(Runtime::HasCurrent());
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("DoubleShot"), -1);
}

TEST(LayerMaskTest, AMalformedSettingsAssetLeavesTheEngineLayers) {
    std::filesystem::path root = TestSupport::UniqueTempPath("physics-settings-malformed");
    std::filesystem::create_directories(root / "Settings");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // Runtime reads it. The layers field holds a string where a list belongs.
    std::ofstream(root / "Settings" / "Physics.json")
        << R"({ "type": "PhysicsSettings", "fields": { "layers": "DoubleShot" } })";
    // Capturing starts before the Runtime is built, because the message is logged during its
    // construction.
    LogCapture capture;
    Engine::RuntimeOptions options;
    options.assetsPath = root.string();
    Runtime runtime(options);
    EXPECT_EQ(LayerMask::NameToLayer("DoubleShot"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_TRUE(capture.ContainsFragment("Physics.json"));
    std::filesystem::remove_all(root);
}

TEST(LayerMaskTest, AnOverlongLayerListIsCut) {
    LogCapture capture;
    PhysicsSettings settings;
    // The list is cut to 32 names, one for each bit of a mask.
    settings.layers.assign(40, "Layer");
    EXPECT_EQ(settings.NormalizedLayers().size(), 32u);
    EXPECT_TRUE(capture.ContainsFragment("40 layer names given"));
    settings.layers = {"OnlyOne"};
    std::vector<std::string> padded = settings.NormalizedLayers();
    ASSERT_EQ(padded.size(), 32u);
    EXPECT_EQ(padded[0], "OnlyOne");
    EXPECT_EQ(padded[31], "");
}

}  // namespace
