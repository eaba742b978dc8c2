/*
 * Tells how full the current loot box is and whether a level fills one, from an ordered list of
 * boxes. Awake and both queries go through EnsureBoxes, so a query made before Awake still has the
 * list. After that the queries only read lootBoxes; the level comes from the caller and no
 * progress is kept here.
 */
#include "game/flow/economy/LootBoxManager.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LootBoxManager>(),
                                           Engine::AssetRegistry::Register<Models::LootBoxList>(), true);

}  // namespace

void LootBoxManager::DescribeFields(Engine::FieldTableBuilder<LootBoxManager>& t) {
    t.Field("lootBoxes", &LootBoxManager::lootBoxes);
}

void LootBoxManager::Awake() {
    EnsureBoxes();
}

void LootBoxManager::EnsureBoxes() {
    if (boxesChecked_)
        return;
    // Set before the load, so a missing list is looked up and logged once, not on each query.
    boxesChecked_ = true;
    if (!lootBoxes.empty())
        return;
    std::shared_ptr<Models::LootBoxList> shipped =
        Engine::Resources::Load<Models::LootBoxList>(Models::LootBoxList::kResourcePath);
    if (shipped == nullptr) {
        Engine::Log::Error(std::string("LootBoxManager: ") + Models::LootBoxList::kResourcePath +
                           " is missing; no loot box fills");
        return;
    }
    lootBoxes = shipped->lootBoxes;
}

LootBoxProgress LootBoxManager::GetLootBoxProgress(int level) {
    EnsureBoxes();
    for (size_t i = 0; i < lootBoxes.size(); ++i) {
        const std::shared_ptr<Models::LootBoxData>& box = lootBoxes[i];
        if (box == nullptr || box->rewardedAt < level)
            continue;
        // The first box, or one that follows an empty slot, is measured from level 0.
        int previous = 0;
        if (i > 0 && lootBoxes[i - 1] != nullptr)
            previous = lootBoxes[i - 1]->rewardedAt;
        const int span = box->rewardedAt - previous;
        // A box no later than the one before it (or a first box at 0 or below) has no span to fill: rather
        // than dividing by zero it reads full exactly at its own level and empty before it.
        if (span <= 0)
            return {0.0f, level == box->rewardedAt ? 1.0f : 0.0f, box};
        // With boxes at 3 and 8, level 5 skips the first; the second has previous 3 and span 5, so
        // from is 1/5 and to is 2/5.
        const float from = static_cast<float>(level - previous - 1) / static_cast<float>(span);
        const float to = static_cast<float>(level - previous) / static_cast<float>(span);
        return {from, to, box};
    }
    return {};
}

bool LootBoxManager::HasLootBox(int level) {
    EnsureBoxes();
    for (const std::shared_ptr<Models::LootBoxData>& box : lootBoxes) {
        if (box != nullptr && box->rewardedAt == level)
            return true;
    }
    return false;
}

}  // namespace Managers
