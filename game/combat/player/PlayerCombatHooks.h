#pragma once

// Fills the combat hooks that the arrow, the hit zones, the enemies and the props call out through with the
// player rig, the bow, the aim view, the camera director, the action camera and the tutorial. Idempotent;
// the rig, the camera director and the action camera run it when they are created, so every session that
// has them is wired.
class PlayerCombatHooks {
public:
    static void Install();
};
