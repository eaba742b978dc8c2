#pragma once

namespace Managers {

// The outcome of one level, as LevelManager::LevelCompleted carries it.
struct LevelFinishedArgs {
    bool success = false;
};

}  // namespace Managers
