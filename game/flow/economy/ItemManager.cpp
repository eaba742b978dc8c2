/*
 * Registers the item settings component and answers settings lookups by item type.
 */
#include "game/flow/economy/ItemManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/services/EnumKeyedMap.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ItemManager>(), true);

}  // namespace

void ItemManager::DescribeFields(Engine::FieldTableBuilder<ItemManager>& t) {
    t.Field("itemSettings", &ItemManager::itemSettings);
}

// The map has string keys, so the lookup goes through EnumKeyedMap instead of indexing with the
// enum value.
const Models::ItemSettings* ItemManager::GetItemSettings(Models::ItemType type) const {
    return Utilities::EnumKeyedMap<Models::ItemType, Models::ItemSettings>::Find(itemSettings, type);
}

}  // namespace Managers
