/*
 * Drives animator playback from a frame-loop hook held from construction to destruction. The list
 * keeps handles in registration order; an entry that is unregistered or whose animator is gone
 * stays as an empty slot, noted in a shared dirty flag, and a later update compacts the list
 * before it advances anything.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
    hookToken_ = runtime_.Loop().AddHook(FramePhase::Animators, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
    runtime_.Loop().RemoveHook(hookToken_);
}

void AnimatorSystem::Register(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    for (auto& handle : animators_) {
        if (handle.Get() == &animator) {
            // Emptied, not erased: if an Advance call leads here, erasing would shift entries that
            // Update has yet to visit.
            handle.Reset();
            dirty_ = true;
        }
    }
}

void AnimatorSystem::Update() {
    if (dirty_) {
        std::erase_if(animators_, [](const Handle<Animator>& handle) { return !handle; });
        dirty_ = false;
    }
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // With the count fixed and access by index, a Register made inside Advance can grow the vector
    // without breaking the walk.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator == nullptr) {
            dirty_ = true;
            continue;
        }
        if (animator->IsActiveAndEnabled()) {
            animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        }
    }
}

int AnimatorSystem::RegisteredCount() const {
    return static_cast<int>(
        std::count_if(animators_.begin(), animators_.end(),
                      [](const Handle<Animator>& handle) { return static_cast<bool>(handle); }));
}

}  // namespace Engine
