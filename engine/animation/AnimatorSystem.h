#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Animator;
class Runtime;

// Runtime service that advances every enabled animator once a frame in the frame's Animators phase, in the
// order they were enabled. Animators enabled during the phase join the next frame.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    // Advances each registered animator (active and enabled) by its kind of frame time.
    void Update();
    int RegisteredCount() const;

private:
    Runtime& runtime_;
    int hookToken_ = 0;
    std::vector<Handle<Animator>> animators_;
    bool dirty_ = false;
};

}  // namespace Engine
