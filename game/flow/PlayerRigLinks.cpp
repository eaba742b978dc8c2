/*
 * Puts the player rig, its path follower, the camera director and the bow into the state the level
 * flow asks for. No pointer is kept between calls: each step looks its target up again, so a rig
 * that came with a new level is found by the next call.
 */
#include "game/flow/PlayerRigLinks.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/WPController.h"

namespace Managers {
namespace {

// The follower linked in playerPath wins; one on the rig's own object is the fallback, and the
// result is null when there is neither.
Engine::SplineFollower* RigPath(PlayerController& rig) {
    if (Engine::SplineFollower* path = rig.playerPath.Get())
        return path;
    return rig.GetComponent<Engine::SplineFollower>();
}

void AnimatedAndKinematic(PlayerController& rig) {
    if (auto* animator = rig.GetComponent<Engine::Animator>())
        animator->SetEnabled(true);
    // Done even when the rig has no animator.
    rig.RagdollBodiesIsKinematic(true);
}

}  // namespace

PlayerController* PlayerRigLinks::Rig() {
    return Engine::FindObjectOfType<PlayerController>();
}

void PlayerRigLinks::ResetForLevel() {
    PlayerController* rig = Rig();
    if (rig == nullptr)
        return;
    if (auto* animator = rig->GetComponent<Engine::Animator>())
        animator->applyRootMotion = false;
    rig->isGunControl = false;
    AnimatedAndKinematic(*rig);
}

void PlayerRigLinks::ClearGunControl() {
    if (PlayerController* rig = Rig())
        rig->isGunControl = false;
}

// Differs from ResetForLevel in one point: applyRootMotion is left as it stands.
void PlayerRigLinks::ResetForRetry() {
    PlayerController* rig = Rig();
    if (rig == nullptr)
        return;
    rig->isGunControl = false;
    AnimatedAndKinematic(*rig);
}

void PlayerRigLinks::RewindPath() {
    PlayerController* rig = Rig();
    // No rig and a rig without a follower both end up as a null path here.
    if (Engine::SplineFollower* path = rig != nullptr ? RigPath(*rig) : nullptr)
        path->ResetToStart();
}

void PlayerRigLinks::PausePathAtStart() {
    PlayerController* rig = Rig();
    Engine::SplineFollower* path = rig != nullptr ? RigPath(*rig) : nullptr;
    if (path == nullptr)
        return;
    path->Pause();
    path->SetCurrentPoint(0);
}

void PlayerRigLinks::StartRigForLevel() {
    PlayerController* rig = Rig();
    if (rig == nullptr)
        return;
    // The rig is initialized before its waypoints are built; a rig without a waypoint controller
    // stops after this step.
    rig->InitializePlayer();
    if (WPController* waypoints = rig->playerWaypoint.Get())
        waypoints->ManageWaypoint();
}

void PlayerRigLinks::CloseVirtualCams() {
    if (auto* director = Engine::FindObjectOfType<CameraFollow>())
        director->CloseVirtualCams();
}

void PlayerRigLinks::ResetBow() {
    if (Gun* bow = Gun::gun())
        bow->GunReset();
}

}  // namespace Managers
