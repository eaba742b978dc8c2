/*
 * Formats a stored entry as text: id "a" with quantity 3 gives "item: a; quantity: 3".
 */
#include "framework/inventory/InventoryPayload.h"

#include "engine/util/Format.h"

namespace CorvaneGames::Pellmark {

std::string InventoryEntry::ToString() const { return Engine::Format("item: {0}; quantity: {1}", itemId, quantity); }

}  // namespace CorvaneGames::Pellmark
