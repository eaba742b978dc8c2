/*
 * Opens one Kelmo store at start-up and routes typed reads and writes to it. Initialize picks the
 * backing and the save mode from GameConfig and reports the outcome through its callback; until it
 * has run, kelmo_ is null and the static methods log an error instead of touching the store. The
 * public overloads share two private templates, and Save is both called directly and subscribed to
 * the global Save event.
 */
#include "framework/gameutilities/PlayerDataManager.h"

#include <exception>
#include <memory>

#include "engine/core/Application.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/kelmo/KelmoError.h"
#include "framework/logging/Logging.h"
#include "framework/runtime/GlobalEventsManager.h"

namespace CorvaneGames::Pellmark::GameUtilities {

Utilities::Logger& PlayerDataManager::Log() {
    return Utilities::Logging::GetLogger("PlayerDataManager", [] {
        GameConfig* config = GameConfig::Load();
        return config != nullptr ? config->LogFlags() : Utilities::LogFlags::All;
    });
}

void PlayerDataManager::Initialize(SetResult setResult) {
    initEvent_ = std::move(setResult);
    // A store that is already open is kept, so calling again only reports success to the new
    // callback.
    if (kelmo_) {
        initEvent_(InitializationResult::Initialized);
        return;
    }
    GameConfig* config = GameConfig::Load();
    // A missing config counts as no autosave, and further down also selects the preferences store.
    const bool autoSave = config != nullptr && config->AutoSave;
    // The flag keeps Save from being subscribed twice, which would write the store twice for one
    // event.
    if (!autoSave && !subscribed_) {
        GlobalEventsManager::Save().Subscribe(&PlayerDataManager::Save);
        subscribed_ = true;
    }
    // The store keeps the handler for later reads and writes: the flag must outlive this call.
    auto failed = std::make_shared<bool>(false);
    // An error raised while the store opens sets the flag that decides the result below; one
    // raised later is still logged but no longer changes that result.
    KelmoErrorHandler onError = [failed](KelmoError error) {
        *failed = true;
        Log().Error("Error loading kelmo: {0}", ToString(error));
    };
    if (config != nullptr && config->DataType == DataType::PersistentData) {
        kelmo_ = Kelmo::PersistentPath(kFileStoreId, onError, autoSave);
    } else {
        // An application identifier of "com.example.game" gives the entry
        // "com.example.game_playerData".
        kelmo_ =
            Kelmo::Preferences(Engine::Application::Identifier() + kPreferencesSuffix, onError, autoSave);
    }
    // Runs a copy, so a callback that leads to another Initialize can replace initEvent_ without
    // replacing the callable being executed.
    const SetResult result = initEvent_;
    result(*failed ? InitializationResult::FailedToInitialize : InitializationResult::Initialized);
}

bool PlayerDataManager::Has(std::string_view key) {
    PlayerDataManager& self = Instance();
    if (!self.kelmo_) {
        Log().Error("Kelmo is null, returning false for " + std::string(key));
        return false;
    }
    return self.kelmo_->Has(key);
}

template <class T>
T PlayerDataManager::GetValue(std::string_view key, T defaultValue) {
    PlayerDataManager& self = Instance();
    if (!self.kelmo_) {
        Log().Error("Kelmo is null, returning defaultValue for " + std::string(key));
        return defaultValue;
    }
    try {
        return self.kelmo_->Get<T>(key, std::move(defaultValue));
    } catch (const std::exception& error) {
        Log().Error("Stored value of " + std::string(key) +
                    " has another type, returning defaultValue: " + error.what());
        return defaultValue;
    }
}

// The templates are private and defined here, so other code reaches them through the overloads
// below; a further value type needs its own Get and Set pair.
template <class T>
void PlayerDataManager::SetValue(std::string_view key, T value) {
    PlayerDataManager& self = Instance();
    if (!self.kelmo_) {
        Log().Error("Kelmo is null, couldn't save " + std::string(key));
        return;
    }
    self.kelmo_->Set(std::string(key), std::move(value));
}

bool PlayerDataManager::Get(std::string_view key, bool defaultValue) {
    return GetValue<bool>(key, defaultValue);
}
uint64_t PlayerDataManager::Get(std::string_view key, uint64_t defaultValue) {
    return GetValue<uint64_t>(key, defaultValue);
}
// A string default must be a std::string: a literal would choose the bool overload, since pointer
// to bool is a standard conversion and beats a user-defined one.
std::string PlayerDataManager::Get(std::string_view key, const std::string& defaultValue) {
    return GetValue<std::string>(key, defaultValue);
}
void PlayerDataManager::Set(std::string_view key, bool value) {
    SetValue<bool>(key, value);
}
void PlayerDataManager::Set(std::string_view key, uint64_t value) {
    SetValue<uint64_t>(key, value);
}
void PlayerDataManager::Set(std::string_view key, const std::string& value) {
    SetValue<std::string>(key, value);
}

void PlayerDataManager::Save() {
    PlayerDataManager& self = Instance();
    if (!self.kelmo_) {
        Log().Error("Kelmo is null, couldn't save kelmo");
        return;
    }
    self.kelmo_->Save();
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
