#include "framework/kelmo/Kelmo.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "framework/kelmo/Encryptor.h"
#include "framework/kelmo/KelmoPersistentPath.h"
#include "framework/kelmo/KelmoPreferences.h"
#include "framework/kelmo/KelmoUtils.h"

namespace CorvaneGames::Pellmark {

std::string_view ToString(KelmoError error) {
    switch (error) {
        case KelmoError::Unknown: return "Unknown";
        case KelmoError::CorruptedFile: return "CorruptedFile";
    }
    return "Unknown";
}

Kelmo::Kelmo(std::string id, KelmoErrorHandler onError, bool autoSave)
    : ErrorCallback(std::move(onError)), id_(std::move(id)), autoSave_(autoSave) {}

std::shared_ptr<Kelmo> Kelmo::Preferences(std::string id, KelmoErrorHandler onError, bool autosave) {
    auto store = std::make_shared<KelmoPreferences>(std::move(id), std::move(onError), autosave);
    store->Load();
    return store;
}

std::shared_ptr<Kelmo> Kelmo::PersistentPath(std::string id, KelmoErrorHandler onError, bool autosave) {
    auto store = std::make_shared<KelmoPersistentPath>(std::move(id), std::move(onError), autosave);
    store->Load();
    return store;
}

void Kelmo::Set(std::string key, KelmoValue value) {
    storedValues.insert_or_assign(std::move(key), std::move(value));
    if (autoSave_) Save();
}

void Kelmo::Load() {
    storedValues.clear();
    unreadable_ = false;
    StoredData stored = ReadStored();
    switch (stored.state) {
        case StoredData::State::Absent:
            Engine::Log::Info("Kelmo : No save file found. Creating new one.");
            return;
        case StoredData::State::Unreadable:
            ReportUnreadable(stored.failure);
            return;
        case StoredData::State::Present:
            break;
    }
    try {
        std::vector<uint8_t> plain = Encryptor::Decrypt(stored.blob);
        storedValues = KelmoUtils::Deserialize(plain);
    } catch (const std::exception& error) {
        storedValues.clear();
        ReportUnreadable(error.what());
    }
}

void Kelmo::ReportUnreadable(const std::string& failure) {
    unreadable_ = true;
    Engine::Log::Info(Engine::Format("Error raised at deserialization process {0}", failure));
    if (ErrorCallback) ErrorCallback(KelmoError::CorruptedFile);
}

std::vector<uint8_t> Kelmo::SerializeAndEncrypt() {
    try {
        std::vector<uint8_t> plain = KelmoUtils::Serialize(storedValues);
        return Encryptor::Encrypt(plain);
    } catch (const std::exception& error) {
        Engine::Log::Info(Engine::Format("Error raised at serialization process {0}", error.what()));
        if (ErrorCallback) ErrorCallback(KelmoError::CorruptedFile);
        return {};
    }
}

}  // namespace CorvaneGames::Pellmark
