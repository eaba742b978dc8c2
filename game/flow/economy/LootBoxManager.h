#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/flow/economy/LootBoxData.h"

namespace Models {

// The shipped list of loot boxes ("Shop/LootBoxes"), for a manager placed without boxes of its own.
class LootBoxList : public Engine::Asset {
    ENGINE_ASSET(LootBoxList)

public:
    static constexpr const char* kResourcePath = "Shop/LootBoxes";

    std::vector<std::shared_ptr<LootBoxData>> lootBoxes;

    static void DescribeFields(Engine::FieldTableBuilder<LootBoxList>& t) {
        t.Field("lootBoxes", &LootBoxList::lootBoxes);
    }
};

}  // namespace Models

namespace Managers {

// How far the current box is filled: `to` after the last won level, `from` one level earlier.
struct LootBoxProgress {
    float from = 0.0f;
    float to = 0.0f;
    std::shared_ptr<Models::LootBoxData> box;
};

// The ordered loot boxes (expected in ascending rewardedAt, each above 0). A manager that wakes with no
// boxes takes the shipped list "Shop/LootBoxes".
class LootBoxManager : public Utilities::SingletonBehaviour<LootBoxManager> {
    ENGINE_COMPONENT(LootBoxManager)

public:
    std::vector<std::shared_ptr<Models::LootBoxData>> lootBoxes;

    static void DescribeFields(Engine::FieldTableBuilder<LootBoxManager>& t);

    // For the first box (in list order) whose rewardedAt is at least `level`; (0, 0, none) without one.
    LootBoxProgress GetLootBoxProgress(int level);
    // Some box's rewardedAt equals the level.
    bool HasLootBox(int level);

protected:
    void Awake() override;

private:
    void EnsureBoxes();
    bool boxesChecked_ = false;
};

}  // namespace Managers
