/*
 * Keeps a queue of inactive coin objects and sends them flying to a target when coins are paid.
 * The public Add methods pick a start and a target and hand over to Fly, which takes coins from
 * the queue, places them and starts a tween on each; OnCoinArrived hides the coin and puts it
 * back. targetPosition is shared by these flights and keeps its value between calls.
 */
#include "game/flow/economy/CoinManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/models/TopBarModel.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CoinManager>(), true);

}  // namespace

void CoinManager::DescribeFields(Engine::FieldTableBuilder<CoinManager>& t) {
    t.Field("animatedCoinPrefab", &CoinManager::animatedCoinPrefab);
    t.Field("coinImage", &CoinManager::coinImage);
    t.Field("targetCoin", &CoinManager::targetCoin);
    t.Field("targetCoinHouse", &CoinManager::targetCoinHouse);
    t.Field("CollectCoinHouse", &CoinManager::CollectCoinHouse);
    t.Field("maxCoins", &CoinManager::maxCoins);
    t.Field("minAnimDuration", &CoinManager::minAnimDuration);
    t.Field("maxAnimDuration", &CoinManager::maxAnimDuration);
    t.Field("easeType", &CoinManager::easeType);
    t.Field("spread", &CoinManager::spread);
    t.Field("targetPosition2", &CoinManager::targetPosition2);
}

void CoinManager::Awake() {
    // Gives targetPosition a first value, which also serves as the fallback for house flights
    // while targetCoinHouse is unset.
    if (Engine::Transform* target = targetCoin.Get())
        targetPosition = target->position();
    // Without a template the queue stays empty, and Fly then returns at its first coin.
    if (animatedCoinPrefab == nullptr)
        return;
    for (int i = 0; i < maxCoins; ++i) {
        Engine::GameObject* coin = Engine::Instantiate(animatedCoinPrefab, &transform());
        if (coin == nullptr)
            break;
        coin->SetActive(false);
        coinsQueue_.push(Engine::Handle<Engine::GameObject>(coin));
    }
}

void CoinManager::AddCoinsHouse(int amount, MoneyImage image) {
    const Engine::Transform* start = CollectCoinHouse.Get();
    const Engine::Transform* target = targetCoinHouse.Get();
    Fly(start != nullptr ? start->position() : transform().position(), amount, image, true,
        target != nullptr ? target->position() : targetPosition);
}

void CoinManager::AddCoinsHouseMission(Engine::Transform* start, int amount, MoneyImage image) {
    const Engine::Transform* target = targetCoinHouse.Get();
    Fly(start != nullptr ? start->position() : transform().position(), amount, image, true,
        target != nullptr ? target->position() : targetPosition);
}

// The last argument is a filler: Fly reads houseTarget for house flights alone and looks up
// targetCoin itself here.
void CoinManager::AddCoins(glm::vec3 start, int amount, MoneyImage image) {
    Fly(start, amount, image, false, targetPosition);
}

void CoinManager::Fly(glm::vec3 start, int amount, MoneyImage image, bool houseFlight, glm::vec3 houseTarget) {
    for (int i = 0; i < amount; ++i) {
        // At most the idle coins fly; the rest are dropped, not queued for later.
        Engine::GameObject* coin = nullptr;
        // Handles whose object is gone are discarded on the way, which shrinks the pool for good.
        // With 10 live coins idle and an amount of 15, ten fly and the eleventh pass returns.
        while (coin == nullptr && !coinsQueue_.empty()) {
            coin = coinsQueue_.front().Get();
            coinsQueue_.pop();
        }
        if (coin == nullptr)
            return;
        // With MoneyImage::none the coin keeps the sprite it has and flies to whatever
        // targetPosition was set last.
        if (image == MoneyImage::coin) {
            if (Engine::UI::Image* picture = coin->GetComponentInChildren<Engine::UI::Image>(true))
                picture->SetSprite(coinImage);
            if (houseFlight) {
                targetPosition = houseTarget;
            } else if (const Engine::Transform* target = targetCoin.Get()) {
                // Read again for each coin, so the flight aims at where the counter is now rather
                // than where it was in Awake.
                targetPosition = target->position();
            }
        }
        coin->SetActive(true);
        // Set after a coin has been found, so a call that flies nothing leaves the top bar as it
        // was.
        if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
            topBar->ShowMoney.SetValue(houseFlight);
        // Scatters the starts along x only: a spread of 50 puts them within 50 units either side
        // of the start point.
        coin->transform().SetPosition(start + glm::vec3(Engine::Random::Range(-spread, spread), 0.0f, 0.0f));
        const float durationSec = Engine::Random::Range(minAnimDuration, maxAnimDuration);
        // The callback runs after the flight, when the coin may already be destroyed; a handle can
        // tell, a raw pointer could not.
        Engine::Handle<Engine::GameObject> handle(coin);
        // The flight runs at full speed while the game is paused or slowed.
        Engine::Tweens::MoveTo(coin->transform(), targetPosition, durationSec)
            .SetEase(easeType)
            .SetUpdate(true)
            .OnComplete([this, handle] { OnCoinArrived(handle); });
    }
}

// Hides the coin before queueing it, since the queue holds inactive coins. The vibration and the
// counter follow even when the coin object no longer exists.
void CoinManager::OnCoinArrived(Engine::Handle<Engine::GameObject> coin) {
    if (Engine::GameObject* object = coin.Get()) {
        object->SetActive(false);
        coinsQueue_.push(coin);
    }
    VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset::Success);
    ++c_;
}

}  // namespace Managers
