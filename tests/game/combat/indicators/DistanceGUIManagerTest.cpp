/*
 * Drives the HUD banner that reports shot distances and checks its text, icon, visibility and
 * best-distance record. SetUp wires a panel with a text and an image to the component and steps
 * one frame, after which the panel is hidden. The tests then call the show methods and let game
 * time pass to see whether the panel goes away again.
 */
#include "game/combat/indicators/DistanceGUIManager.h"

#include <gtest/gtest.h>

#include "game/combat/arrow/CombatTestFixture.h"
#include "game/flow/services/PlayerData.h"

namespace CombatTesting {
namespace {

class DistanceGUIManagerTest : public CombatTestFixture {
protected:
    void SetUp() override {
        CombatTestFixture::SetUp();
        Engine::GameObject* hud = Engine::GameObject::Create("Hud");
        banner_ = hud->AddComponent<DistanceGUIManager>();
        // The panel is a child of the HUD object, so hiding it does not deactivate the object that
        // carries the banner component.
        Engine::GameObject* panel = Engine::GameObject::Create("Panel", &hud->transform());
        banner_->DistancePanel = Engine::Handle<Engine::GameObject>(panel);
        banner_->distanceText =
            Engine::Handle<Engine::UI::Text>(Engine::GameObject::Create("Text", &panel->transform())->AddComponent<Engine::UI::Text>());
        banner_->showImage =
            Engine::Handle<Engine::UI::Image>(Engine::GameObject::Create("Icon", &panel->transform())->AddComponent<Engine::UI::Image>());
        banner_->HeadShotIcon = "head";
        StepFrames(1);
    }

    DistanceGUIManager* banner_ = nullptr;
};

TEST_F(DistanceGUIManagerTest, AHeadShotShowsTheWholeMetresAndHidesAfterTwoSecondsOfGameTime) {
    EXPECT_FALSE(banner_->DistancePanel->ActiveSelf());
    // The static call gets no banner passed in; it has to find the one from SetUp by itself.
    DistanceGUIManager::ShowIconIfAny(IconState::HeadShot, 12.7f);
    EXPECT_TRUE(banner_->DistancePanel->ActiveSelf());
    // The metres are cut off and not rounded: 12.7 gives 12.
    EXPECT_EQ(banner_->distanceText->text(), "12 m.\n");
    EXPECT_EQ(banner_->showImage->sprite(), "head");
    Engine::Time::SetTimeScale(0.5f);
    StepSeconds(3.0);  // 1.5 s of game time
    EXPECT_TRUE(banner_->DistancePanel->ActiveSelf());
    // Adds 1.2 × 0.5 = 0.6 s of game time, which makes 2.1 s in total and passes the two-second
    // limit.
    StepSeconds(1.2);
    EXPECT_FALSE(banner_->DistancePanel->ActiveSelf());
}

TEST_F(DistanceGUIManagerTest, AKillPartStateKeepsTheFormerTextAndIcon) {
    banner_->ShowIcon(IconState::HeadShot, 30.0f);
    // The distance of 0 is not written either: the text still reads 30 m from the head shot
    // before.
    banner_->ShowIcon(IconState::KillSpine, 0.0f);
    EXPECT_EQ(banner_->distanceText->text(), "30 m.\n");
    EXPECT_TRUE(banner_->DistancePanel->ActiveSelf());
}

TEST_F(DistanceGUIManagerTest, ABodyPartMissingFromTheMapLeavesTheBannerOnWithoutATimer) {
    banner_->ShowBodyIcon(Engine::BodyPart::LeftKnee);
    // Five seconds is well past the two after which a head shot hides the panel.
    StepSeconds(5.0);
    EXPECT_TRUE(banner_->DistancePanel->ActiveSelf());
}

TEST_F(DistanceGUIManagerTest, TheBestDistanceIsTwiceTheLongestKill) {
    // The stored record and the component's own copy start from the same value, so both can be
    // seen to rise.
    Models::PlayerData::SetBestDistance(10.0f);
    banner_->BestDistance = 10.0f;
    banner_->AddScore(10, 40.0f, 0);
    EXPECT_FLOAT_EQ(banner_->BestDistance, 80.0f);
    EXPECT_FLOAT_EQ(Models::PlayerData::BestDistance(), 80.0f);
    // 2 × 30 = 60 stays below the record of 80, so only lastestDistance changes.
    banner_->AddScore(10, 30.0f, 0);
    EXPECT_FLOAT_EQ(banner_->lastestDistance, 60.0f);
    EXPECT_FLOAT_EQ(Models::PlayerData::BestDistance(), 80.0f);
}

}  // namespace
}  // namespace CombatTesting
