#pragma once

namespace Managers {

// The economy's few writes into the screens it does not own (the top bar's coin values).
class EconomyLinks {
public:
    // The top bar model's Money.
    static void SetTopBarMoney(int coins);
    // The top bar model's ShowMoney.
    static void SetTopBarShowMoney(bool show);
};

}  // namespace Managers
