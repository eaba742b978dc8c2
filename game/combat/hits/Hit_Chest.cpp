/*
 * Pays out and opens a chest when an arrow strikes it. OnHit credits the inventory first and then
 * publishes the total to the top bar, so those two steps must keep their order. The inventory, top
 * bar and coin effect are looked up on each hit and skipped when absent. The base hit handling
 * still runs after the chest's own.
 */
#include "game/combat/hits/Hit_Chest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/Outline.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Chest>(), true);
}

void Hit_Chest::DescribeFields(Engine::FieldTableBuilder<Hit_Chest>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("chestAnim", &Hit_Chest::chestAnim);
}

void Hit_Chest::Awake() {
    AsBulletHiter::Awake();
    // An animator set through the field table wins; the fallback looks on this object only.
    if (!chestAnim) chestAnim = Engine::Handle<Engine::Animator>(gameObject().GetComponent<Engine::Animator>());
}

void Hit_Chest::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    Managers::InventoryManager* inventory = Utilities::FindManager<Managers::InventoryManager>();
    if (inventory != nullptr) inventory->AddCoin(kChestCoins);
    if (chestAnim) chestAnim->Play("ChestOpen");
    // With its collider disabled the box no longer meets later arrows, which keeps the reward from
    // being paid twice.
    if (auto* box = gameObject().GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) {
        // Read after AddCoin: a balance of 100 shows as 350.
        topBar->Money.SetValue(inventory != nullptr ? inventory->GetCoin() : 0);
        topBar->ShowMoney.SetValue(true);
    }
    if (auto* coins = Utilities::FindManager<Managers::CoinManager>())
        coins->AddCoinsHouse(10, Managers::CoinManager::MoneyImage::coin);
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Medium);
    AsBulletHiter::OnHit(hit, bullet);
    if (auto* outline = gameObject().GetComponentInChildren<Engine::Outline>()) outline->SetOutlineWidth(0.0f);
    AddAudio(hit.point, 0);
}
