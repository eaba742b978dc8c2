/*
 * Checks how the target marker sets its opacity and scale from the target and the player's
 * distance to it. SetUp puts the marker, its image, a target and a player into the scene but
 * leaves the marker's target unset, so each test assigns it when needed. The marker updates as
 * frames are stepped.
 */
#include "game/combat/indicators/TargetIndicatorView.h"

#include <gtest/gtest.h>

#include "game/combat/arrow/CombatTestFixture.h"

namespace CombatTesting {
namespace {

class TargetIndicatorViewTest : public CombatTestFixture {
protected:
    void SetUp() override {
        CombatTestFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Marker");
        marker_ = object->AddComponent<TargetIndicatorView>();
        marker_->indicatorImage = Engine::Handle<Engine::UI::Image>(object->AddComponent<Engine::UI::Image>());
        target_ = Engine::GameObject::Create("Target");
        player_ = Engine::GameObject::Create("Player");
        // The player stays at the origin, so the target's z coordinate is the distance.
        marker_->player = Engine::Handle<Engine::Transform>(&player_->transform());
    }

    TargetIndicatorView* marker_ = nullptr;
    Engine::GameObject* target_ = nullptr;
    Engine::GameObject* player_ = nullptr;
};

TEST_F(TargetIndicatorViewTest, WithoutATargetTheMarkerIsTransparent) {
    StepFrames(1);
    EXPECT_FLOAT_EQ(marker_->indicatorImage->color().a, 0.0f);
    marker_->target = Engine::Handle<Engine::Transform>(&target_->transform());
    target_->transform().SetPosition({0, 0, 50});
    StepFrames(1);
    EXPECT_FLOAT_EQ(marker_->indicatorImage->color().a, 1.0f);
}

TEST_F(TargetIndicatorViewTest, TheMarkerShrinksAndVanishesAsThePlayerGetsClose) {
    marker_->target = Engine::Handle<Engine::Transform>(&target_->transform());
    struct Case {
        float distance;
        float expectedScale;
    };
    // A start value that fits none of the cases, so the first one proves that the marker writes
    // the scale itself.
    marker_->transform().SetLocalScale(glm::vec3(0.5f));
    // The order matters, as each case starts from the scale left by the one before. At 20 the
    // scale is 20 / 35, about 0.57. At exactly 35 it is left as it was, so the same distance gives
    // 1 the first time and 0.57 the second. At 14 the marker goes straight to 0 and not to 14 /
    // 35.
    for (const Case& c : {Case{50.0f, 1.0f}, Case{35.0f, 1.0f}, Case{20.0f, 20.0f / 35.0f}, Case{35.0f, 20.0f / 35.0f},
                          Case{14.0f, 0.0f}}) {
        target_->transform().SetPosition({0, 0, c.distance});
        StepFrames(1);
        EXPECT_NEAR(marker_->transform().localScale().x, c.expectedScale, 1e-5f) << c.distance;
    }
}

}  // namespace
}  // namespace CombatTesting
