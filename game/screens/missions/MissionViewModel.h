#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/flow/models/MissionModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/missions/MissionView.h"

namespace ViewModels {

enum class missionType { HeadShot = 0, Dead = 1, Explosion = 2 };
enum class missionDataType { ArrowMission = 0, Default = 1 };

// Three standing missions (kills, head shots, explosions), each on a ladder of eleven steps that sets its
// goal and its coins; a claim pays the step (twice after a rewarded video) and moves one step up.
class MissionViewModel : public Velden::Core::ViewModel<Views::MissionView, Models::MissionModel> {
    ENGINE_COMPONENT(MissionViewModel)

public:
    static constexpr int kLadderSteps = 11;
    static constexpr int kCoinFlyCount = 10;

    std::vector<int> deadRewardStepValues{10, 10, 20, 20, 20, 20, 40, 40, 40, 40, 40};
    std::vector<int> headRewardStepValues{5, 10, 15, 15, 15, 15, 15, 25, 25, 30, 30};
    std::vector<int> explosionRewardStepValues{3, 3, 3, 5, 6, 6, 6, 7, 8, 9, 10};
    std::vector<int> DeadRewardFloatValues;
    std::vector<int> HeadRewardFloatValues;
    std::vector<int> ExplosionRewardFloatValues;
    std::vector<std::string> DeadRewardValues;
    std::vector<std::string> HeadRewardValues;
    std::vector<std::string> ExplosionRewardValues;
    ViewModels::missionDataType missionDataType = missionDataType::ArrowMission;

    // The goal ladders as the layout sets them.
    static void DescribeFields(Engine::FieldTableBuilder<MissionViewModel>& t) {
        ViewModel::DescribeFields(t.Base<ViewModel>());
        t.Field("deadRewardStepValues", &MissionViewModel::deadRewardStepValues);
        t.Field("headRewardStepValues", &MissionViewModel::headRewardStepValues);
        t.Field("explosionRewardStepValues", &MissionViewModel::explosionRewardStepValues);
    }

    void MissionInitialize();
    void AddRewardValues();
    void GetScrollSelection();
    void GetAllValue(ViewModels::missionDataType type);

    void DeadReward(bool value);
    void HeadReward(bool value);
    void ExplosionReward(bool value);
    void GiveHoldrakeReward(int index, Engine::Transform* from, missionType type);

    // "1.5K " and the like for a ladder's coin amount.
    static std::string CoinLabel(int amount);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnDeadClaim() { DeadReward(false); }
    void OnAdDeadClaim() { DeadReward(true); }
    void OnHeadClaim() { HeadReward(false); }
    void OnAdHeadClaim() { HeadReward(true); }
    void OnExplosionClaim() { ExplosionReward(false); }
    void OnAdExplosionClaim() { ExplosionReward(true); }
    void OnStringTableChanged();
    void Claim(missionType type, bool withVideo);
    void PayClaim(missionType type);

    int stringTableToken_ = 0;
};

}  // namespace ViewModels
