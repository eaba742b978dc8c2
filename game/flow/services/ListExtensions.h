#pragma once

#include <vector>

#include "engine/util/Random.h"

// List helpers. Each answers with a pointer into the list it picked from, nullptr for "none".
class ListExtensions {
public:
    // None for an empty list (or a negative index); else the entry at index modulo the count.
    template <class T>
    static const T* GetLooped(const std::vector<T>& list, int index) {
        if (list.empty() || index < 0)
            return nullptr;
        return &list[static_cast<size_t>(index) % list.size()];
    }

    // The list's entry while index is below its count; beyond it the looped list's entry at
    // (index - count) modulo the looped count. With an empty looped list, the list's entry at index - count
    // while that is below the count, and none beyond. None for an empty list (or a negative index).
    template <class T>
    static const T* GetLooped(const std::vector<T>& list, const std::vector<T>& loopedList, int index) {
        if (list.empty() || index < 0)
            return nullptr;
        const size_t i = static_cast<size_t>(index);
        if (i < list.size())
            return &list[i];
        const size_t beyond = i - list.size();
        if (!loopedList.empty())
            return &loopedList[beyond % loopedList.size()];
        return beyond < list.size() ? &list[beyond] : nullptr;
    }

    // None for an empty list; else an entry at a uniformly random index.
    template <class T>
    static const T* Random(const std::vector<T>& list) {
        if (list.empty())
            return nullptr;
        return &list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};
