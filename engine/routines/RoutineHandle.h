#pragma once

#include <memory>

namespace Engine {

struct RoutineState;

// Names one started routine. Reads as not running once the routine finished, was stopped, or its
// host died; it never keeps the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace Engine
