/*
 * Stages the bow's arrow through a shot, driven by named animation events registered in the
 * constructor. DrawArrow picks the model matching the bow's bullet template, stores it in Arrow
 * and hangs it on DrawTarget; AimArrow moves that same model to AimTarget and starts the bow
 * animation; ChinDrawArrow subscribes ChinDrawEvent to a shared event and starts the routine that
 * eases the arrow, which in turn starts the haptic ticks. Both routines watch chinDone, the
 * subscriber count and open popups to know when to end. The later steps rely on DrawArrow having
 * set Arrow and skip the model when it is empty.
 */
#include "game/combat/player/ArrowRigController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EnumTraits.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/util/MathUtil.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/economy/WeaponItem.h"
#include "game/flow/services/SceneManagers.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ArrowRigController>(), true);

// Kept in the framework scope, so subscribing, raising and counting through ChinDraw all reach the
// same event object.
struct ChinDrawStatics {
    ArrowRigController::ChinDrawEventType event;
};

constexpr float kChinStepSec = 0.01f;
constexpr float kVibrationStepSec = 0.12f;
// A squared distance, compared with a dot product to spare the square root: 0.0004 means within
// 0.02 units of the target.
constexpr float kArrivedSquared = 0.0004f;
const glm::vec3 kChinOffset{0.0f, -0.4f, 0.0f};
constexpr float kChinSmoothSec = 0.3f;

PlayerController* Rig() { return Utilities::FindManager<PlayerController>(); }

// Depth-first search: a node's own components are tried before its children, and the first match
// wins. The result points into the template, so it is valid only while the template lives.
const Engine::ObjectTemplate::ComponentNode* FindBulletNode(const Engine::ObjectTemplate::Node& node) {
    for (const Engine::ObjectTemplate::ComponentNode& component : node.components) {
        if (component.typeName == "AsBullet")
            return &component;
    }
    for (const Engine::ObjectTemplate::Node& child : node.children) {
        if (const auto* found = FindBulletNode(child))
            return found;
    }
    return nullptr;
}

}  // namespace

ArrowRigController::ChinDrawEventType& ArrowRigController::ChinDraw() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<ChinDrawStatics>().event;
}

ArrowRigController::ArrowRigController() {
    // These names are the contract with the animation clips: an event reaches its method only if
    // the clip raises the same text.
    RegisterAnimationEvent("DrawArrow", &ArrowRigController::DrawArrow);
    RegisterAnimationEvent("AimArrow", &ArrowRigController::AimArrow);
    RegisterAnimationEvent("ChinDrawArrow", &ArrowRigController::ChinDrawArrow);
    RegisterAnimationEvent("ShotAnimIsDone", &ArrowRigController::ShotAnimIsDone);
    RegisterAnimationEvent("ShotIsNotReady", &ArrowRigController::ShotIsNotReady);
}

void ArrowRigController::ArrowModelEntry::DescribeFields(Engine::FieldTableBuilder<ArrowModelEntry>& t) {
    t.Field("key", &ArrowModelEntry::key);
    t.Field("value", &ArrowModelEntry::value);
}

void ArrowRigController::Awake() {
    // Entries are assigned in list order, so a key listed twice ends up with the later model.
    for (const ArrowModelEntry& entry : currentArrowEntries)
        currentArrow[entry.key] = entry.value;
}

void ArrowRigController::DescribeFields(Engine::FieldTableBuilder<ArrowRigController>& t) {
    t.Field("currentArrow", &ArrowRigController::currentArrowEntries);
    t.Field("DrawTarget", &ArrowRigController::DrawTarget);
    t.Field("AimTarget", &ArrowRigController::AimTarget);
    t.Field("BowAnimation", &ArrowRigController::BowAnimation);
    t.Field("dummyArrow", &ArrowRigController::dummyArrow);
    t.Field("drawAudioClip", &ArrowRigController::drawAudioClip);
    t.Field("characterControl", &ArrowRigController::characterControl);
}

ArrowType ArrowRigController::ArrowTypeOf(const Engine::ObjectTemplate* bulletTemplate) {
    if (bulletTemplate == nullptr)
        return ArrowType::DefaultArrow;
    for (const Engine::ObjectTemplate::Node& root : bulletTemplate->Roots()) {
        const Engine::ObjectTemplate::ComponentNode* bullet = FindBulletNode(root);
        // A root without a bullet or without the field is passed over. The first root that has
        // arrowType decides, even if its value matches no known name and so gives the default
        // kind.
        if (bullet == nullptr || !bullet->fields.is_object() || !bullet->fields.contains("arrowType"))
            continue;
        const nlohmann::json& value = bullet->fields["arrowType"];
        // The kind may be written as a number or as a name: an integer is taken as the enum value
        // itself, a string must equal an entry's name exactly.
        if (value.is_number_integer())
            return static_cast<ArrowType>(value.get<int>());
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            for (const auto& entry : Engine::EnumEntries<ArrowType>()) {
                if (entry.name == name)
                    return entry.value;
            }
        }
        return ArrowType::DefaultArrow;
    }
    return ArrowType::DefaultArrow;
}

Engine::GameObject* ArrowRigController::CurrentArrowCheck() {
    // The gun linked through the field table wins; the global one is asked only when that link is
    // empty.
    const Gun* bow = characterControl.Get();
    if (bow == nullptr)
        bow = Gun::gun();
    const ArrowType kind = ArrowTypeOf(bow != nullptr ? bow->Bullets.get() : nullptr);
    auto found = currentArrow.find(kind);
    // An entry whose handle is empty counts as no entry, so the dummy is used for it too.
    if (found != currentArrow.end() && found->second) {
        Arrow = found->second;
        // Read before the model is moved, because ArrowResetTransform writes this scale back after
        // each change of parent.
        _arrowScale = Arrow->transform().localScale();
        return Arrow.Get();
    }
    Arrow = dummyArrow;
    return dummyArrow.Get();
}

void ArrowRigController::BowReset() {
    if (Engine::Animator* bow = BowAnimation.Get())
        bow->Play("BowIdle");
}

void ArrowRigController::ArrowResetTransform() {
    if (Engine::GameObject* arrow = Arrow.Get()) {
        arrow->transform().SetLocalPosition(glm::vec3(0.0f));
        arrow->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        arrow->transform().SetLocalScale(_arrowScale);
    }
}

void ArrowRigController::DrawArrow() {
    if (Engine::GameObject* model = CurrentArrowCheck())
        model->SetActive(true);
    if (Engine::GameObject* arrow = Arrow.Get(); arrow != nullptr && DrawTarget)
        arrow->transform().SetParent(DrawTarget.Get(), false);
    // Runs after SetParent because local values are relative to the parent: zero position and
    // identity rotation then place the arrow exactly on the target.
    ArrowResetTransform();
    BowReset();
}

void ArrowRigController::AimArrow() {
    if (Engine::GameObject* arrow = Arrow.Get()) {
        arrow->SetActive(true);
        if (AimTarget)
            arrow->transform().SetParent(AimTarget.Get(), false);
    }
    ArrowResetTransform();
    Managers::ShopManager* shop = Utilities::FindManager<Managers::ShopManager>();
    // From here on only the bow's animation is at stake; a missing shop, item or look leaves it as
    // it was, with the arrow already in place.
    if (shop == nullptr)
        return;
    Managers::ShopManager::EntryPtr entry = shop->Find(Models::PlayerData::SelectedGun());
    auto bowItem = entry ? std::dynamic_pointer_cast<Models::WeaponItem>(entry->Item()) : nullptr;
    const Models::BowInformation* look = bowItem ? bowItem->FindBowInformation(Models::BowType::Default) : nullptr;
    if (look == nullptr)
        return;
    if (Engine::Animator* bow = BowAnimation.Get())
        bow->Play(look->withDrawable ? "BowAnim" : "BowAnimRope");
}

ArrowRigController::BowChinDraw ArrowRigController::ChinDrawHandler() {
    return BowChinDraw(this, &ArrowRigController::ChinDrawEvent);
}

void ArrowRigController::ChinDrawArrow() {
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        Managers::AudioManager* audio = Utilities::FindManager<Managers::AudioManager>();
        if (audio != nullptr)
            audio->Register(source);
        if (drawAudioClip && source->IsActiveAndEnabled())
            source->PlayOneShot(drawAudioClip);
    }
    if (Engine::GameObject* arrow = Arrow.Get())
        arrow->SetActive(true);
    // The subscription must come before the routine, since FakeUpdate takes an event without
    // subscribers as a finished draw.
    ChinDraw().Subscribe(ChinDrawHandler());
    StartCoroutine(FakeUpdate());
}

void ArrowRigController::ChinDrawEvent(Engine::Transform* currenttarget, glm::vec3 targetTransform,
                                       glm::vec3 velocity, float smoothTime) {
    // Cleared on every step, before the early return, so that a true left by the previous draw
    // does not end this one.
    chinDone = false;
    Engine::GameObject* arrow = Arrow.Get();
    if (arrow == nullptr || currenttarget == nullptr)
        return;
    glm::vec3 currentVelocity = velocity;
    // The smoothing time is cut to a third, so the 0.3 s passed by FakeUpdate acts as 0.1 s. The
    // start is read from currenttarget and the result written to Arrow; FakeUpdate passes Arrow's
    // own transform, so each step continues from the last.
    const glm::vec3 next =
        Engine::MathUtil::SmoothDamp(currenttarget->localPosition(), targetTransform, currentVelocity,
                                     smoothTime / 3.0f, Engine::MathUtil::kInfinity, Engine::Time::DeltaTime());
    arrow->transform().SetLocalPosition(next);
    const glm::vec3 gap = arrow->transform().localPosition() - targetTransform;
    if (glm::dot(gap, gap) < kArrivedSquared) {
        // The handler is built anew here, so removal depends on it naming the same object and
        // method as the one ChinDrawArrow subscribed.
        ChinDraw().Unsubscribe(ChinDrawHandler());
        chinDone = true;
    }
}

bool ArrowRigController::AnyPopupActive() {
    Managers::UIManager* ui = Utilities::FindManager<Managers::UIManager>();
    // Without a UI manager no popup counts as open, so the draw goes on.
    return ui != nullptr && ui->AnyPopupActive();
}

Engine::Routine ArrowRigController::FakeUpdate() {
    StartCoroutine(ArrowDrawVibration());
    co_await Engine::WaitForSecondsRealtime{kChinStepSec};
    while (true) {
        if (ChinDraw().SubscriberCount() > 0) {
            Engine::Transform* current = Arrow ? &Arrow->transform() : nullptr;
            ChinDraw().Raise(current, kChinOffset, glm::vec3(0.0f), kChinSmoothSec);
        }
        // Checked after the raise, not before: until ChinDrawEvent has run once, chinDone may
        // still hold the result of the previous draw.
        if (chinDone || ChinDraw().SubscriberCount() == 0 || AnyPopupActive())
            co_return;
        co_await Engine::WaitForSecondsRealtime{kChinStepSec};
    }
}

Engine::Routine ArrowRigController::ArrowDrawVibration() {
    // The first tick comes after 0.12 s, nominally twelve chin steps. The haptic precedes the end
    // check in the loop, so a draw that finishes sooner still gives one tick.
    co_await Engine::WaitForSecondsRealtime{kVibrationStepSec};
    while (true) {
        Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Soft);
        if (chinDone || ChinDraw().SubscriberCount() == 0 || AnyPopupActive())
            co_return;
        co_await Engine::WaitForSecondsRealtime{kVibrationStepSec};
    }
}

void ArrowRigController::ShotAnimIsDone() {
    PlayerController* rig = Rig();
    // Adds one bit and keeps the others that are already set in the rig's state.
    if (rig != nullptr && !HasShotBits(rig->shotState, ShotState::ShotAnimisReady))
        rig->shotState |= ShotState::ShotAnimisReady;
}

void ArrowRigController::ShotIsNotReady() {
    // Assigns instead of combining, so the whole earlier state is replaced, whatever
    // ShotAnimIsDone had added.
    if (PlayerController* rig = Rig())
        rig->shotState = ShotState::ShotisNotReady;
}
