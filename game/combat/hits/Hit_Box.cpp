/*
 * Handles a hit on a prop: it passes on the damage, plays a random sound and effect for the prop's
 * object type, sticks the arrow and, if `fragmentation` is set, breaks the prop. Break frees the
 * nearby pieces tagged "Fragment", pays out coins and gives a vibration. The base OnHit is not
 * used, so a double-kill arrow sticks here too and the effects come from HitObjectManager instead
 * of the zone's prefabs.
 */
#include "game/combat/hits/Hit_Box.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/flow/services/HitObjectManager.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Box>(), true);
}

void Hit_Box::DescribeFields(Engine::FieldTableBuilder<Hit_Box>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("DamageMult", &Hit_Box::DamageMult);
    t.Field("damageManage", &Hit_Box::damageManage);
    t.Field("_objectType", &Hit_Box::_objectType);
    t.Field("fragmentation", &Hit_Box::fragmentation);
}

void Hit_Box::Start() {
    // The prop's own holder, found up from the zone: the level a prop sits in holds none.
    if (!damageManage) damageManage = Engine::Handle<DamageManager>(gameObject().GetComponentInParent<DamageManager>(true));
}

void Hit_Box::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    // The holder is optional: without one the prop takes no damage but still sounds, holds the
    // arrow and can break.
    if (DamageManager* damageManager = damageManage.Get()) {
        // The product is cut to a whole number, so 0.5 times a Damage of 25 is applied as 12.
        damageManager->ApplyDamage(static_cast<int>(DamageMult * static_cast<float>(bullet.Damage)),
                                   bullet.transform().forward() * static_cast<float>(bullet.HitForce), &gameObject(),
                                   glm::length(bullet.pointShoot - hit.point));
    }
    if (Managers::HitObjectManager* effects = Managers::HitObjectManager::Instance()) {
        const auto sounds = effects->ObjectTypeSoundSelect(_objectType);
        // The empty test must come first, as there is no valid index to draw from an empty list.
        // Range's upper bound has to be exclusive for this indexing.
        if (!sounds.empty())
            AddHitBoxAudio(hit.point, sounds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))]);
        const auto fxList = effects->ObjectTypeFx(_objectType);
        if (!fxList.empty()) {
            const auto& fx = fxList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(fxList.size())))];
            if (fx) {
                Engine::GameObject* hitObject = HitObject(hit);
                Engine::GameObject* copy = Engine::Instantiate(
                    fx, hit.point, hitObject != nullptr ? hitObject->transform().rotation() : glm::quat(1, 0, 0, 0));
                if (copy != nullptr) {
                    // Turns the effect away from the surface: a hit at (1, 2, 3) with normal (0,
                    // 0, -1) looks at (1, 2, 2).
                    copy->transform().LookAt(hit.point + hit.normal);
                    if (ParticleSticky) {
                        copy->transform().SetParent(&transform(), true);
                        copy->SetName("FX");
                    }
                    // Uses ParticleLifeTime as it is, unlike the base OnHit, which waits three
                    // times as long.
                    Engine::Destroy(copy, ParticleLifeTime);
                }
            }
        }
    }
    ArrowHit(hit, bullet, nullptr);
    if (fragmentation) {
        Break();
        // Hidden only after ArrowHit has raised the camera event and updated the arrow label; the
        // broken prop leaves nothing for the arrow to stick in.
        bullet.gameObject().SetActive(false);
    }
}

void Hit_Box::Break() {
    const std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(transform().position(), kBreakRadius, Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Collide);
    std::vector<Engine::Handle<Engine::Collider>> colliders(found.begin(), found.end());
    // Runs after the search, whose results are held as handles and so do not depend on the
    // hierarchy.
    CombatScene::MoveUnderLevel(gameObject());
    for (const auto& handle : colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        Engine::Rigidbody* body = collider->attachedRigidbody();
        // The tag is read from the collider's object, while the body that gets freed may sit on
        // another object above it.
        if (body == nullptr || !collider->gameObject().CompareTag("Fragment")) continue;
        // The prop's own collider stops blocking before the fragment turns solid, otherwise the
        // two would push each other apart. It stays solid when no fragment is found.
        if (auto* own = gameObject().GetComponent<Engine::Collider>()) own->SetIsTrigger(true);
        collider->SetIsTrigger(false);
        CombatScene::MoveUnderLevel(body->gameObject());
        body->SetIsKinematic(false);
        body->AddExplosionForce(15.0f, glm::vec3(0.0f), kBreakRadius, 100.0f);
    }
    Managers::InventoryManager* inventory = Utilities::FindManager<Managers::InventoryManager>();
    if (inventory != nullptr) inventory->AddCoin(kBreakCoins);
    // Read back after AddCoin, so the top bar shows the new total; without an inventory it shows
    // 0.
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find())
        topBar->Money.SetValue(inventory != nullptr ? inventory->GetCoin() : 0);
    if (auto* coins = Utilities::FindManager<Managers::CoinManager>())
        coins->AddCoinsHouse(10, Managers::CoinManager::MoneyImage::coin);
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Medium);
}
