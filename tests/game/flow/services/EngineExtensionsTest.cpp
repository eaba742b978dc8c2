/*
 * Covers the small helpers around engine objects: testing a layer mask, finding a component in a
 * child by index or at random, projecting a point to the screen, and logging with the component's
 * name in front. The tests share no state of their own. They concentrate on input at the edges,
 * such as layers outside 0 to 31, indexes past the last child, childless parents and points behind
 * the camera.
 */
#include "game/flow/services/EngineExtensions.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class EngineExtensionsTest : public GameFlowTestFixture {};

TEST_F(EngineExtensionsTest, IncludesTestsTheLayerBitUnsigned) {
    struct Case {
        int mask;
        int layer;
        bool included;
    };
    // Layer 31 is the sign bit of an int, so the mask is built from 1u and cast. The layer wraps
    // to its low five bits: 32 becomes 0 and -1 becomes 31, which is why both match.
    const Case cases[] = {
        {1 << 0, 0, true},
        {1 << 5, 5, true},
        {1 << 5, 4, false},
        {static_cast<int>(1u << 31), 31, true},
        {~0, 31, true},
        {1 << 0, 32, true},  // taken modulo 32
        {static_cast<int>(1u << 31), -1, true},
        {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineExtensions::Includes(Engine::LayerMask(c.mask), c.layer), c.included)
            << c.mask << " / " << c.layer;
    }
}

TEST_F(EngineExtensionsTest, ChildLookUpsStopAtTheChildCount) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject::Create("Plain", &parent->transform());
    Engine::GameObject* labelled = Engine::GameObject::Create("Labelled", &parent->transform());
    auto* label = labelled->AddComponent<Engine::UI::Text>();

    // The output starts out non-null so that the failed look-up has something to clear; a caller
    // never keeps a stale component after a false result.
    Engine::UI::Text* child = label;
    EXPECT_FALSE(EngineExtensions::TryGetComponentInChildrenAt(*parent, 0, child));
    EXPECT_EQ(child, nullptr);
    EXPECT_TRUE(EngineExtensions::TryGetComponentInChildrenAt(parent->transform(), 1, child));
    EXPECT_EQ(child, label);
    EXPECT_FALSE(EngineExtensions::TryGetComponentInChildrenAt(*label, 2, child));  // a leaf: no children
    // The parent has two children, so index 2 is the first one past the end. The output still held
    // the label from the earlier success and has to come back null.
    EXPECT_FALSE(EngineExtensions::TryGetComponentInChildrenAt(*parent, 2, child));
    EXPECT_EQ(child, nullptr);

    EXPECT_EQ(EngineExtensions::RandomChild(labelled->transform()), nullptr);
    EXPECT_FALSE(EngineExtensions::TryGetComponentInRandomChild(labelled->transform(), child));
    Engine::Transform* picked = EngineExtensions::RandomChild(parent->transform());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->parent(), &parent->transform());
}

TEST_F(EngineExtensionsTest, PointsBehindTheCameraProjectJustInFrontOfIt) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::RenderCamera>();
    const glm::vec3 behind(2.0f, 1.0f, -4.0f);  // the camera looks along +z from the origin
    // The point is moved along the view axis by 1.01 times its depth: z goes from -4 to -4 + 4.04
    // = 0.04, just in front of the camera, while x and y stay 2 and 1. Projecting the negative
    // depth directly would mirror the point to the other side of the screen.
    const glm::vec3 moved = behind - glm::vec3(0, 0, 1) * (-4.0f) * 1.01f;
    const glm::vec3 expected = camera->WorldToScreenPoint(moved);
    const glm::vec2 projected = EngineExtensions::WorldToScreenPointProjected(*camera, behind);
    EXPECT_NEAR(projected.x, expected.x, 1e-3f);
    EXPECT_NEAR(projected.y, expected.y, 1e-3f);
    EXPECT_GT(projected.x, camera->pixelWidth() / 2.0f);  // right of the centre, where the point lies

    const glm::vec3 ahead(1.0f, 0.5f, 10.0f);
    const glm::vec3 direct = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(EngineExtensions::WorldToScreenPointProjected(*camera, ahead).x, direct.x, 1e-3f);
}

TEST_F(EngineExtensionsTest, LogLinesNameTheComponent) {
    auto* label = Engine::GameObject::Create("Score")->AddComponent<Engine::UI::Text>();
    EngineExtensions::Log(*label, "shown");
    EngineExtensions::LogWarning(*label, "late");
    EngineExtensions::LogError(*label, "broken");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, "[Score (Text)]: shown"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, "[Score (Text)]: late"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "[Score (Text)]: broken"));
}

}  // namespace
}  // namespace GameFlowTesting
