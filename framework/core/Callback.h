#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace CorvaneGames::Pellmark {

// A void callable that knows who it is, so subscriber lists can remove "the same callback" again.
//
// Identity rules (what `==` compares):
// - made from (object, member function): equal when both name the same method on the same object (a virtual
//   method named through a base or a derived class is the same method);
// - made from a free function pointer: equal when the function is the same;
// - made from a token and a callable: equal when the token is the same;
// - made from a bare callable (a lambda): equal only to copies of itself, never to another callback.
// An empty callback (default-constructed) is "absent": it reads false and is never called.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    Callback(T* target, void (T::*method)(Args...)) {
        BindMember(target, method);
    }
    template <class T>
    Callback(const T* target, void (T::*method)(Args...) const) {
        BindMember(target, method);
    }

    // Free function (identity: the function).
    Callback(void (*function)(Args...)) {  // NOLINT(google-explicit-constructor): reads like a delegate
        if (function == nullptr) return;
        fn_ = function;
        kind_ = Kind::Function;
        targetKey_ = reinterpret_cast<const void*>(function);
    }

    // A callable with an explicit identity token (e.g. the owning object's address).
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    Callback(const void* token, F&& callable) : fn_(std::forward<F>(callable)) {
        kind_ = Kind::Token;
        targetKey_ = token;
    }

    // A callable without identity: equal to its own copies only.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Callback> &&
                                                !std::is_pointer_v<std::decay_t<F>>>>
    Callback(F&& callable) : fn_(std::forward<F>(callable)) {  // NOLINT(google-explicit-constructor)
        kind_ = Kind::Anonymous;
        anonymousId_ = NextAnonymousId();
    }

    explicit operator bool() const { return kind_ != Kind::None && static_cast<bool>(fn_); }

    void operator()(Args... args) const {
        if (fn_) fn_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::None: return true;
            case Kind::Anonymous: return a.anonymousId_ == b.anonymousId_;
            case Kind::Function:
            case Kind::Token: return a.targetKey_ == b.targetKey_;
            case Kind::Member:
                return a.targetKey_ == b.targetKey_ && a.method_ == b.method_;
        }
        return false;
    }
    friend bool operator!=(const Callback& a, const Callback& b) { return !(a == b); }

private:
    enum class Kind : uint8_t { None, Member, Function, Token, Anonymous };

    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T, class M>
    void BindMember(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer wider than expected");
        if (target == nullptr || method == nullptr) return;
        fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        kind_ = Kind::Member;
        targetKey_ = static_cast<const void*>(target);
        method_.fill(0);
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    static uint64_t NextAnonymousId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<void(Args...)> fn_;
    Kind kind_ = Kind::None;
    const void* targetKey_ = nullptr;
    MethodBytes method_{};
    uint64_t anonymousId_ = 0;
};

}  // namespace CorvaneGames::Pellmark
