/*
 * Builds the inventory page's optional rows from the entries owned at that moment.
 */
#include "framework/inventory/FendrelDebugger.h"

#include <string>

#include "framework/inventory/Fendrel.h"

namespace CorvaneGames::Pellmark {

void FendrelDebugger::InitializeOptionalParameters() {
    for (const auto& [itemId, entry] : Fendrel::Instance().inventory_) {
        // Each row's callback holds its own copy, since a reference into inventory_ could dangle
        // once the vector grows.
        const std::string id = itemId;
        AddOptionalView<int>(id, [id] { return Fendrel::GetOwnedQuantity(id); }, {}, kRowPriority);
    }
    AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); }, kRowPriority);
}

}  // namespace CorvaneGames::Pellmark
