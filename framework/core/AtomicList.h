#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace CorvaneGames::Pellmark {

// An immutable-snapshot list: every change builds a new vector from the current one and installs it with a
// compare-and-swap, retried until no other thread changed the list in between. Readers take a snapshot and
// iterate it, so a change made while a snapshot is being walked never alters that walk.
template <class T>
class AtomicList {
public:
    using Snapshot = std::shared_ptr<const std::vector<T>>;

    AtomicList() : items_(std::make_shared<const std::vector<T>>()) {}
    AtomicList(const AtomicList&) = delete;
    AtomicList& operator=(const AtomicList&) = delete;

    Snapshot Get() const { return items_.load(std::memory_order_acquire); }

    void Add(const T& item) {
        Update([&](std::vector<T>& items) {
            items.push_back(item);
            return true;
        });
    }

    // Removes the most recently added entry equal to `item`; false when none is.
    bool Remove(const T& item) {
        return Update([&](std::vector<T>& items) {
            auto it = std::find(items.rbegin(), items.rend(), item);
            if (it == items.rend()) return false;
            items.erase(std::next(it).base());
            return true;
        });
    }

    bool Contains(const T& item) const {
        Snapshot snapshot = Get();
        return std::find(snapshot->begin(), snapshot->end(), item) != snapshot->end();
    }

    void Clear() {
        Update([](std::vector<T>& items) {
            bool changed = !items.empty();
            items.clear();
            return changed;
        });
    }

    size_t Count() const { return Get()->size(); }
    bool Empty() const { return Get()->empty(); }

private:
    // `edit` changes a copy and says whether it changed anything; nothing is installed when it did not.
    template <class Edit>
    bool Update(Edit edit) {
        Snapshot current = items_.load(std::memory_order_acquire);
        while (true) {
            auto next = std::make_shared<std::vector<T>>(*current);
            if (!edit(*next)) return false;
            Snapshot installed = std::move(next);
            if (items_.compare_exchange_weak(current, installed, std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
                return true;
            }
        }
    }

    std::atomic<Snapshot> items_;
};

}  // namespace CorvaneGames::Pellmark
