#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CorvaneGames::BriskoModule {

// The parameter map of an analytics event: text keys to values of any type, kept in the order the keys were
// first set (the order in which the services receive them). Values keep their exact type, so a service can
// tell a 32-bit integer from a 64-bit one; an entry may hold no value (an empty std::any, also what nullptr
// becomes). C strings are stored as std::string.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, std::any>;
    using Entries = std::vector<Entry>;

    AnalyticsParameters() = default;
    // A repeated key replaces the earlier value in its place.
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // Replaces the value of a present key in its place, else appends the entry.
    void Set(std::string key, std::any value);
    // The entry's value, or null when the key is absent.
    const std::any* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const Entries& Items() const { return entries_; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

    // A value's text as the debug lines show it: booleans "True" / "False", numbers in their shortest
    // round-trip form, texts as they are, an empty value as the empty text, any other type "(object)".
    static std::string ValueText(const std::any& value);

private:
    static std::any Normalize(std::any value);

    Entries entries_;
};

}  // namespace CorvaneGames::BriskoModule
