#pragma once

#include <functional>
#include <vector>

namespace Engine {

class SceneSystem;

// Progress of a scene load or unload that completes in a later frame. A load's progress stops at 0.9 while
// AllowSceneActivation is false; setting it lets the scene activate at the next end of frame.
class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    // 0 when requested, 0.9 when loaded and waiting for activation, 1 when done.
    float Progress() const { return progress_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Runs once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneSystem;
    void Complete();

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine
