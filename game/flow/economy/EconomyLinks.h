#pragma once

class PlayerController;

namespace Managers {

// The economy's few reaches into what it does not own: the top bar's coin values and the player rig.
class EconomyLinks {
public:
    // The scene's player rig, or none (the rig is never made by the economy).
    static PlayerController* PlayerRig();
    // The top bar model's Money.
    static void SetTopBarMoney(int coins);
    // The top bar model's ShowMoney.
    static void SetTopBarShowMoney(bool show);
};

}  // namespace Managers
