/*
 * Fills the reward table in the constructor, so its five rows exist as soon as the component does,
 * and tells whether the current bow's clip is down to 6 or fewer.
 */
#include "game/flow/TargetsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/player/Gun.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<TargetsManager>(), true);

}  // namespace

TargetsManager::TargetsManager() {
    TargetList.clear();
    TargetList.push_back({250, false, "250Coin", 0});
    TargetList.push_back({500, false, "500Coin", 0});
    TargetList.push_back({750, false, "750Coin", 0});
    TargetList.push_back({1000, false, "1000Coin", 0});
    TargetList.push_back({0, true, "Skull", 0});
}

bool TargetsManager::CheckClip() {
    const Gun* current = Gun::gun();
    return current != nullptr && current->Clip <= 6;
}

// TargetList is absent from the table because the constructor fills it.
void TargetsManager::DescribeFields(Engine::FieldTableBuilder<TargetsManager>& t) {
    t.Field("rewardImages", &TargetsManager::rewardImages);
    t.Field("FXList", &TargetsManager::FXList);
}
