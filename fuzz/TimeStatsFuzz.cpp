// "timeStatsData", the stored level timings. Properties: a text that reads writes back to a text that
// reads the same; the tracker keeps an unreadable text aside byte for byte and starts empty.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/gameutilities/LevelTimeStatManager.h"
#include "framework/gameutilities/TimeStat.h"
#include "fuzz/support/FuzzSupport.h"

using namespace CorvaneGames::Pellmark::GameUtilities;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz::Text(data, size);
    bool readable = true;
    try {
        const TimeStatsPayload payload = TimeStatsPayload::FromJson(text);
        const std::string written = payload.ToJson();
        Fuzz::Check(TimeStatsPayload::FromJson(written).ToJson() == written,
                    "stored timings do not write back to themselves");
    } catch (const std::runtime_error&) {
        readable = false;
    }
    if (readable || (data[0] & 1) == 0) return 0;  // the tracker's load on every other unreadable input
    Fuzz::FreshRuntime();
    Engine::PlayerPrefs::SetString(LevelTimeStatManager::DataKey, text);
    LevelTimeStatManager::Inject();
    const LevelTimeStatManager* tracker = LevelTimeStatManager::Instance();
    Fuzz::Check(tracker != nullptr, "no tracker");
    if (text.find_first_not_of(" \t\r\n\f\v") != std::string::npos) {
        Fuzz::Check(tracker->Stats().empty(), "unreadable timings do not start empty");
        Fuzz::Check(Engine::PlayerPrefs::GetString(LevelTimeStatManager::kUnreadableDataKey) == text,
                    "unreadable timings are not kept aside byte for byte");
    }
    return 0;
}
