#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/SetResult.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/logging/Logger.h"
#include "framework/singletons/AsyncSingleton.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// The framework's player-data store: one enciphered store (a preferences entry named after the application,
// or the file "playerData.kelmo", as GameConfig.DataType says) behind guarded reads and writes. Without
// autosave it writes at the framework's global Save event. Unreadable stored data makes the start-up fail;
// the store still opens empty and replaces the data at its next write.
class PlayerDataManager : public AsyncSingleton<PlayerDataManager> {
public:
    using AsyncSingleton::Initialize;

    static constexpr const char* kFileStoreId = "playerData";
    static constexpr const char* kPreferencesSuffix = "_playerData";

    PlayerDataManager() = default;

    // Before the store is open each of these logs its error and gives the default / stores nothing. A
    // stored value of another type is logged and reads as the default.
    static bool Has(std::string_view key);
    static bool Get(std::string_view key, bool defaultValue);
    static uint64_t Get(std::string_view key, uint64_t defaultValue);
    static std::string Get(std::string_view key, const std::string& defaultValue);
    static void Set(std::string_view key, bool value);
    static void Set(std::string_view key, uint64_t value);
    static void Set(std::string_view key, const std::string& value);
    static void Save();

protected:
    void Initialize(SetResult setResult) override;

private:
    template <class T>
    static T GetValue(std::string_view key, T defaultValue);
    template <class T>
    static void SetValue(std::string_view key, T value);
    static Utilities::Logger& Log();

    std::shared_ptr<Kelmo> kelmo_;
    SetResult initEvent_;
    bool subscribed_ = false;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
