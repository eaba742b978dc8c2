/*
 * Turns a waypoint event into a movement order for the player rig. Awake listens to eventCover,
 * OnEnable looks up the rig, and when the event fires CoverInitiate converts the configured
 * animations to names and hands them, with the pause and speed, to the rig's CoverStopAnim.
 */
#include "game/combat/player/Cover.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/player/PlayerController.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Cover>(), true);
}

void Cover::DescribeFields(Engine::FieldTableBuilder<Cover>& t) {
    t.Field("CoverStop", &Cover::CoverStop);
    t.Field("createPos", &Cover::createPos);
    t.Field("Speed", &Cover::Speed);
    t.Field("PauseTime", &Cover::PauseTime);
    t.Field("isControl", &Cover::isControl);
    t.Field("IntermediateAnimation", &Cover::IntermediateAnimation);
    t.Field("StopAnimaton", &Cover::StopAnimaton);
    t.Field("StartAnimaton", &Cover::StartAnimaton);
}

std::string Cover::NameOf(AnimationType type) { return std::string(Engine::EnumName(type)); }

void Cover::Awake() {
    // The waypoint's event reaches this cover's reaction; the follower raises the shared entry.
    listenerToken_ = eventCover->AddListener(this, &Cover::CoverInitiate);
}

void Cover::OnEnable() { playerControl = PlayerController::Instance(); }

void Cover::OnDestroy() {
    // The event is shared and may outlive this cover, so the listener has to go before the object
    // does.
    if (eventCover)
        eventCover->RemoveListener(this, &Cover::CoverInitiate);
}

void Cover::CoverInitiate() {
    std::string stopAnim = NameOf(StopAnimaton);
    const std::string starAnim = NameOf(StartAnimaton);
    // With the default fields a stop sends "Stop" and "Walk"; with CoverStop false the first name
    // becomes IntermediateAnimation's "Walk".
    if (!CoverStop)
        stopAnim = NameOf(IntermediateAnimation);
    if (PlayerController* rig = playerControl.Get())
        rig->CoverStopAnim(PauseTime, stopAnim, starAnim, Speed, false, CoverStop);
}

void Cover::EnemyCoverInitiate() {
    std::string stopAnim = NameOf(StopAnimaton);
    const std::string starAnim = NameOf(StartAnimaton);
    if (!CoverStop)
        stopAnim = NameOf(IntermediateAnimation);
    (void)stopAnim;
    (void)starAnim;
}
