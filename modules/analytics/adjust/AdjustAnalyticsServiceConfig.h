#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::BriskoModule::Services::Adjust {

// The attribution SDK's log levels, by the SDK's numbers.
enum class AdjustLogLevel : int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};

// The attribution SDK's environments, by the SDK's numbers.
enum class AdjustEnvironment : int32_t { Sandbox = 0, Production = 1 };

// The Adjust adapter's configuration, "Config/AdjustAnalyticsServiceConfig" (a plain asset, not a module
// configuration). Its four remote settings use the asset's values as the providers' defaults; the
// environment is editor data only.
class AdjustAnalyticsServiceConfig : public Engine::Asset {
    ENGINE_ASSET(AdjustAnalyticsServiceConfig)

public:
    std::string androidAppToken;
    std::string iosAppToken;  // never read at run time
    bool deeplink = false;
    Adjust::AdjustLogLevel AdjustLogLevel = Adjust::AdjustLogLevel::Suppress;
    Adjust::AdjustEnvironment Environment = Adjust::AdjustEnvironment::Production;

    static void DescribeFields(Engine::FieldTableBuilder<AdjustAnalyticsServiceConfig>& t);
    static void DescribeRemoteSettings(
        QuellinModule::RemoteSettingTableBuilder<AdjustAnalyticsServiceConfig>& t);
};

}  // namespace CorvaneGames::BriskoModule::Services::Adjust

template <>
struct Engine::EnumTraits<CorvaneGames::BriskoModule::Services::Adjust::AdjustLogLevel> {
    using Level = CorvaneGames::BriskoModule::Services::Adjust::AdjustLogLevel;
    static constexpr Engine::EnumEntry<Level> kEntries[] = {
        {Level::Verbose, "Verbose"},   {Level::Debug, "Debug"}, {Level::Info, "Info"},
        {Level::Warn, "Warn"},         {Level::Error, "Error"}, {Level::Assert, "Assert"},
        {Level::Suppress, "Suppress"},
    };
};

template <>
struct Engine::EnumTraits<CorvaneGames::BriskoModule::Services::Adjust::AdjustEnvironment> {
    using Environment = CorvaneGames::BriskoModule::Services::Adjust::AdjustEnvironment;
    static constexpr Engine::EnumEntry<Environment> kEntries[] = {
        {Environment::Sandbox, "Sandbox"},
        {Environment::Production, "Production"},
    };
};
