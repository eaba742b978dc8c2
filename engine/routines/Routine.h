#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

struct RoutineState;

enum class RoutineWait : uint8_t { None, NextFrame, Seconds, Realtime, FixedUpdate, Until };

// A frame-stepped routine: a C++20 coroutine started on a Behaviour with StartCoroutine (or awaited
// inside another routine). It suspends on the waits of engine/routines/Waits.h:
//
//     Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await WaitForSeconds{0.5};
//             ...
//         }
//     }
//
// Write routines as member or free functions taking parameters by value (never capturing lambdas):
// the frame outlives the caller. A Routine that is never started destroys its frame unrun.
class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;        // shared by a routine and every routine it awaits
        promise_type* root = this;             // the started routine's promise, which keeps the chain's wait
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        // Kept by the root only: what the scheduler's passes read for every routine, beside the frame they
        // resume, so that a pass touches nothing else. The waits fill them in (engine/routines/Waits.h).
        std::coroutine_handle<> leaf;          // the frame to resume: the innermost awaited routine
        int64_t waitFrame = 0;                 // frame count when the wait began
        double dueSec = 0.0;                   // game time (Seconds) or real time (Realtime)
        int64_t waitFixedSlot = 0;             // fixed-routine pass count when the wait began
        RoutineWait wait = RoutineWait::None;
        bool running = false;                  // a step is executing
        bool stepEnded = false;                // the step failed or stopped the routine: the scheduler looks
                                               // at its state when the step returns

        Routine get_return_object() noexcept { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    // Awaiting a nested routine runs it at once (inside the awaiting step) and resumes the caller
    // when it has finished.
    class NestedAwaiter {
    public:
        explicit NestedAwaiter(HandleType child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
        void await_resume() const noexcept {}

    private:
        HandleType child_;
    };

    Routine() = default;
    explicit Routine(HandleType handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over (the scheduler owns started routines).
    HandleType Release() { return std::exchange(handle_, {}); }

    // The Routine stays the owner of the child frame while the caller awaits it, so stopping the
    // caller destroys both.
    NestedAwaiter operator co_await() & { return NestedAwaiter(handle_); }
    NestedAwaiter operator co_await() && { return NestedAwaiter(handle_); }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    HandleType handle_;
};

}  // namespace Engine

#include "engine/routines/Waits.h"
