#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routines/Routine.h"

namespace Engine {

// The things a Routine can co_await (each co_await its own statement). Checked once a frame in the
// routine phase (after Update), in start order; a routine never resumes in the frame it suspended
// in, except WaitForFixedUpdate, which resumes after the next FixedUpdate pass.

// `seconds` of scaled game time (stands still while the time scale is 0). 0 waits for the next frame.
struct WaitForSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType routine) const noexcept;
    void await_resume() const noexcept {}
};

// `seconds` of real time (ignores the time scale). 0 or less does not suspend at all.
struct WaitForSecondsRealtime {
    double seconds = 0.0;
    bool await_ready() const noexcept { return !(seconds > 0.0); }
    void await_suspend(Routine::HandleType routine) const noexcept;
    void await_resume() const noexcept {}
};

// The next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // The commonest wait, and the cheapest: the step noted its frame already, and the root's promise sits
    // in the frame just resumed (the routine's own, unless it awaits nested ones).
    void await_suspend(Routine::HandleType routine) const noexcept {
        Routine::promise_type& root = *routine.promise().root;
        root.leaf = routine;
        root.wait = RoutineWait::NextFrame;
    }
    void await_resume() const noexcept {}
};

// After the FixedUpdate pass of the next fixed step, before the physics hook.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType routine) const noexcept;
    void await_resume() const noexcept {}
};

// Until the predicate is true: asked at once (true: no suspension), then in each later routine phase.
//
// GCC 12 destroys a lambda temporary with non-trivial captures twice when it is created inside a
// co_await expression (and likewise aggregate temporaries holding such members). Capturing `this`
// or plain values is fine; anything else is named first:
//     auto ready = [flag] { return *flag; };
//     co_await WaitUntil{ready};
// The constructor refuses such temporaries at compile time.
class WaitUntil {
public:
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    WaitUntil(F&& predicate) : predicate_(std::forward<F>(predicate)) {
        using Callable = std::remove_cvref_t<F>;
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<Callable> ||
                          std::is_same_v<Callable, std::function<bool()>>,
                      "WaitUntil: name this predicate in a local before co_await (see Waits.h)");
    }

    bool await_ready() const { return !predicate_ || predicate_(); }
    void await_suspend(Routine::HandleType routine);
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

}  // namespace Engine
