// The key-value store's stored copy, both kinds: a file in the data folder and a preferences text.
// First byte: bit 0 picks the kind, bit 1 whether the rest is a plaintext map that is enciphered first (to
// reach the map reader past the cipher) or the stored bytes themselves.
// Properties: unreadable data is kept aside byte for byte at the first save; readable data saves and
// reopens to the same map.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/kelmo/Encryptor.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/kelmo/KelmoUtils.h"
#include "fuzz/support/FuzzSupport.h"

using namespace CorvaneGames::Pellmark;

namespace {

constexpr const char* kId = "FuzzStore";

std::vector<uint8_t> Serialized(const Kelmo& store) { return KelmoUtils::Serialize(store.storedValues); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::SharedRuntime();
    Fuzz::ClearScratch();
    Engine::PlayerPrefs::DeleteAll();
    const bool fileKind = (data[0] & 1) != 0;
    const bool encipher = (data[0] & 2) != 0;
    std::vector<uint8_t> blob(data + 1, data + size);
    if (encipher) blob = Encryptor::Encrypt(blob);

    std::string storedText;  // what the preferences kind stores
    std::string filePath;
    if (fileKind) {
        filePath = KelmoUtils::GetPersistentPath(kId);
        Fuzz::WriteFile(filePath, std::string(blob.begin(), blob.end()));
    } else {
        // Arbitrary text as well as the base64 of the blob: the first bit of the second byte picks.
        storedText = (size > 1 && (data[1] & 1) != 0) ? Fuzz::Text(data + 1, size - 1)
                                                      : Engine::Crypto::Base64::Encode(blob);
        Engine::PlayerPrefs::SetString(kId, storedText);
    }

    std::shared_ptr<Kelmo> store =
        fileKind ? Kelmo::PersistentPath(kId, {}, false) : Kelmo::Preferences(kId, {}, false);
    const bool unreadable = store->HoldsUnreadableData();
    const std::vector<uint8_t> before = Serialized(*store);
    store->Save();
    if (unreadable) {
        if (fileKind) {
            Fuzz::Check(Fuzz::ReadFile(filePath + ".corrupt") == std::string(blob.begin(), blob.end()),
                        "the unreadable store file is not kept aside byte for byte");
        } else {
            Fuzz::Check(Engine::PlayerPrefs::GetString(std::string(kId) + ".corrupt") == storedText,
                        "the unreadable store text is not kept aside byte for byte");
        }
        Fuzz::Check(store->storedValues.empty(), "an unreadable store does not read as empty");
    }
    std::shared_ptr<Kelmo> reopened =
        fileKind ? Kelmo::PersistentPath(kId, {}, false) : Kelmo::Preferences(kId, {}, false);
    Fuzz::Check(!reopened->HoldsUnreadableData(), "a saved store does not read back");
    Fuzz::Check(Serialized(*reopened) == before, "a store does not reopen to the map it saved");
    return 0;
}
