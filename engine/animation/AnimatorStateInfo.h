#pragma once

#include <string_view>

namespace Engine {

// A snapshot of the state a layer plays (or fades to). Empty (every hash 0) when there is none.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    // Clip length in seconds at speed 1.
    float length = 0.0f;
    // Seconds played / length: the integer part counts finished loops (it passes 1 for a finished
    // non-looping state that is still current).
    float normalizedTime = 0.0f;
    // Effective playback speed: animator speed x state speed x its speed parameter.
    float speed = 0.0f;
    bool loop = false;

    // True for the state's short name ("Idle") or its path in the layer ("Base Layer.Idle").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    bool IsEmpty() const { return shortNameHash == 0 && fullPathHash == 0; }
};

}  // namespace Engine
