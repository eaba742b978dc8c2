/*
 * Hands coin pack sizes to the store scene's ChestOpenClosed and reads back which coin piles are
 * active and which state the chest animator plays. SetUp builds the scene by hand: an animator
 * asset, five piles, a chest and a label, all assigned to the component's fields before the first
 * frame. The animator takes up a new state when frames run, so each test steps between the call
 * and the check.
 */
#include "game/flow/economy/StoreScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "game/flow/GameFlowTestFixture.h"

namespace {

using Managers::StoreScene;

class StoreSceneTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // Opening lasts half a second and leads to Open at its full length. That is the only
        // transition, so Closed and Closing change only when code plays another state. The asset
        // must be written before the controller is loaded below.
        WriteAsset("Animators/Chest", R"({"type": "AnimatorController", "fields": {
            "layers": [{"name": "Base Layer", "defaultState": "MoneyBoxGoldClosed", "states": [
              {"name": "MoneyBoxGoldClosed", "length": 1},
              {"name": "MoneyBoxGoldClosing", "length": 1},
              {"name": "MoneyBoxGoldOpening", "length": 0.5},
              {"name": "MoneyBoxGoldOpen", "length": 1, "loop": true, "tag": "Opened"}],
            "transitions": [{"from": "MoneyBoxGoldOpening", "to": "MoneyBoxGoldOpen", "hasExitTime": true, "exitTime": 1}]}]}})");
        Engine::GameObject* root = Engine::GameObject::Create("Store");
        store_ = root->AddComponent<StoreScene>();
        // These are pointers to the component's own handles, so the loop assigns the fields
        // themselves. They run from the smallest pack to the largest.
        Engine::Handle<Engine::GameObject>* piles[] = {&store_->coin10KModel, &store_->coin25KModel,
                                                       &store_->coin50KModel, &store_->coin100KModel,
                                                       &store_->coin200KModel};
        for (int i = 0; i < 5; ++i) *piles[i] = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Pile" + std::to_string(i), &root->transform()));
        Engine::GameObject* chest = Engine::GameObject::Create("Chest", &root->transform());
        animator_ = chest->AddComponent<Engine::Animator>();
        animator_->SetController(Engine::Resources::Load<Engine::AnimatorController>("Animators/Chest"));
        store_->chest = Engine::Handle<Engine::Animator>(animator_);
        label_ = Engine::GameObject::Create("Amount", &root->transform())->AddComponent<Engine::UI::RichText>();
        store_->coinAmount = Engine::Handle<Engine::UI::TextBase>(label_);
        StepFrames(1);
    }

    // Gives one digit per pile, smallest pack first, so "11000" means that the 10K and 25K piles
    // are showing.
    std::string Piles() const {
        std::string shown;
        for (auto* pile : {&store_->coin10KModel, &store_->coin25KModel, &store_->coin50KModel, &store_->coin100KModel,
                           &store_->coin200KModel})
            shown += (*pile)->ActiveSelf() ? "1" : "0";
        return shown;
    }
    bool Playing(const char* state) const { return animator_->GetCurrentAnimatorStateInfo(0).IsName(state); }

    StoreScene* store_ = nullptr;
    Engine::Animator* animator_ = nullptr;
    Engine::UI::RichText* label_ = nullptr;
};

TEST_F(StoreSceneTest, PilesGrowWithThePackAndTheChestOpensForTheLargeOnes) {
    struct Case {
        int amount;
        const char* piles;
        const char* state;
    };
    // Each larger pack adds a pile, and the chest opens from 100000 upwards. 5000 matches none of
    // the five pack sizes and is expected to look like the largest pack, not like a small one.
    const Case cases[] = {{10000, "10000", "MoneyBoxGoldClosed"},   {25000, "11000", "MoneyBoxGoldClosed"},
                          {50000, "11100", "MoneyBoxGoldClosed"},   {100000, "11110", "MoneyBoxGoldOpening"},
                          {200000, "11111", "MoneyBoxGoldOpening"}, {5000, "11111", "MoneyBoxGoldOpening"}};
    for (const Case& c : cases) {
        // Each case starts from a closed chest; without this, an Opening state left by the case
        // before could satisfy the check.
        animator_->Play("MoneyBoxGoldClosed", 0);
        StepFrames(1);
        store_->ChestOpenClosed(c.amount);
        StepFrames(1);
        EXPECT_EQ(Piles(), c.piles) << c.amount;
        EXPECT_TRUE(Playing(c.state)) << c.amount;
        EXPECT_TRUE(label_->gameObject().ActiveSelf());
    }
}

TEST_F(StoreSceneTest, ASmallPackClosesAnOpenChest) {
    store_->ChestOpenClosed(200000);
    // One second outlasts the half second of opening, so the chest has reached its looping Open
    // state before the small pack arrives.
    StepSeconds(1.0);
    ASSERT_TRUE(Playing("MoneyBoxGoldOpen"));
    store_->ChestOpenClosed(25000);
    StepFrames(1);
    // A small pack plays Closing only when the chest is open; in the test above, a chest that was
    // already closed stayed in Closed.
    EXPECT_TRUE(Playing("MoneyBoxGoldClosing"));
    EXPECT_EQ(Piles(), "11000");
}

}  // namespace
