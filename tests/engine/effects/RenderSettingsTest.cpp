/*
 * Sets a skybox, fog and a fog start distance under one Runtime, then checks that the same static
 * accessors give null, false and zero under the next one.
 */
#include "engine/effects/RenderSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

TEST(RenderSettingsTest, EachRuntimeStartsWithoutSkyOrFog) {
    auto night = std::make_shared<Material>();
    {
        // The braces end this Runtime before the second one is built, so the two are never alive
        // together.
        Runtime runtime;
        RenderSettings::SetSkybox(night);
        RenderSettings::SetFog(true);
        RenderSettings::SetFogStartDistance(35.0f);
        EXPECT_EQ(RenderSettings::Skybox(), night);
        EXPECT_TRUE(RenderSettings::Fog());
        EXPECT_EQ(RenderSettings::FogStartDistance(), 35.0f);
    }
    Runtime runtime;
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogStartDistance(), 0.0f);
}

}  // namespace
}  // namespace Engine
