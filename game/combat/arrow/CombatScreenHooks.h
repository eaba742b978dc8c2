#pragma once

// Fills the combat hooks that reach the screens and the economy (victory money and kills, the top bar's
// money and damage overlay, the arrow label, the defeat reason, coins) and the rig's projectile template.
// Only hooks still empty are filled, so an owner that installed its own keeps it.
class CombatScreenHooks {
public:
    CombatScreenHooks() = delete;

    static void Install();
};
