#pragma once

#include <string_view>
#include <vector>

#include "modules/remoteconfig/RemoteSettingInfo.h"

namespace CorvaneGames::QuellinModule {

// The marked fields of one configuration type, in declaration order. Built once per type from the type's
// static DescribeRemoteSettings(RemoteSettingTableBuilder<T>&) by RemoteSettingTable::Of<T>()
// (RemoteSettingTableBuilder.h); a type without one has an empty table.
class RemoteSettingTable {
public:
    template <class T>
    static const RemoteSettingTable& Of();

    const std::vector<RemoteSettingInfo>& Settings() const { return settings_; }
    bool Empty() const { return settings_.empty(); }
    size_t Count() const { return settings_.size(); }
    // The first setting of that field name, or of that remote key; null when there is none.
    const RemoteSettingInfo* FindField(std::string_view fieldName) const;
    const RemoteSettingInfo* FindKey(std::string_view key) const;

    // Used by RemoteSettingTableBuilder.
    void Add(RemoteSettingInfo setting) { settings_.push_back(std::move(setting)); }

private:
    std::vector<RemoteSettingInfo> settings_;
};

}  // namespace CorvaneGames::QuellinModule
