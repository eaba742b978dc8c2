// The store's serialized map (the plaintext inside a blob), read directly: the reader must refuse anything
// that is not a map without crashing or allocating without bound, and a map it reads must serialize to
// bytes that read back to the same map.
#include <cstdint>
#include <vector>

#include "framework/kelmo/KelmoUtils.h"
#include "fuzz/support/FuzzSupport.h"

using namespace CorvaneGames::Pellmark;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KelmoValueMap values;
    try {
        values = KelmoUtils::Deserialize(Fuzz::Bytes(data, size));
    } catch (const KelmoFormatError&) {
        return 0;
    }
    std::vector<uint8_t> once;
    try {
        once = KelmoUtils::Serialize(values);
    } catch (const KelmoSerializationError&) {
        Fuzz::Fail("a map that was read cannot be written");
    }
    const std::vector<uint8_t> twice = KelmoUtils::Serialize(KelmoUtils::Deserialize(once));
    Fuzz::Check(once == twice, "a written map does not read back to the same map");
    return 0;
}
