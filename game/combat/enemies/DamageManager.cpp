/*
 * Turns hits into deaths and wake-ups for one holder of hit points. ApplyDamage only stores the
 * hit and lowers hp; FixedUpdate later sees hp at or below zero and calls Dead, which reads the
 * stored velocity, struck object, distance and suffix. Start must have made the ragdoll bodies
 * kinematic before Dead releases them. Wake-ups run through WaitUtils after a delay, so they hold
 * handles and test them again when they fire. Each wake subscribes the controller to
 * DamageShootAction and raises the event at once.
 */
#include "game/combat/enemies/DamageManager.h"

#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/effects/Outline.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/ragdoll/RagdollBodyPart.h"
#include "engine/spline/SplineFollower.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/arrow/IArrowMessageReceiver.h"
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/player/EnemyController.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/props/FallingObstacles.h"
#include "game/flow/services/WaitUtils.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/models/VictoryModel.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<DamageManager>(), true);

// Shared slot behind damage(). Each Awake overwrites it, so with several holders the last one to
// wake wins.
struct LastDamageManager {
    Engine::Handle<DamageManager> instance;
};

// Seconds between an armoured enemy being hit and the listed enemies waking: 5 for armoured ones,
// 1 for the rest.
constexpr float kArmouredWakeSec = 5.0f;
constexpr float kPlainWakeSec = 1.0f;

// Offers "OnHit" to the object's components and reaches those that implement
// IArrowMessageReceiver; the dynamic_cast skips the others.
void SendOnHit(Engine::GameObject& object) {
    for (Engine::Component* component : object.GetComponents<Engine::Component>()) {
        if (auto* receiver = dynamic_cast<IArrowMessageReceiver*>(component)) receiver->OnArrowMessage("OnHit", std::nullopt);
    }
}

// Wakes one enemy: its controller listens again and hears the raise.
void WakeEnemy(DamageManager& damageManager, EnemyAdvancedContoller& controller) {
    // Subscribing has to come before the raise, or nobody hears it. OnShoot unsubscribes itself
    // when called, so every wake needs a new subscription.
    controller.GunActionChange();
    damageManager.DamageShootAction.Raise();
}

}  // namespace

void DamageManager::DescribeFields(Engine::FieldTableBuilder<DamageManager>& t) {
    t.Field("deadbody", &DamageManager::deadbody);
    t.Field("DeadBodyLifeTime", &DamageManager::DeadBodyLifeTime);
    t.Field("hp", &DamageManager::hp);
    t.Field("GiveScore", &DamageManager::GiveScore);
    t.Field("IsPlayer", &DamageManager::IsPlayer);
    t.Field("healthBar", &DamageManager::healthBar);
}

// Null until some holder has run Awake, and also when the remembered holder no longer exists, so
// callers must check the result.
DamageManager* DamageManager::damage() {
    const auto* state = CorvaneGames::Pellmark::FrameworkScope::Find<LastDamageManager>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

void DamageManager::Awake() {
    // Looked up here because Start reads the enemy type through this handle, and Dead and
    // CopyTransformsRecurse use it later. It stays empty on things that are not enemies.
    _enemyAdvanced = Engine::Handle<EnemyAdvancedContoller>(gameObject().GetComponent<EnemyAdvancedContoller>());
    CorvaneGames::Pellmark::FrameworkScope::Get<LastDamageManager>().instance = Engine::Handle<DamageManager>(this);
}

void DamageManager::CollectRagdollBodies() {
    // Cleared first because Dead may collect a second time; without this a repeated call would
    // list bodies twice.
    m_ragdollBodies.clear();
    for (Engine::Rigidbody* body : gameObject().GetComponentsInChildren<Engine::Rigidbody>(false))
        m_ragdollBodies.emplace_back(body);
}

void DamageManager::Start() {
    CollectRagdollBodies();
    try {
        // While alive the bodies are kinematic, so the animation moves them and physics does not.
        // m_isDead is still false here, so this call adds no impulse and changes no tags.
        if (!m_ragdollBodies.empty()) RagdollBodiesIsKinematic(true);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + "RagdollBodiesNFCrash");
    }
    // Only armoured enemies get their own RagdollManager hooks. For other types m_Ragdoll stays
    // empty here, and doHitReaction and doRagdoll fall back to the manager of the struck part.
    if (_enemyAdvanced && _enemyAdvanced->enemyType == EnemyType::ArmoredEnemy) {
        m_Ragdoll = Engine::Handle<Engine::RagdollManager>(gameObject().GetComponent<Engine::RagdollManager>());
        if (Engine::RagdollManager* ragdoll = m_Ragdoll.Get()) {
            ragdoll->onHit = [this](const Engine::RagdollHitReaction& reaction) { OnArmouredHit(reaction); };
            ragdoll->onLastEvent = [] {};
            ragdoll->eventTimeSec = 1.5f;
            ragdoll->onTimeEnd = [this] { ArmouredTimeEnd(); };
        }
    }
}

void DamageManager::ArmouredTimeEnd() {
    // A dead enemy must stay limp, so the blend back to animation is skipped once the ragdoll
    // death has set m_isDead.
    if (!m_isDead && m_Ragdoll) m_Ragdoll->BlendToAnimation();
}

bool DamageManager::ApplyDamage(int damageAmount, glm::vec3 velosity, Engine::GameObject* hit, float distance) {
    // Hit points already gone: the new hit is not stored and hp stays put, but a falling obstacle
    // on the object still takes the damage. With hp 100 and hits of 60, the first leaves 40 and
    // returns false, the second leaves -20 and returns true, and the third ends here.
    if (hp <= 0) {
        if (auto* falling = gameObject().GetComponent<FallingObstacles>()) falling->TakeDamage();
        return true;
    }
    hitvelocity = velosity;
    hitobject = Engine::Handle<Engine::GameObject>(hit);
    // Receivers are told before the subtraction, so one that reads hp in its handler sees the
    // value from before this hit.
    SendOnHit(gameObject());
    distancedamage = distance;
    hp -= damageAmount;
    return hp <= 0;
}

// The variant that also records a suffix, which Dead passes on to AfterDead for the score. It has
// no early exit: a hit on a holder already at zero still replaces the stored hit data, lowers hp
// further and returns true. The falling obstacle is told on the lethal hit itself.
bool DamageManager::ApplyDamage(int damageAmount, glm::vec3 velosity, Engine::GameObject* hit, float distance,
                                int suffix, AsBullet*) {
    hitvelocity = velosity;
    hitobject = Engine::Handle<Engine::GameObject>(hit);
    deadsuffix = suffix;
    SendOnHit(gameObject());
    distancedamage = distance;
    hp -= damageAmount;
    if (hp > 0) return false;
    if (auto* falling = gameObject().GetComponent<FallingObstacles>()) falling->TakeDamage();
    return true;
}

void DamageManager::FixedUpdate() {
    // This condition stays true on later steps, so Dead may be called again and must guard itself
    // against a second run. Objects tagged "Target" can run out of hit points without dying.
    if (hp <= 0 && !gameObject().CompareTag("Target")) Dead(deadsuffix);
}

// Runs the death in one of two ways: swap in a dead-body model when deadbody has entries,
// otherwise release this object's own ragdoll. Both then share the scoring, the kill count, the
// camera and the group progress. The player's holder leaves at once, so none of this happens for
// it.
void DamageManager::Dead(int suffix) {
    if (IsPlayer) return;
    // The calls further down reach managers that may destroy this component, so its survival is
    // checked through this handle before the health bar is touched.
    const Engine::Handle<DamageManager> self(this);
    if (!deadbody.empty()) {
        // Picks one model at random. An empty entry spawns no body, yet the live enemy is still
        // hidden and removed.
        const auto& chosen = deadbody[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(deadbody.size())))];
        Engine::GameObject* body =
            chosen ? Engine::Instantiate(chosen, transform().position(), transform().rotation()) : nullptr;
        if (body != nullptr) {
            // Must happen while the live object still has its hierarchy, since the copy walks it
            // and moves its "FX" children over to the body.
            CopyTransformsRecurse(transform(), *body);
            if (EnemyController* enemies = EnemyController::enemy())
                body->transform().SetParent(&enemies->transform(), true);
            Engine::Destroy(body, DeadBodyLifeTime);
        }
        gameObject().SetActive(false);
        Engine::Destroy(&gameObject(), 0.1f);
    } else {
        if (m_isDead) return;
        // An enemy without ragdoll bodies gets no ragdoll mark; its death runs once all the same.
        if (deathRan_) return;
        CombatScene::MoveUnderLevel(gameObject());
        if (auto* follower = gameObject().GetComponent<Engine::SplineFollower>()) follower->Stop();
        if (auto* outline = gameObject().GetComponent<Engine::Outline>()) {
            outline->SetOutlineWidth(0.0f);
            outline->Refresh();
        }
        // Second chance for a holder whose list is still empty, for example because its bodies
        // were added after Start.
        if (m_ragdollBodies.empty()) CollectRagdollBodies();
        EnemyAdvancedContoller* controller = _enemyAdvanced.Get();
        if (!m_ragdollBodies.empty()) {
            // Set before the release on purpose: RagdollBodiesIsKinematic adds the hit impulse
            // only when m_isDead is already true.
            m_isDead = true;
            RagdollBodiesIsKinematic(false);
            // An enabled animator would keep writing the bone poses against the physics. The
            // controller's firing loop also takes a disabled animator as its signal to stop.
            if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetEnabled(false);
            if (controller != nullptr)
                DamageShootAction.Unsubscribe(ShootAction::Handler(controller, &EnemyAdvancedContoller::OnShoot));
        }
        if (AsBullet* arrow = AsBullet::Instance()) arrow->hitcount -= 1;
        // With the controller gone, pending wake-ups find an empty handle and do nothing.
        if (controller != nullptr) Engine::Destroy(controller);
    }
    deathRan_ = true;

    AfterDead(suffix);
    if (Models::VictoryModel* victory = Models::VictoryModel::Find())
        victory->TotalKill.SetValue(victory->TotalKill.Value() + 1);
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) topBar->DamageEffect.SetValue(false);
    // Back to 0.02 s per step, which is 50 physics steps a second. This comes before the slow
    // motion below, so it cannot undo what that sets.
    Engine::Time::SetFixedDeltaTime(kPhysicsStepSec);
    EnemyManager* manager = EnemyManager::Instance();
    // Removal comes before LiveEnemyCount is read, because that count decides between opening
    // another shot and reporting the group as finished.
    if (manager != nullptr) manager->RemoveEnemy(&gameObject());
    float delay = 1.0f;
    // Full follow means slow motion and a longer pause. With enemies left, OpenTpsShot gets 2 s
    // instead of 0; with none left, EnemyDead gets 2 s instead of 1. The later comparison with
    // 2.0f is exact because delay only ever holds one of these two literals.
    if (CameraFollow* director = CombatScene::CameraDirector(); director != nullptr && director->FullFollowActive()) {
        director->DoSlowMotion(true);
        delay = 2.0f;
    }
    if (manager != nullptr && manager->LiveEnemyCount() > 0) {
        if (PlayerController* rig = Utilities::FindManager<PlayerController>())
            StartCoroutine(rig->OpenTpsShot(delay == 2.0f ? 2.0f : 0.0f));
    } else if (manager != nullptr) {
        manager->EnemyDead(delay);
    }
    if (!self) return;
    if (Engine::UI::Slider* bar = healthBar.Get()) {
        bar->SetValue(0.0f);
        bar->gameObject().SetActive(false);
    }
}

void DamageManager::AfterDead(int suffix) {
    // Uses the distance stored by the last recorded hit. Without a DistanceGUIManager in the scene
    // no score is added.
    if (auto* score = Engine::FindObjectOfType<DistanceGUIManager>()) score->AddScore(GiveScore, distancedamage, suffix);
}

// Switches all collected bodies between animated and physical, skipping those destroyed meanwhile.
// Gravity is turned on at release but not turned off again by a later call with true.
void DamageManager::RagdollBodiesIsKinematic(bool activate) {
    const int ignoreRaycast = Engine::LayerMask::kIgnoreRaycastLayer;
    for (const auto& handle : m_ragdollBodies) {
        Engine::Rigidbody* body = handle.Get();
        if (body == nullptr) continue;
        body->SetIsKinematic(activate);
        if (!activate) body->SetUseGravity(true);
        if (m_isDead) {
            // The tag works as a marker: a body with some other tag gets the impulse once and
            // moves to the layer that raycasts ignore, then becomes "Untagged", so a repeated call
            // does not push it again. A hit velocity of 14 with k = 7 gives each such body an
            // impulse of 2.
            if (!body->gameObject().CompareTag("Untagged")) {
                const int k = Engine::Random::Range(7, 10);
                body->AddForce(hitvelocity / static_cast<float>(k), Engine::ForceMode::Impulse);
                body->gameObject().SetLayer(ignoreRaycast);
            }
            body->gameObject().SetTag("Untagged");
        }
    }
}

// Walks the dead body and the live enemy in parallel, pairing children by name. A child without a
// namesake is skipped together with everything below it; among equal names the first one wins.
void DamageManager::CopyTransformsRecurse(Engine::Transform& src, Engine::GameObject& dst) {
    // World rotation and position are taken over only in this animation. They are written before
    // the children are visited, since moving a parent afterwards would drag the children out of
    // place.
    if (_enemyAdvanced && _enemyAdvanced->currentAnim == "EnemyLookAround") {
        dst.transform().SetRotation(src.rotation());
        dst.transform().SetPosition(src.position());
    }
    const int count = dst.transform().childCount();
    // A snapshot of the children, because the loop below may hang "FX" objects under dst and so
    // change the child list being walked.
    std::vector<Engine::Handle<Engine::Transform>> children;
    for (int i = 0; i < count; ++i) children.emplace_back(dst.transform().GetChild(i));
    for (const auto& childHandle : children) {
        Engine::Transform* child = childHandle.Get();
        if (child == nullptr) continue;
        Engine::Transform* match = nullptr;
        for (int i = 0; i < src.childCount(); ++i) {
            if (src.GetChild(i)->gameObject().Name() == child->gameObject().Name()) {
                match = src.GetChild(i);
                break;
            }
        }
        if (match == nullptr) continue;
        for (int i = 0; i < src.childCount(); ++i) {
            if (src.GetChild(i)->gameObject().Name() == "FX") {
                // Carries the effects over so they outlive the enemy, which is about to be
                // destroyed. The loop must stop here, as the move has changed the child list of
                // src.
                src.GetChild(i)->SetParent(&dst.transform(), true);
                break;
            }
        }
        CopyTransformsRecurse(*match, child->gameObject());
    }
    // The struck part is found again on the dead body by its name. It takes the full impulse, and
    // the action camera turns to it.
    if (hitobject && dst.Name() == hitobject->Name()) {
        if (AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>()) camera->ObjectLookAt = &dst;
        if (auto* body = dst.GetComponent<Engine::Rigidbody>()) body->AddForce(hitvelocity, Engine::ForceMode::Impulse);
    }
}

void DamageManager::doHitReaction(Engine::GameObject* hit, glm::vec3 velosity) {
    if (hit == nullptr) return;
    auto* part = hit->GetComponent<Engine::RagdollBodyPart>();
    if (part == nullptr) return;
    // Scales the force for this one hit: from the default 16, a head hit gives 0.16 and any other
    // part 0.112. The reset at the end is needed because the factor is multiplied into the field
    // and would otherwise shrink with every hit.
    m_HitForce *= part->bodyPart == Engine::BodyPart::Head ? 0.01f : 0.007f;
    if (Engine::UI::Slider* bar = healthBar.Get()) bar->SetValue(0.5f);
    Engine::RagdollManager* ragdoll = m_Ragdoll ? m_Ragdoll.Get() : part->Manager();
    if (ragdoll != nullptr) ragdoll->StartHitReaction(ragdoll->IndexOf(*part), velosity * m_HitForce);
    m_HitForce = kDefaultHitForce;
}

void DamageManager::doRagdoll(Engine::GameObject* hit, glm::vec3) {
    if (hit == nullptr) return;
    auto* part = hit->GetComponent<Engine::RagdollBodyPart>();
    Engine::RagdollManager* ragdoll = m_Ragdoll ? m_Ragdoll.Get() : (part != nullptr ? part->Manager() : nullptr);
    if (part == nullptr || ragdoll == nullptr) return;
    // The push does not depend on the hit velocity: with the default force it is (16, 16, 16).
    ragdoll->StartRagdoll(ragdoll->IndexOf(*part), glm::vec3(1.0f) * m_HitForce);
}

// Halts the armoured enemy on its path, then schedules a wake-up for every enemy still listed.
// With no live enemies it returns before both the wake-ups and the camera effect.
void DamageManager::OnArmouredHit(const Engine::RagdollHitReaction&) {
    if (m_Ragdoll) {
        if (auto* follower = m_Ragdoll->gameObject().GetComponentInParent<Engine::SplineFollower>()) {
            follower->Stop();
            follower->ChangeSpeed(0.0f);
        }
    }
    EnemyManager* manager = EnemyManager::Instance();
    if (manager == nullptr || manager->LiveEnemyCount() == 0) return;
    try {
        for (const auto& enemy : manager->enemyList) {
            if (!enemy) continue;
            auto* controller = enemy->GetComponent<EnemyAdvancedContoller>();
            const bool armoured = controller != nullptr && controller->enemyType == EnemyType::ArmoredEnemy;
            // Handles, not pointers, go into the delayed call, since an enemy can die or be
            // destroyed during the wait of up to 5 s.
            const Engine::Handle<DamageManager> target(enemy->GetComponent<DamageManager>());
            const Engine::Handle<EnemyAdvancedContoller> targetController(controller);
            WaitUtils::WaitAndDo(armoured ? kArmouredWakeSec : kPlainWakeSec, [target, targetController] {
                DamageManager* damageManager = target.Get();
                EnemyAdvancedContoller* enemyController = targetController.Get();
                if (damageManager == nullptr || damageManager->IsDead() || enemyController == nullptr) return;
                WakeEnemy(*damageManager, *enemyController);
            });
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ": WaitUtilsOnhitNFCrash");
    }
    if (CameraFollow* director = CombatScene::CameraDirector()) StartCoroutine(director->CoverStopCamEffect(1.0f));
}

void DamageManager::EnemysEvent(float time) {
    // The holders are gathered now, not when the wait ends, so enemies that appear during the wait
    // are not woken by this call.
    std::vector<Engine::Handle<DamageManager>> collected;
    for (DamageManager* damageManager : Engine::FindObjectsOfType<DamageManager>()) collected.emplace_back(damageManager);
    Engine::Handle<Engine::GameObject> group;
    if (EnemyManager* manager = EnemyManager::Instance()) group = Engine::Handle<Engine::GameObject>(manager->CurrentGroup());
    try {
        WaitUtils::WaitAndDo(time, [collected, group] {
            Engine::Time::SetFixedDeltaTime(kPhysicsStepSec);
            // The ally's animation has its own try block, so an exception there cannot keep the
            // enemies below from waking.
            try {
                if (Engine::GameObject* groupObject = group.Get()) {
                    auto* spawner = groupObject->GetComponentInChildren<EnemySpawner>(true);
                    if (spawner != nullptr && spawner->allyAdd && spawner->allyHuman && spawner->allyHuman->anim)
                        spawner->allyHuman->anim->Play("AllyTerrified");
                }
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string(e.what()) + ": SpawnNFCrash");
            }
            try {
                for (const auto& handle : collected) {
                    DamageManager* damageManager = handle.Get();
                    if (damageManager == nullptr) continue;
                    auto* controller = damageManager->gameObject().GetComponent<EnemyAdvancedContoller>();
                    // An enemy already on fire is left out because OnShoot would start a second
                    // firing loop beside the running one.
                    if (controller == nullptr || damageManager->IsDead() || controller->_enemyState == EnemyStates::OnFire)
                        continue;
                    // Lifts the zero speeds that an earlier stop may have left on the path
                    // follower and the animator. This precedes the wake, whose OnShoot then stops
                    // the follower for the shooting stance.
                    if (auto* follower = damageManager->gameObject().GetComponent<Engine::SplineFollower>())
                        follower->ChangeSpeed(1.0f);
                    controller->AnimSpeed(1.0f);
                    WakeEnemy(*damageManager, *controller);
                }
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string(e.what()) + ": EnemysNFCrash");
            }
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ": WaitandDoNFCrash");
    }
}

void DamageManager::OnDestroy() {
    if (WaitUtils* waits = WaitUtils::ExistingInstance()) waits->StopAllCoroutines();
}
