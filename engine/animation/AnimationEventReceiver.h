#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

// Mixin for components that answer animation events: each handler is registered under the function name
// the timelines use, usually in the constructor:
//
//   class ArrowRig : public Behaviour, public AnimationEventReceiver {
//       ArrowRig() { RegisterAnimationEvent("DrawArrow", &ArrowRig::DrawArrow); }
//       void DrawArrow();
//   };
//
// The animator calls every receiver on its own object that knows the name. A handler takes nothing, a
// float, an int, a string or the whole AnimationEvent.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Runs the handler registered under the event's function name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);
    bool HandlesAnimationEvent(std::string_view functionName) const;

protected:
    AnimationEventReceiver() = default;

    template <class T>
    void RegisterAnimationEvent(std::string functionName, void (T::*method)()) {
        T* self = Self<T>();
        Add(std::move(functionName), [self, method](const AnimationEvent&) { (self->*method)(); });
    }
    template <class T>
    void RegisterAnimationEvent(std::string functionName, void (T::*method)(float)) {
        T* self = Self<T>();
        Add(std::move(functionName),
            [self, method](const AnimationEvent& e) { (self->*method)(e.floatParameter); });
    }
    template <class T>
    void RegisterAnimationEvent(std::string functionName, void (T::*method)(int)) {
        T* self = Self<T>();
        Add(std::move(functionName),
            [self, method](const AnimationEvent& e) { (self->*method)(e.intParameter); });
    }
    template <class T>
    void RegisterAnimationEvent(std::string functionName, void (T::*method)(const std::string&)) {
        T* self = Self<T>();
        Add(std::move(functionName),
            [self, method](const AnimationEvent& e) { (self->*method)(std::string(e.stringParameter)); });
    }
    template <class T>
    void RegisterAnimationEvent(std::string functionName, void (T::*method)(const AnimationEvent&)) {
        T* self = Self<T>();
        Add(std::move(functionName), [self, method](const AnimationEvent& e) { (self->*method)(e); });
    }

private:
    using Handler = std::function<void(const AnimationEvent&)>;

    template <class T>
    T* Self() {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>,
                      "the handler's class must be the receiver");
        return static_cast<T*>(this);
    }
    // A second registration under one name replaces the first.
    void Add(std::string functionName, Handler handler);

    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace Engine
