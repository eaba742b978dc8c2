#pragma once

#include <cstdint>
#include <string>

namespace CorvaneGames::Pellmark::GameUtilities {

// Three named player values kept in the framework's player-data store.
class PlayerData {
public:
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kFirstSessionKey = "FirstSession";
    static constexpr const char* kAppVersionKey = "AppVersion";

    // 1 when absent.
    static uint64_t Level();
    static void SetLevel(uint64_t level);
    // true when absent.
    static bool FirstSession();
    static void SetFirstSession(bool firstSession);
    // The running application version when absent.
    static std::string AppVersion();
    static void SetAppVersion(const std::string& version);

    // Writes the store.
    static void SaveManually();
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
