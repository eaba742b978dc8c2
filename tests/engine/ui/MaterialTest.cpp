/*
 * Checks that a material's float, colour and texture entries can be reached by property name or by
 * the integer id PropertyToId gives for that name. Ids resolve back to names, so a write through
 * an id can create an entry. The last test fills the same entries from JSON instead of setters.
 */
#include "engine/ui/Material.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReadContext.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

TEST(MaterialTest, PropertiesByNameAndById) {
    Material material;
    material.SetFloat("_RenderBelow", 0.25f);
    const int renderBelow = Material::PropertyToId("_RenderBelow");
    EXPECT_EQ(material.GetFloat(renderBelow), 0.25f);
    material.SetFloat(renderBelow, 0.75f);
    EXPECT_EQ(material.GetFloat("_RenderBelow"), 0.75f);
    // The write by id must update the entry made by name; a second entry would make the size 2.
    EXPECT_EQ(material.floats.size(), 1u);

    const int bump = Material::PropertyToId("_BumpMap");
    material.SetTexture(bump, "Armor_02_N");  // added under the name the id came from
    EXPECT_EQ(material.GetTexture("_BumpMap"), "Armor_02_N");
    material.SetColor("_Color", Color::kRed);
    EXPECT_EQ(material.GetColor("_Color"), Color::kRed);
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_MainTex"));
    EXPECT_EQ(material.GetTexture("_MainTex"), "");
    // Reads of absent properties give a neutral value, "" or 0, rather than failing.
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
}

TEST(MaterialTest, UnknownIdIsWarnedAndIgnored) {
    Material material;
    material.SetName("Fill");
    LogCapture capture;
    // No PropertyToId call returned this id here, so there is no name to store the value under.
    material.SetFloat(12345, 1.0f);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "Material 'Fill': no property name is known for id 12345"));
    EXPECT_TRUE(material.floats.empty());
}

TEST(MaterialTest, ReadsItsPropertiesFromAnAsset) {
    Material material;
    FieldReadContext context("Materials/LootFill.json");
    ASSERT_TRUE(material.ReadDocument(nlohmann::json::parse(R"({ "type": "Material", "fields": {
        "shader": "UI/FillBar", "floats": [ { "name": "_RenderBelow", "value": 0.4 } ],
        "colors": [ { "name": "_Color", "value": [0, 1, 0] } ] } })"),
                                      context));
    EXPECT_EQ(material.shader, "UI/FillBar");
    EXPECT_FLOAT_EQ(material.GetFloat("_RenderBelow"), 0.4f);
    EXPECT_EQ(material.GetColor("_Color"), Color::kGreen);
}

}  // namespace
}  // namespace Engine
