/*
 * Carries out the handling that hit zones share: OnHit either leaves a multi-kill arrow unstuck or
 * calls ArrowHit to stick it and then spawns the decay, impact and flow effects. ArrowHit freezes
 * the arrow, hangs it on the struck object and informs the camera director through one event
 * shared by all zones, which it rebuilds for each stuck arrow. Derived zones call ArrowHit
 * directly when they want the sticking without these effects, or call this OnHit after their own
 * work. A missing manager, prefab, clip or collider just skips the step that needs it.
 */
#include "game/combat/hits/AsBulletHiter.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/AsRotation.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/HitObjectManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/VictoryModel.h"
#include "game/screens/topbar/TopBarView.h"

namespace {

// Registers the component during static initialisation. The comma expression turns the call into a
// true value, and the constant exists only to make that call run.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsBulletHiter>(), true);

constexpr int kDoubleShotMoney = 150;

// Gives the event a type of its own, because FrameworkScope looks its state up by type.
struct HitEventState {
    AsBulletHiter::CameraEvent event;
};

// A rotation whose forward axis points along `direction` (the identity for a zero direction).
glm::quat FacingAlong(glm::vec3 direction) {
    const float length = glm::length(direction);
    // Guards the division below. OnHit can pass a zero vector: an arrow flying straight up has
    // forward (0, 1, 0), and subtracting (0, 1, 0) leaves nothing.
    if (length <= 1e-5f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 d = direction / length;
    // The up vector must not be parallel to the direction, or the look rotation is undefined.
    // Within about 2.6 degrees of vertical the Z axis replaces Y.
    const glm::vec3 up = std::abs(d.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(d, up);
}

}  // namespace

void AsBulletHiter::DescribeFields(Engine::FieldTableBuilder<AsBulletHiter>& t) {
    t.Field("ParticleSticky", &AsBulletHiter::ParticleSticky);
    t.Field("ParticleHit", &AsBulletHiter::ParticleHit);
    t.Field("ParticleFlow", &AsBulletHiter::ParticleFlow);
    t.Field("ParticleLifeTime", &AsBulletHiter::ParticleLifeTime);
    t.Field("DecayFX", &AsBulletHiter::DecayFX);
    t.Field("DecayDuration", &AsBulletHiter::DecayDuration);
    t.Field("RootObject", &AsBulletHiter::RootObject);
    t.Field("Suffix", &AsBulletHiter::Suffix);
    t.Field("Sounds", &AsBulletHiter::Sounds);
    t.Field("HasAction", &AsBulletHiter::HasAction);
    t.Field("BaseActionDistance", &AsBulletHiter::BaseActionDistance);
    t.Field("bomb", &AsBulletHiter::bomb);
}

AsBulletHiter::CameraEvent& AsBulletHiter::CameraHitEvent() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<HitEventState>().event;
}

void AsBulletHiter::Awake() {
    // A root that is already set is kept. Otherwise the topmost ancestor at this moment is stored,
    // so later reparenting of the zone does not change it.
    if (!RootObject) RootObject = Engine::Handle<Engine::GameObject>(HierarchyRoot());
}

Engine::GameObject* AsBulletHiter::HierarchyRoot() const {
    Engine::Transform* root = &transform();
    while (root->parent() != nullptr) root = root->parent();
    return &root->gameObject();
}

Engine::GameObject* AsBulletHiter::HitObject(const Engine::RaycastHit& hit) {
    // Callers must expect null: they then skip the parenting and use the identity rotation.
    if (hit.collider == nullptr) return nullptr;
    if (Engine::Rigidbody* body = hit.collider->attachedRigidbody()) return &body->gameObject();
    return &hit.collider->gameObject();
}

Engine::Transform* AsBulletHiter::CurrentLevelTransform() { return CombatScene::CurrentLevelTransform(); }

void AsBulletHiter::DestroyLater(Engine::GameObject* object, float delaySec) {
    if (object != nullptr) Engine::Destroy(object, delaySec);
}

void AsBulletHiter::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    // With a hitcount of 2 or more the arrow is paid for and marked as a double shot, but not
    // stuck: returning here skips ArrowHit, so there is no camera event, no label update and no
    // effect.
    if (bullet.hitcount >= 2) {
        if (Models::VictoryModel* victory = Models::VictoryModel::Find())
            victory->OneShotMoney.SetValue(victory->OneShotMoney.Value() + kDoubleShotMoney);
        bullet.doubleshot = true;
        // Disables the struck collider if its object is tagged "EnemyRoot"; a collider with
        // another tag is set to enabled.
        if (hit.collider != nullptr) hit.collider->SetEnabled(!hit.collider->gameObject().CompareTag("EnemyRoot"));
        return;
    }
    ArrowHit(hit, bullet, nullptr);
    Engine::GameObject* hitObject = HitObject(hit);
    const glm::quat hitRotation = hitObject != nullptr ? hitObject->transform().rotation() : glm::quat(1, 0, 0, 0);

    if (DecayFX) {
        // Tilts the effect downwards from the flight direction: a level arrow with forward (0, 0,
        // 1) gives (0, -1, 1), which is 45 degrees below the horizon.
        const glm::quat rotation = FacingAlong(bullet.transform().forward() - glm::vec3(0, 1, 0));
        DestroyLater(Engine::Instantiate(DecayFX, hit.point, rotation), 3.0f * DecayDuration);
    }
    if (ParticleHit) {
        Engine::GameObject* fx = Engine::Instantiate(ParticleHit, hit.point, hitRotation);
        if (fx != nullptr) {
            fx->transform().SetRotation(FacingAlong(hit.normal));
            if (ParticleSticky) {
                fx->transform().SetParent(&transform(), true);
                fx->SetName("FX");
            }
            // The object outlives its nominal time threefold: the default ParticleLifeTime of 5
            // keeps it for 15 seconds.
            DestroyLater(fx, 3.0f * ParticleLifeTime);
        }
    }
    if (ParticleFlow) {
        Engine::GameObject* flow = Engine::Instantiate(ParticleFlow, transform().position(), hitRotation);
        if (flow != nullptr) {
            if (hitObject != nullptr) flow->transform().SetParent(&hitObject->transform(), true);
            // Set after the parenting, so the -90 degrees about X are relative to the struck
            // object and replace the rotation given at creation.
            flow->transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
            DestroyLater(flow, 3.0f * ParticleLifeTime);
        }
    }
    if (bullet.doubleshot) DistanceGUIManager::ShowIconIfAny(IconState::OneShotTwoKill, 0.0f);
}

void AsBulletHiter::ArrowHit(const Engine::RaycastHit& hit, AsBullet& bullet, Engine::GameObject* armoured) {
    Engine::GameObject& arrow = bullet.gameObject();
    // Physics must let go of the arrow before it is placed and parented, otherwise the simulation
    // would go on moving it.
    if (auto* body = arrow.GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
    arrow.transform().SetPosition(armoured != nullptr ? armoured->transform().position() : hit.point);
    if (auto* spin = arrow.GetComponentInChildren<AsRotation>()) spin->SetEnabled(false);
    Engine::GameObject* hitObject = armoured != nullptr ? armoured : HitObject(hit);
    if (hitObject != nullptr) arrow.transform().SetParent(&hitObject->transform(), true);
    if (auto* animator = arrow.GetComponent<Engine::Animator>()) animator->Play("ArrowJiggleAnim");
    if (bullet.trailEffect) bullet.trailEffect->SetActive(false);
    if (auto* collider = arrow.GetComponent<Engine::Collider>()) collider->SetEnabled(false);

    CameraFollow* director = CombatScene::CameraDirector();
    if (director != nullptr) director->followEnd = true;

    // The tags come from the object really hit, even when the arrow was hung on `armoured`
    // instead.
    Engine::GameObject* struck = HitObject(hit);
    const bool human = struck != nullptr && struck->CompareTag("Human");
    const bool trap = struck != nullptr && struck->CompareTag("Trap");
    const bool explosion = struck != nullptr && struck->CompareTag("ExplosionObject");
    const PlayerController* rig = Utilities::FindManager<PlayerController>();
    const bool notHeld = !(rig != nullptr && rig->touchHold);
    CameraEvent& event = CameraHitEvent();
    // The event outlives this call and is shared, so old handlers are dropped first; without this
    // each stuck arrow would add one more call to the director.
    event.Clear();
    if (director != nullptr) {
        const Engine::Handle<CameraFollow> handle(director);
        // The handler stays subscribed after the raise, so it holds a handle and checks it instead
        // of keeping a raw pointer to the director.
        event.Subscribe(CameraEvent::Handler(director, [handle](const CameraEventArgs& args) {
            if (CameraFollow* live = handle.Get()) live->ShootHitEventControl(args);
        }));
    }
    // The order is fixed, as the receiver gets an untyped array. A plain arrow in an
    // "ExplosionObject" with the finger lifted gives true, false, true, true, false.
    const CameraEventArgs args{!human, trap, explosion, notHeld, bullet.arrowType == ArrowType::ExplosiveArrow};
    event.Raise(args);

    Views::TopBarView* topBar = CombatScene::TopBarView();
    if (topBar != nullptr && topBar->BulletIndicator() != nullptr) {
        const Gun* bow = Gun::gun();
        // One is taken off the clip here, so a Clip of 5 is shown as "x4".
        topBar->BulletIndicator()->SetText("x" + std::to_string((bow != nullptr ? bow->Clip : 0) - 1));
    }
}

void AsBulletHiter::FireArrowFx(const Engine::RaycastHit& hit, AsBullet&, Engine::SkinnedMeshRenderer* mesh) {
    Managers::HitObjectManager* effects = Managers::HitObjectManager::Instance();
    if (effects == nullptr) return;
    const auto fxList = effects->ObjectTypeFx(Managers::HitObjectType::Fire);
    if (fxList.empty()) return;
    const auto& fx = fxList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(fxList.size())))];
    // The mesh serves only as a condition: without one nothing burns. The effect itself is placed
    // at the hit point and parented to the struck object.
    if (!fx || mesh == nullptr) return;
    Engine::GameObject* hitObject = HitObject(hit);
    Engine::GameObject* copy = Engine::Instantiate(
        fx, hit.point, hitObject != nullptr ? hitObject->transform().rotation() : glm::quat(1, 0, 0, 0));
    if (copy == nullptr) return;
    if (hitObject != nullptr) copy->transform().SetParent(&hitObject->transform(), true);
    if (ParticleSticky) copy->SetName("FX");
    // The emitters burn on the struck mesh: they follow it as children of the struck object.
    for (Engine::ParticleSystem* emitter : copy->GetComponentsInChildren<Engine::ParticleSystem>(true))
        emitter->Play(false);
}

void AsBulletHiter::AddAudio(glm::vec3, int index) {
    // The sign is tested before the cast, since a negative index would become a huge size_t. A
    // zone without sounds stays silent.
    if (Sounds.empty() || index < 0 || static_cast<size_t>(index) >= Sounds.size()) return;
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->ImpactShotSound(Sounds[index]);
}

void AsBulletHiter::AddHitBoxAudio(glm::vec3, const ClipPtr& clip) {
    if (!clip) return;
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->ImpactShotSound(clip);
}
