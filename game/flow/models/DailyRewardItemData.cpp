/*
 * Registers the daily gift asset type during static initialization and names the two fields that
 * the engine's field table can reach by string.
 */
#include "game/flow/models/DailyRewardItemData.h"

#include "engine/assets/AssetRegistry.h"

namespace Models {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<DailyRewardItemData>(), true);

}  // namespace

void DailyRewardItemData::DescribeFields(Engine::FieldTableBuilder<DailyRewardItemData>& t) {
    t.Field("rewardedItem", &DailyRewardItemData::rewardedItem);
    t.Field("coinReward", &DailyRewardItemData::coinReward);
}

}  // namespace Models
