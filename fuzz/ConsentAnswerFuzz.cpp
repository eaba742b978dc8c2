// The consent area endpoint's answer. Property: it reads or it throws std::runtime_error, nothing else.
#include <cstdint>
#include <stdexcept>

#include "modules/consent/EEAInfo.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)CorvaneGames::DataUsageConsent::EEAInfo::Parse(Fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
