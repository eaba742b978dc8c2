/*
 * Checks bursts of coins that fly from a start point to a counter out of a fixed pool.
 * MakeManager() builds a manager with a known pool, spread and flight time, and the tests launch
 * bursts, step past the flight time and look at the child objects the coins live on. The checks
 * cover a drained pool, paused time, start positions, coin pictures and the money display of the
 * top bar. Coins() is read for landed coins, apart from the inventory balance.
 */
#include "game/flow/economy/CoinManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/flow/economy/EconomyFixture.h"
#include "game/flow/models/ScreenTestSupport.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/topbar/TopBarView.h"
#include "game/screens/topbar/TopBarViewModel.h"

namespace {

using Managers::CoinManager;

class CoinManagerTest : public EconomyTesting::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // MakeManager() loads the template from this path, so it has to exist first. Its "Plain"
        // sprite differs from the manager's "GoldCoin", which lets a test tell whether a coin was
        // given a new picture.
        WriteAsset("UI/FlyingCoin", R"({"type": "ObjectTemplate", "root": {"name": "Coin",
            "components": [{"type": "Image", "fields": {"sprite": "Plain"}}]}})");
    }

    // A coin manager over a pool of `poolSize` coins, flights of exactly 0.5 s.
    CoinManager* MakeManager(int poolSize) {
        // The prefab and the pool size must be set before the object is activated; after that the
        // idle count can be read without stepping a frame.
        Engine::GameObject* object = Engine::GameObject::Create("Coins", nullptr, false);
        auto* coins = object->AddComponent<CoinManager>();
        coins->animatedCoinPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("UI/FlyingCoin");
        coins->coinImage = "GoldCoin";
        coins->maxCoins = poolSize;
        // With equal bounds there is no variation, so a step of 0.6 s is long enough for a whole
        // burst to land.
        coins->minAnimDuration = 0.5f;
        coins->maxAnimDuration = 0.5f;
        coins->spread = 20.0f;
        start_ = Engine::GameObject::Create("Start");
        start_->transform().SetPosition({0.0f, 0.0f, 0.0f});
        target_ = Engine::GameObject::Create("Counter");
        target_->transform().SetPosition({100.0f, 300.0f, 0.0f});
        coins->CollectCoinHouse = Engine::Handle<Engine::Transform>(&start_->transform());
        coins->targetCoinHouse = Engine::Handle<Engine::Transform>(&target_->transform());
        coins->targetCoin = Engine::Handle<Engine::Transform>(&target_->transform());
        object->SetActive(true);
        return coins;
    }

    Engine::GameObject* start_ = nullptr;
    Engine::GameObject* target_ = nullptr;
};

TEST_F(CoinManagerTest, BurstsFlyAtMostTheIdleCoinsAndTheRestAreDropped) {
    CoinManager* coins = MakeManager(5);
    ASSERT_EQ(coins->IdleCoinCount(), 5u);
    // Ten coins are asked for but the pool holds five, so five fly. The second burst finds none
    // idle and is not queued: the count ends at 5, and the coins return to the pool.
    coins->AddCoinsHouse(10, CoinManager::MoneyImage::coin);
    coins->AddCoinsHouse(10, CoinManager::MoneyImage::coin);
    EXPECT_EQ(coins->IdleCoinCount(), 0u);

    StepSeconds(0.6);
    EXPECT_EQ(coins->Coins(), 5) << "only the first burst's five coins arrived";
    EXPECT_EQ(coins->IdleCoinCount(), 5u);
    for (Engine::Transform* child : coins->transform().Children()) {
        EXPECT_FALSE(child->gameObject().ActiveSelf());
        EXPECT_EQ(child->gameObject().GetComponent<Engine::UI::Image>()->sprite(), "GoldCoin");
        // A landed coin is switched off but keeps the position where its flight ended, so the
        // target's height can still be read from it.
        EXPECT_FLOAT_EQ(child->position().y, 300.0f);
    }
}

TEST_F(CoinManagerTest, FlightsRunOnRealTimeWhileThePauseHoldsTheGame) {
    CoinManager* coins = MakeManager(3);
    Engine::Time::SetTimeScale(0.0f);
    coins->AddCoinsHouse(3, CoinManager::MoneyImage::coin);
    StepSeconds(0.6);
    EXPECT_EQ(coins->Coins(), 3);
}

TEST_F(CoinManagerTest, CoinsStartWithinTheSpreadAndLeaveTheBalanceAlone) {
    StartInventory();
    Inventory().AddCoin(500);
    CoinManager* coins = MakeManager(4);
    coins->AddCoinsHouseMission(&target_->transform(), 4, CoinManager::MoneyImage::coin);
    // Read before any frame is stepped, while the coins are still where they were placed. The
    // start is at x 100 and the spread is 20, so x lies between 80 and 120; the height is not
    // spread.
    for (Engine::Transform* child : coins->transform().Children()) {
        EXPECT_LE(std::abs(child->position().x - 100.0f), 20.0f);
        EXPECT_FLOAT_EQ(child->position().y, 300.0f);
    }
    StepSeconds(0.6);
    EXPECT_EQ(Inventory().GetCoin(), 500);
}

TEST_F(CoinManagerTest, WithoutAPictureACoinKeepsItsLookAndThePreviousTarget) {
    CoinManager* coins = MakeManager(2);
    coins->AddCoins({0.0f, 0.0f, 0.0f}, 1, CoinManager::MoneyImage::coin);
    StepSeconds(0.6);
    // The counter moves to height 10 between the bursts, yet the second one still lands at 300, so
    // the target position of the first burst is reused, not read again.
    target_->transform().SetPosition({-50.0f, 10.0f, 0.0f});
    coins->AddCoins({0.0f, 0.0f, 0.0f}, 2, CoinManager::MoneyImage::none);
    StepSeconds(0.6);
    int plain = 0;
    for (Engine::Transform* child : coins->transform().Children()) {
        EXPECT_FLOAT_EQ(child->position().y, 300.0f) << "flies to the kept target";
        plain += child->gameObject().GetComponent<Engine::UI::Image>()->sprite() == "Plain" ? 1 : 0;
    }
    // The second burst uses both pool coins. The one from the first burst still shows "GoldCoin"
    // and the other has its template sprite, which leaves one plain coin.
    EXPECT_EQ(plain, 1);
}

TEST_F(CoinManagerTest, HouseFlightsShowTheTopBarMoneyAndScreenFlightsHideIt) {
    auto topBar = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
    // The screen has to belong to a module before the flights start, as they reach the model
    // through the same lookup that the next line checks.
    ScreenTesting::MakeModule({topBar.viewModel});
    ASSERT_EQ(Models::TopBarModel::Find(), topBar.viewModel->Model());
    Models::TopBarModel& model = *topBar.viewModel->Model();
    CoinManager* coins = MakeManager(4);

    // Starting from false makes the first change visible, and every later call must flip the value
    // the one before it left.
    model.ShowMoney.SetValue(false);
    coins->AddCoinsHouse(1, CoinManager::MoneyImage::coin);
    EXPECT_TRUE(model.ShowMoney.Value());
    coins->AddCoins({0.0f, 0.0f, 0.0f}, 1, CoinManager::MoneyImage::coin);
    EXPECT_FALSE(model.ShowMoney.Value());
    coins->AddCoinsHouseMission(&start_->transform(), 1, CoinManager::MoneyImage::none);
    EXPECT_TRUE(model.ShowMoney.Value());
}

}  // namespace
