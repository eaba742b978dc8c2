/*
 * Declares the operations of a text lookup that can switch its language and data store;
 * BaseLocalizeHelper implements them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/localization/SystemLanguage.h"
#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::Localization::Helpers {

class ILocalizeHelper {
public:
    virtual ~ILocalizeHelper() = default;
    virtual void SetDataStore(std::shared_ptr<Scriptables::BaseDataStore> dataStore) = 0;
    virtual void Change(std::string activeLanguage) = 0;
    virtual void ChangeBySystemLanguage(Engine::SystemLanguage language) = 0;
    virtual std::string Get(const std::string& key, const std::string& fallback) = 0;
    // Unlike Get, it tells a missing key apart from a text, so callers can keep what they already
    // show.
    virtual bool TryGet(const std::string& key, std::string& value) = 0;
};

}  // namespace CorvaneGames::Localization::Helpers
