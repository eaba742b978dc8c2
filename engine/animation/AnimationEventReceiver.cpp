/*
 * Stores animation event handlers in a flat list with one entry per function name, and runs the
 * entry that matches an event.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace Engine {

// An exception from the handler passes through to the caller.
bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    for (const auto& [name, handler] : handlers_) {
        if (name == event.functionName) {
            // Copied: the handler may register or replace handlers while it runs.
            Handler call = handler;
            // Nothing of this object is read after the call, since the handler may have changed
            // the list.
            call(event);
            return true;
        }
    }
    return false;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view functionName) const {
    for (const auto& entry : handlers_) {
        if (entry.first == functionName) {
            return true;
        }
    }
    return false;
}

void AnimationEventReceiver::Add(std::string functionName, Handler handler) {
    for (auto& entry : handlers_) {
        if (entry.first == functionName) {
            entry.second = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(functionName), std::move(handler));
}

}  // namespace Engine
