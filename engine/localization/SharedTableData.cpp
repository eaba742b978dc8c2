#include "engine/localization/SharedTableData.h"

namespace Engine {

SharedTableData::SharedTableData(std::string tableCollectionName) : tableCollectionName_(std::move(tableCollectionName)) {}

std::uint64_t SharedTableData::AddKey(std::string_view key, std::uint64_t id) {
    if (const SharedTableEntry* existing = GetEntry(key); existing != nullptr) {
        return existing->id;
    }
    if (id == 0) {
        while (byId_.count(nextId_) != 0) {
            ++nextId_;
        }
        id = nextId_++;
    } else if (byId_.count(id) != 0) {
        return 0;
    }
    byKey_.emplace(std::string(key), entries_.size());
    byId_.emplace(id, entries_.size());
    entries_.push_back(SharedTableEntry{id, std::string(key)});
    return id;
}

const SharedTableEntry* SharedTableData::GetEntry(std::string_view key) const {
    const auto it = byKey_.find(std::string(key));
    return it == byKey_.end() ? nullptr : &entries_[it->second];
}

const SharedTableEntry* SharedTableData::GetEntry(std::uint64_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &entries_[it->second];
}

}  // namespace Engine
