#pragma once

#include <string_view>

namespace Engine {

class Animator;

// One event of a state's timeline as its handler receives it. The views are valid during the call only.
struct AnimationEvent {
    std::string_view functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string_view stringParameter;
    // Where it came from: the state's name and the event's time in the state's clip (seconds).
    std::string_view stateName;
    float time = 0.0f;
    Animator* animator = nullptr;
};

}  // namespace Engine
