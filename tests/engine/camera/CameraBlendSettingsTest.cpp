/*
 * Checks how CameraBlendSettings picks the blend for a change from one named camera to another,
 * with settings built in code and read from a JSON document. Find tries the custom entries by how
 * specific they are and falls back to defaultBlend.
 */
#include "engine/camera/CameraBlendSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/FieldReadContext.h"

namespace Engine {
namespace {

struct LookupCase {
    std::string from;
    std::string to;
    float timeSec;
};

TEST(CameraBlendSettingsTest, ExactPairThenAnyToThenFromAnyThenDefault) {
    CameraBlendSettings settings;
    const std::string any(CameraBlendSettings::kAnyCamera);
    settings.defaultBlend = {CameraBlendStyle::EaseInOut, 9.0f};
    // The times differ so that the result tells which entry matched. The exact pair stands last,
    // so it must win by being specific and not by its place in the list. Direction counts too: B
    // to A matches nothing and gets the default's 9.
    settings.customBlends = {
        {"A", any, {CameraBlendStyle::Linear, 3.0f}},
        {any, "B", {CameraBlendStyle::Linear, 2.0f}},
        {"A", "B", {CameraBlendStyle::Linear, 1.0f}},
    };
    const std::vector<LookupCase> cases = {
        {"A", "B", 1.0f}, {"C", "B", 2.0f}, {"A", "C", 3.0f}, {"C", "D", 9.0f}, {"B", "A", 9.0f},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(settings.Find(c.from, c.to).timeSec, c.timeSec) << c.from << " -> " << c.to;
    }
}

TEST(CameraBlendSettingsTest, ReadsFromItsAssetByEnumeratorNames) {
    const nlohmann::json document = nlohmann::json::parse(R"({ "type": "CameraBlendSettings", "fields": {
        "defaultBlend": { "style": "Linear", "timeSec": 0.5 },
        "customBlends": [ { "from": "TPS", "to": "FPS", "blend": { "style": "Cut", "timeSec": 0 } } ] } })");
    CameraBlendSettings settings;
    FieldReadContext context("CameraBlendSettings.json");
    ASSERT_TRUE(settings.ReadDocument(document, context));
    EXPECT_EQ(settings.defaultBlend.style, CameraBlendStyle::Linear);
    EXPECT_EQ(settings.defaultBlend.timeSec, 0.5f);
    EXPECT_TRUE(settings.Find("TPS", "FPS").IsCut());
    // The entry covers TPS to FPS; the way back falls to the half-second Linear default.
    EXPECT_FALSE(settings.Find("FPS", "TPS").IsCut());
}

}  // namespace
}  // namespace Engine
