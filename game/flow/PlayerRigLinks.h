#pragma once

class PlayerController;

namespace Managers {

// What the level flow does to the player rig, the bow and the camera director. Each step finds the scene's
// component without creating one, so a scene without a rig (the loading scene, a test) simply skips it.
class PlayerRigLinks {
public:
    // The scene's active rig, or none.
    static PlayerController* Rig();
    // Level load: root motion of the rig's animator off, no gun control, animator on, ragdoll kinematic.
    static void ResetForLevel();
    // Gun control off.
    static void ClearGunControl();
    // Gun control off, animator on, ragdoll kinematic (a retry).
    static void ResetForRetry();
    // The rig's path follower back to the start of its path.
    static void RewindPath();
    // The path follower paused where it is and its current waypoint set to 0.
    static void PausePathAtStart();
    // Dresses the rig for the level and builds the level path's stops.
    static void StartRigForLevel();
    // The camera director's virtual cameras closed.
    static void CloseVirtualCams();
    // The current bow reset for a new level.
    static void ResetBow();
};

}  // namespace Managers
