#include "game/flow/economy/EconomyLinks.h"

namespace Managers {

void EconomyLinks::SetTopBarMoney(int coins) {
    (void)coins;
}

void EconomyLinks::SetTopBarShowMoney(bool show) {
    (void)show;
}

}  // namespace Managers
