/*
 * Walks a table of arrow item paths and expected kinds, loads each item, builds its arrow and
 * checks the parts a flight needs, then requires that the whole run logged no error or warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/AsRotation.h"
#include "game/flow/economy/ArrowItem.h"
#include "tests/support/TempPaths.h"

namespace {

// Every shipped arrow item carries the template of its own kind, and that template builds a flying arrow.
TEST(ShippedArrowsTest, EveryArrowItemHasATemplateOfItsKind) {
    // A data folder of its own keeps the run apart from other tests; it is removed at the end,
    // after the runtime that was given it.
    const std::filesystem::path data = TestSupport::UniqueTempPath("shipped-arrows");
    Engine::RuntimeOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    options.dataPath = data.string();
    auto runtime = std::make_unique<Engine::Runtime>(options);
    // Capture starts once the runtime is up, so start-up messages do not count but those from
    // loading and building the arrows do.
    Engine::LogCapture capture;
    const std::pair<const char*, ArrowType> cases[] = {
        {"Items/ArrowDefault", ArrowType::DefaultArrow},   {"Items/ArrowExplosive", ArrowType::ExplosiveArrow},
        {"Items/ArrowPiercing", ArrowType::PiercingArrow}, {"Items/ArrowFire", ArrowType::FireArrow},
        {"Items/ArrowStealth", ArrowType::StealthArrow},
    };
    for (const auto& [path, kind] : cases) {
        auto item = Engine::Resources::Load<Models::ArrowItem>(path);
        // Pointers used further on are asserted, because going on with a null one would crash the
        // test instead of naming the path that failed.
        ASSERT_NE(item, nullptr) << path;
        ASSERT_NE(item->Bullet, nullptr) << path;
        Engine::GameObject* arrow = Engine::Instantiate(item->Bullet);
        ASSERT_NE(arrow, nullptr) << path;
        EXPECT_TRUE(arrow->CompareTag("As_Arrow")) << path;
        auto* bullet = arrow->GetComponent<AsBullet>();
        ASSERT_NE(bullet, nullptr) << path;
        EXPECT_EQ(bullet->arrowType, kind) << path;
        EXPECT_GT(bullet->Damage, 0) << path;
        EXPECT_NE(bullet->rotationObject.Get(), nullptr) << path;
        EXPECT_TRUE(bullet->trailEffect) << path;
        auto* body = arrow->GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << path;
        EXPECT_TRUE(body->useGravity()) << path;
        // Destroyed at once, so no arrow is still in the scene when the next one is built.
        Engine::DestroyImmediate(arrow);
    }
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Warning).empty());
    runtime.reset();
    std::filesystem::remove_all(data);
}

}  // namespace
