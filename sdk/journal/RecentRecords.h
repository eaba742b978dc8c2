#pragma once

#include <cstddef>
#include <vector>

namespace Sdk {

// The stand-ins keep their recent calls in memory for tests and debug pages to read; every call also goes to
// the journal (and its file), which is the record of the whole session. A long session would otherwise grow
// these lists with every ad shown and every event sent: past `limit` records the older half is dropped, so a
// list holds between limit / 2 and limit of the latest calls, at an amortised constant cost per call.
inline constexpr size_t kRecentRecordLimit = 4096;

template <class T>
void KeepRecent(std::vector<T>& records, size_t limit = kRecentRecordLimit) {
    if (records.size() <= limit)
        return;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() - limit / 2));
}

}  // namespace Sdk
