/*
 * Checks a reward bar that eases towards its share, shows it as a percentage and opens a box when
 * full. MakeBar() wires the component to real images and text, and the tests then let time pass
 * and read those widgets back.
 */
#include "game/flow/economy/BoxBar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/flow/GameFlowTestFixture.h"

namespace {

class BoxBarTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    BoxBar* MakeBar() {
        // The root is created inactive so that the references and the speed are set before the
        // component comes to life.
        Engine::GameObject* root = Engine::GameObject::Create("BoxBar", nullptr, false);
        ownImage_ = root->AddComponent<Engine::UI::Image>();
        auto* box = root->AddComponent<BoxBar>();
        fillImage_ = Engine::GameObject::Create("Fill", &root->transform())->AddComponent<Engine::UI::Image>();
        fillImage_->SetFillAmount(0.0f);
        box->Bar = Engine::Handle<Engine::UI::Image>(fillImage_);
        box->percentText = Engine::Handle<Engine::UI::Text>(
            Engine::GameObject::Create("Percent", &root->transform())->AddComponent<Engine::UI::Text>());
        box->OpenBox = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Open", &root->transform()));
        box->lerpSpeed = 5.0f;
        root->SetActive(true);
        return box;
    }

    Engine::UI::Image* ownImage_ = nullptr;
    Engine::UI::Image* fillImage_ = nullptr;
};

TEST_F(BoxBarTest, StartsEmptyAndEasesTowardsAQuarter) {
    BoxBar* box = MakeBar();
    StepFrames(1);
    EXPECT_EQ(box->percentText->text(), "%0");
    EXPECT_FALSE(box->OpenBox->ActiveSelf());
    StepSeconds(3.0);
    EXPECT_NEAR(fillImage_->fillAmount(), 0.25f, 0.001f);
    EXPECT_EQ(box->percentText->text(), "%25");
    StepSeconds(3.0);
    // Another three seconds show that the easing settles at a quarter and does not creep past it.
    EXPECT_LE(fillImage_->fillAmount(), 0.25f) << "it stays at its share";
}

TEST_F(BoxBarTest, HundredPointsOpenTheBoxAndEmptyTheBar) {
    BoxBar* box = MakeBar();
    StepFrames(1);
    // The bar already heads for 0.25 after its first frame; three calls of 25 points add 0.25
    // each, giving 0.25 + 0.75 = 1.
    for (int call = 0; call < 3; ++call) box->GetValue(25.0f);
    EXPECT_FLOAT_EQ(box->fill, 1.0f);
    StepSeconds(5.0);
    EXPECT_TRUE(box->OpenBox->ActiveSelf());
    EXPECT_FLOAT_EQ(fillImage_->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(box->oldValue, 0.0f);
    EXPECT_FALSE(box->percentText->gameObject().ActiveSelf());
    EXPECT_FALSE(ownImage_->Enabled());
    EXPECT_FALSE(box->control);
}

}  // namespace
