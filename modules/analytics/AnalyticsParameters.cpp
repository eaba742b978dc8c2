#include "modules/analytics/AnalyticsParameters.h"

#include <cstdint>

#include "engine/util/Format.h"

namespace CorvaneGames::BriskoModule {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        Set(entry.first, entry.second);
}

void AnalyticsParameters::Set(std::string key, std::any value) {
    value = Normalize(std::move(value));
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

const std::any* AnalyticsParameters::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

std::any AnalyticsParameters::Normalize(std::any value) {
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return *text != nullptr ? std::any(std::string(*text)) : std::any();
    }
    if (const auto* text = std::any_cast<char*>(&value)) {
        return *text != nullptr ? std::any(std::string(*text)) : std::any();
    }
    if (std::any_cast<std::nullptr_t>(&value) != nullptr)
        return std::any();
    return value;
}

namespace {

template <class T>
bool FormatIf(const std::any& value, std::string& out) {
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr)
        return false;
    out = Engine::Format("{0}", *typed);
    return true;
}

}  // namespace

std::string AnalyticsParameters::ValueText(const std::any& value) {
    if (!value.has_value())
        return {};
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    std::string out;
    if (FormatIf<bool>(value, out) || FormatIf<int32_t>(value, out) || FormatIf<uint32_t>(value, out) ||
        FormatIf<int64_t>(value, out) || FormatIf<uint64_t>(value, out) || FormatIf<long long>(value, out) ||
        FormatIf<unsigned long long>(value, out) || FormatIf<int16_t>(value, out) ||
        FormatIf<uint16_t>(value, out) || FormatIf<float>(value, out) || FormatIf<double>(value, out)) {
        return out;
    }
    return "(object)";
}

}  // namespace CorvaneGames::BriskoModule
