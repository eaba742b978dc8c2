#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/kelmo/KelmoError.h"
#include "framework/kelmo/KelmoValue.h"

namespace CorvaneGames::Pellmark {

// The framework's enciphered key-value store: a map from text keys to typed values, kept as one preferences
// entry (KelmoPreferences) or one file in the persistent data folder (KelmoPersistentPath). The map in memory
// is the truth; every Save serializes it whole (KelmoUtils), enciphers it with a fresh salt and IV
// (Encryptor) and replaces the stored copy in one piece.
//
// Opening never fails: nothing stored logs "Kelmo : No save file found. Creating new one." and starts empty;
// unreadable stored data logs "Error raised at deserialization process <reason>", reports CorruptedFile once
// through ErrorCallback and starts empty as well. The unreadable data is not lost: the first Save afterwards
// first keeps it aside (the file renamed to "<file>.corrupt", the preference text copied under
// "<id>.corrupt"; a number is added when that name is taken) and logs where, then writes the new map.
// A store that is never saved leaves the stored data exactly as it was.
//
// Values keep their exact type (KelmoValue): a typed read of another type throws KelmoTypeError and changes
// nothing. Messages go to the engine's log at information level. Main thread only; no locks.
class Kelmo {
public:
    virtual ~Kelmo() = default;
    Kelmo(const Kelmo&) = delete;
    Kelmo& operator=(const Kelmo&) = delete;

    // A preferences-backed store under the key `id`, opened (read) at once.
    static std::shared_ptr<Kelmo> Preferences(std::string id, KelmoErrorHandler onError, bool autosave);
    // A file-backed store, "<persistent data folder>/<id>.kelmo", opened at once.
    static std::shared_ptr<Kelmo> PersistentPath(std::string id, KelmoErrorHandler onError, bool autosave);

    const std::string& Id() const { return id_; }
    bool AutoSave() const { return autoSave_; }

    // Called when stored data cannot be read or a save cannot serialize or encipher; may be replaced at any
    // time. Empty: nothing is called.
    KelmoErrorHandler ErrorCallback;
    // The contents; callers may read and write it in place (what Set does without the autosave).
    KelmoValueMap storedValues;

    bool Has(std::string_view key) const { return storedValues.find(key) != storedValues.end(); }

    // The stored value as T when the key is present, else `defaultValue` (which is not stored). Throws
    // KelmoTypeError when the stored value is of another type (none reads as empty for texts, the inventory
    // payload and JSON).
    template <class T>
        requires KelmoValue::kStorable<T>
    T Get(std::string_view key, T defaultValue) const {
        auto found = storedValues.find(key);
        if (found == storedValues.end()) return defaultValue;
        return found->second.As<T>(key);
    }
    std::string Get(std::string_view key, const char* defaultValue) const {
        return Get<std::string>(key, std::string(defaultValue));
    }
    // With the default of T (false, 0, empty).
    template <class T>
        requires KelmoValue::kStorable<T>
    T Get(std::string_view key) const {
        return Get<T>(key, T{});
    }

    // Adds the key or replaces its value, then saves when the store autosaves.
    template <class T>
        requires KelmoValue::kStorable<std::remove_cvref_t<T>>
    void Set(std::string key, T&& value) {
        Set(std::move(key), KelmoValue(std::forward<T>(value)));
    }
    void Set(std::string key, const char* value) { Set(std::move(key), KelmoValue(value)); }
    void Set(std::string key, KelmoValue value);

    // Serializes, enciphers and writes the whole map (an empty map too). A failure to serialize or encipher
    // logs "Error raised at serialization process <reason>", reports CorruptedFile and writes nothing.
    virtual void Save() = 0;

    // Reads the stored copy into the map (the factories call this once).
    void Load();

    // The last Load found unreadable data that has not been kept aside by a Save yet.
    bool HoldsUnreadableData() const { return unreadable_; }

protected:
    Kelmo(std::string id, KelmoErrorHandler onError, bool autoSave);

    struct StoredData {
        enum class State { Absent, Present, Unreadable };
        State state = State::Absent;
        std::vector<uint8_t> blob;  // Present: the blob
        std::string failure;        // Unreadable: why
    };
    // The kind's stored copy, without deciphering it.
    virtual StoredData ReadStored() = 0;

    // The blob to write, or nothing after the serialization error has been logged and reported.
    std::vector<uint8_t> SerializeAndEncrypt();

    // Called by the kind once it has kept the unreadable data aside.
    void MarkUnreadableDataKept() { unreadable_ = false; }

private:
    void ReportUnreadable(const std::string& failure);

    std::string id_;
    bool autoSave_ = false;
    bool unreadable_ = false;
};

}  // namespace CorvaneGames::Pellmark
