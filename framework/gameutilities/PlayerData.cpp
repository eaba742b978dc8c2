/*
 * Maps each named player value to one key of PlayerDataManager and supplies its default.
 */
#include "framework/gameutilities/PlayerData.h"

#include "engine/core/Application.h"
#include "framework/gameutilities/PlayerDataManager.h"

namespace CorvaneGames::Pellmark::GameUtilities {

uint64_t PlayerData::Level() {
    // The type of the default picks the Get overload: a plain 1 is an int, which converts equally
    // well to bool and uint64_t, and the call would not compile.
    return PlayerDataManager::Get(kLevelKey, uint64_t{1});
}
void PlayerData::SetLevel(uint64_t level) {
    PlayerDataManager::Set(kLevelKey, level);
}
bool PlayerData::FirstSession() {
    return PlayerDataManager::Get(kFirstSessionKey, true);
}
void PlayerData::SetFirstSession(bool firstSession) {
    PlayerDataManager::Set(kFirstSessionKey, firstSession);
}
std::string PlayerData::AppVersion() {
    return PlayerDataManager::Get(kAppVersionKey, Engine::Application::Version());
}
void PlayerData::SetAppVersion(const std::string& version) {
    PlayerDataManager::Set(kAppVersionKey, version);
}
void PlayerData::SaveManually() {
    PlayerDataManager::Save();
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
