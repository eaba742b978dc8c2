#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// One key of a string-table collection, shared by the tables of every locale.
struct SharedTableEntry {
    std::uint64_t id = 0;
    std::string key;
};

// The keys and ids of one string-table collection ("GameTexts"), in the order they were added. Ids are
// unique within the collection and never 0.
class SharedTableData {
public:
    explicit SharedTableData(std::string tableCollectionName);

    const std::string& TableCollectionName() const { return tableCollectionName_; }
    const std::vector<SharedTableEntry>& Entries() const { return entries_; }

    // Adds `key` with the next free id (or `id` when it is not 0 and free) and returns its id; a key already
    // present keeps its id. Returns 0 when `id` is already taken by another key.
    std::uint64_t AddKey(std::string_view key, std::uint64_t id = 0);
    // Exact key match; null when absent.
    const SharedTableEntry* GetEntry(std::string_view key) const;
    const SharedTableEntry* GetEntry(std::uint64_t id) const;

private:
    std::string tableCollectionName_;
    std::vector<SharedTableEntry> entries_;
    std::unordered_map<std::string, std::size_t> byKey_;
    std::unordered_map<std::uint64_t, std::size_t> byId_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Engine
