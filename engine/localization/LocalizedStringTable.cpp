#include "engine/localization/LocalizedStringTable.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationSettings.h"

namespace Engine {

LocalizedStringTable::LocalizedStringTable(std::string tableCollectionName)
    : tableCollectionName_(std::move(tableCollectionName)) {}

LocalizedStringTable::LocalizedStringTable(const LocalizedStringTable& other)
    : tableCollectionName_(other.tableCollectionName_) {}

LocalizedStringTable& LocalizedStringTable::operator=(const LocalizedStringTable& other) {
    tableCollectionName_ = other.tableCollectionName_;
    return *this;
}

LocalizedStringTable::~LocalizedStringTable() { Unsubscribe(); }

void LocalizedStringTable::SetTableReference(std::string tableCollectionName) {
    tableCollectionName_ = std::move(tableCollectionName);
}

StringTable* LocalizedStringTable::GetTable() const {
    if (tableCollectionName_.empty()) {
        return nullptr;
    }
    LocalizationSettings* settings = nullptr;
    if (settings_ != nullptr && !settingsLifetime_.expired()) {
        settings = settings_;
    } else if (Runtime::HasCurrent()) {
        settings = &LocalizationSettings::Instance();
    }
    return settings == nullptr ? nullptr : settings->StringDatabase().GetTable(tableCollectionName_);
}

int LocalizedStringTable::AddTableChanged(TableChangedFn handler) {
    const int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    Subscribe();
    return token;
}

void LocalizedStringTable::RemoveTableChanged(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    if (handlers_.empty()) {
        Unsubscribe();
    }
}

void LocalizedStringTable::Subscribe() {
    if (settings_ != nullptr && !settingsLifetime_.expired()) {
        return;
    }
    if (!Runtime::HasCurrent()) {
        return;
    }
    settings_ = &LocalizationSettings::Instance();
    settingsLifetime_ = settings_->LifetimeToken();
    localeToken_ = settings_->AddSelectedLocaleChanged([this](const Locale&) { Notify(GetTable()); });
    tableToken_ = settings_->StringDatabase().AddTableAdded([this](StringTable& table) {
        if (table.TableCollectionName() != tableCollectionName_) {
            return;
        }
        const Locale* selected = settings_->SelectedLocale();
        if (selected != nullptr && SameLocaleCode(selected->Code(), table.LocaleId().code)) {
            Notify(&table);
        }
    });
}

void LocalizedStringTable::Unsubscribe() {
    if (settings_ != nullptr && !settingsLifetime_.expired()) {
        settings_->RemoveSelectedLocaleChanged(localeToken_);
        settings_->StringDatabase().RemoveTableAdded(tableToken_);
    }
    settings_ = nullptr;
    settingsLifetime_.reset();
}

void LocalizedStringTable::Notify(StringTable* table) {
    const auto snapshot = handlers_;
    for (const auto& [token, handler] : snapshot) {
        const bool attached = std::any_of(handlers_.begin(), handlers_.end(),
                                          [token = token](const auto& entry) { return entry.first == token; });
        if (attached && handler) {
            handler(table);
        }
    }
}

}  // namespace Engine
