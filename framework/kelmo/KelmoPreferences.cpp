#include "framework/kelmo/KelmoPreferences.h"

#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/util/Format.h"

namespace CorvaneGames::Pellmark {
namespace {

constexpr int kMaxSetAsideNumber = 1000;

}  // namespace

KelmoPreferences::KelmoPreferences(std::string id, KelmoErrorHandler onError, bool autoSave)
    : Kelmo(std::move(id), std::move(onError), autoSave) {}

Kelmo::StoredData KelmoPreferences::ReadStored() {
    StoredData stored;
    std::string text = Engine::PlayerPrefs::GetString(Id(), "");
    if (text.empty()) return stored;
    std::optional<std::vector<uint8_t>> blob = Engine::Crypto::Base64::Decode(text);
    if (!blob) {
        stored.state = StoredData::State::Unreadable;
        stored.failure = "the stored text is not valid base64";
    } else {
        stored.state = StoredData::State::Present;
        stored.blob = std::move(*blob);
    }
    // Kept until the first save has put it aside; dropped again when the text reads well.
    unreadableText_ = std::move(text);
    return stored;
}

std::string KelmoPreferences::SetAsideKey(const std::string& id) {
    const std::string base = id + ".corrupt";
    if (!Engine::PlayerPrefs::HasKey(base)) return base;
    for (int number = 2; number <= kMaxSetAsideNumber; ++number) {
        std::string key = base + "." + std::to_string(number);
        if (!Engine::PlayerPrefs::HasKey(key)) return key;
    }
    return base + "." + std::to_string(kMaxSetAsideNumber);
}

bool KelmoPreferences::KeepUnreadableTextAside() {
    const std::string key = SetAsideKey(Id());
    if (!Engine::PlayerPrefs::Store().SetString(key, unreadableText_)) {
        Engine::Log::Error(Engine::Format(
            "Kelmo : the unreadable data of \"{0}\" cannot be kept aside; the store is not written", Id()));
        return false;
    }
    Engine::Log::Warning(Engine::Format("Kelmo : the unreadable data of \"{0}\" was kept under the preferences key \"{1}\"",
                                        Id(), key));
    unreadableText_.clear();
    MarkUnreadableDataKept();
    return true;
}

void KelmoPreferences::Save() {
    std::vector<uint8_t> blob = SerializeAndEncrypt();
    if (blob.empty()) return;
    if (HoldsUnreadableData()) {
        if (!KeepUnreadableTextAside()) return;
    } else {
        unreadableText_.clear();
    }
    // The preferences store logs its own error when the text cannot be committed.
    if (!Engine::PlayerPrefs::Store().SetString(Id(), Engine::Crypto::Base64::Encode(blob))) return;
    Engine::PlayerPrefs::Save();
}

}  // namespace CorvaneGames::Pellmark
