#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// Flies pooled coin pictures into the coin counter whenever the game pays coins, with a haptic tick per
// arriving coin. Purely visual: the callers change the balance through the inventory. No coin is made or
// destroyed after the pool is built; a burst larger than the idle pool shows fewer coins.
class CoinManager : public Utilities::SingletonBehaviour<CoinManager> {
    ENGINE_COMPONENT(CoinManager)

public:
    enum class MoneyImage : int32_t { coin = 0, none = 1 };

    std::shared_ptr<Engine::ObjectTemplate> animatedCoinPrefab;
    // Sprite put on a coin's image for MoneyImage::coin.
    std::string coinImage;
    Engine::Handle<Engine::Transform> targetCoin;
    Engine::Handle<Engine::Transform> targetCoinHouse;
    Engine::Handle<Engine::Transform> CollectCoinHouse;
    int maxCoins = 0;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1.0f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    float spread = 0.0f;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 targetPosition2{0.0f};  // not read

    static void DescribeFields(Engine::FieldTableBuilder<CoinManager>& t);

    // From CollectCoinHouse to targetCoinHouse.
    void AddCoinsHouse(int amount, MoneyImage image);
    // From the given transform (a button) to targetCoinHouse.
    void AddCoinsHouseMission(Engine::Transform* start, int amount, MoneyImage image);
    // From a point to the current position of targetCoin.
    void AddCoins(glm::vec3 start, int amount, MoneyImage image);

    int Coins() const { return c_; }
    void SetCoins(int value) { c_ = value; }
    // Coins waiting in the pool.
    size_t IdleCoinCount() const { return coinsQueue_.size(); }

protected:
    void Awake() override;

private:
    void Fly(glm::vec3 start, int amount, MoneyImage image, bool houseFlight, glm::vec3 houseTarget);
    void OnCoinArrived(Engine::Handle<Engine::GameObject> coin);

    std::queue<Engine::Handle<Engine::GameObject>> coinsQueue_;
    int c_ = 0;
};

}  // namespace Managers

template <>
struct Engine::EnumTraits<Managers::CoinManager::MoneyImage> {
    static constexpr EnumEntry<Managers::CoinManager::MoneyImage> kEntries[] = {
        {Managers::CoinManager::MoneyImage::coin, "coin"}, {Managers::CoinManager::MoneyImage::none, "none"}};
};
