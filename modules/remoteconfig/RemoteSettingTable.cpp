/*
 * Finds a setting by scanning the list in declaration order, so of two fields that share a remote
 * key FindKey gives the one declared first. The result points into the table's own vector, and a
 * later Add may invalidate it.
 */
#include "modules/remoteconfig/RemoteSettingTable.h"

namespace CorvaneGames::QuellinModule {

const RemoteSettingInfo* RemoteSettingTable::FindField(std::string_view fieldName) const {
    for (const RemoteSettingInfo& setting : settings_) {
        if (setting.FieldName() == fieldName)
            return &setting;
    }
    return nullptr;
}

const RemoteSettingInfo* RemoteSettingTable::FindKey(std::string_view key) const {
    for (const RemoteSettingInfo& setting : settings_) {
        if (setting.Key() == key)
            return &setting;
    }
    return nullptr;
}

}  // namespace CorvaneGames::QuellinModule
