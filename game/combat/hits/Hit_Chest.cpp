#include "game/combat/hits/Hit_Chest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/Outline.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/CombatHooks.h"
#include "game/flow/VibrationManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Chest>(), true);
}

void Hit_Chest::DescribeFields(Engine::FieldTableBuilder<Hit_Chest>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("chestAnim", &Hit_Chest::chestAnim);
}

void Hit_Chest::Awake() {
    AsBulletHiter::Awake();
    if (!chestAnim) chestAnim = Engine::Handle<Engine::Animator>(gameObject().GetComponent<Engine::Animator>());
}

void Hit_Chest::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    CombatHooks& hooks = CombatHooks::Get();
    if (hooks.addCoin) hooks.addCoin(kChestCoins);
    if (chestAnim) chestAnim->Play("ChestOpen");
    if (auto* box = gameObject().GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    if (hooks.setTopBarMoney) hooks.setTopBarMoney(hooks.getCoin ? hooks.getCoin() : 0);
    if (hooks.setShowMoney) hooks.setShowMoney(true);
    if (hooks.addCoinsHouse) hooks.addCoinsHouse(10, &gameObject());
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Medium);
    AsBulletHiter::OnHit(hit, bullet);
    if (auto* outline = gameObject().GetComponentInChildren<Engine::Outline>()) outline->SetOutlineWidth(0.0f);
    AddAudio(hit.point, 0);
}
