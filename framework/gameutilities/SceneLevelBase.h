#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/routines/Routine.h"
#include "framework/core/Event.h"
#include "framework/gameutilities/LevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// A level that is a scene of the build: loaded additively with its activation held back until the load
// stands at 0.9, unloaded with everything in it. Progress is polled at once and then every 0.1 s.
class SceneLevelBase : public LevelBase {
public:
    static constexpr float kPollIntervalSec = 0.1f;

    int32_t _sceneIndex = 0;
    bool _setAsActiveScene = false;

    // Class-wide progress events (0 ... 1).
    static Event<float>& LevelLoadingProgress();
    static Event<float>& LevelUnloadingProgress();

    void Load(Action onLoaded, Action onLoading) override;
    void Unload(Action unLoaded, Action unLoading) override;

    static void DescribeFields(Engine::FieldTableBuilder<SceneLevelBase>& t);

private:
    static Engine::Routine LoadRoutine(SceneLevelBase* level, std::weak_ptr<bool> alive);
    static Engine::Routine UnloadRoutine(SceneLevelBase* level, std::weak_ptr<bool> alive);

    // Routines in flight stop once the level object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
