#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/AtomicList.h"
#include "framework/core/Callback.h"

namespace CorvaneGames::Pellmark::Utilities {

// How a subject decides that a new value equals the stored one (then nothing is stored and nobody hears).
// Numbers and enumerations compare numerically (two NaN floats count as equal); pointers are equal when both
// are absent, when both point to the same object, or when the pointees compare equal with their own `==`;
// any other type uses its `==`. Specialise for a type that needs something else.
template <class T, class = void>
struct SubjectEquality {
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <class T>
struct SubjectEquality<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Equal(T a, T b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

namespace Detail {
template <class P, class = void>
struct PointeeComparable : std::false_type {};
template <class P>
struct PointeeComparable<P, std::void_t<decltype(*std::declval<P>() == *std::declval<P>())>> : std::true_type {};

template <class P>
bool PointersEqual(const P& a, const P& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    if constexpr (PointeeComparable<P>::value) {
        return *a == *b;
    } else {
        return false;
    }
}
}  // namespace Detail

template <class U>
struct SubjectEquality<U*> {
    static bool Equal(U* a, U* b) { return Detail::PointersEqual(a, b); }
};
template <class U>
struct SubjectEquality<std::shared_ptr<U>> {
    static bool Equal(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
        return Detail::PointersEqual(a, b);
    }
};

// An observable value. A subscriber hears (true, current value) once when it subscribes, then (false, value)
// after every change to an unequal value. Subscribers are called in subscription order over the list as it
// stood when the notification began; the new value is already stored while they run. A subscriber that
// throws stops the ones after it and the exception reaches the setter; the value stays stored.
// Subscribing and unsubscribing are lock-free (compare-and-swap); setting happens on the main thread.
template <class T>
class Subject {
public:
    using SubscriptionCallback = Pellmark::Callback<bool, T>;

    Subject() : value_() {}
    explicit Subject(T initial) : value_(std::move(initial)) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (SubjectEquality<T>::Equal(value_, value)) return;
        auto snapshot = subscribers_.Get();
        value_ = std::move(value);
        for (const SubscriptionCallback& callback : *snapshot) {
            callback(false, value_);
        }
    }
    Subject& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads as the value

    // Calls the callback with (true, current value) and only then adds it, so a change made during that first
    // call does not reach it. An absent callback is ignored.
    void Subscribe(const SubscriptionCallback& callback) {
        if (!callback) return;
        callback(true, value_);
        subscribers_.Add(callback);
    }
    // Removes the most recently added equal callback (same method on the same object).
    void Unsubscribe(const SubscriptionCallback& callback) { subscribers_.Remove(callback); }

    size_t SubscriberCount() const { return subscribers_.Count(); }

private:
    T value_;
    AtomicList<SubscriptionCallback> subscribers_;
};

}  // namespace CorvaneGames::Pellmark::Utilities
