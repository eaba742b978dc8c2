#include "game/flow/models/DailyRewardItemData.h"

namespace Models {

void DailyRewardItemData::DescribeFields(Engine::FieldTableBuilder<DailyRewardItemData>& t) {
    t.Field("rewardedItem", &DailyRewardItemData::rewardedItem);
    t.Field("coinReward", &DailyRewardItemData::coinReward);
}

}  // namespace Models
