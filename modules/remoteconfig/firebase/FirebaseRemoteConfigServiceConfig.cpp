#include "modules/remoteconfig/firebase/FirebaseRemoteConfigServiceConfig.h"

#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

namespace CorvaneGames::QuellinModule::Services::Firebase {
namespace {

[[maybe_unused]] const bool kRegistered =
    (Engine::AssetRegistry::Register<FirebaseRemoteConfigServiceConfig>(), true);

}  // namespace

void FirebaseRemoteConfigServiceConfig::DescribeFields(
    Engine::FieldTableBuilder<FirebaseRemoteConfigServiceConfig>&) {
    // The unsigned times are read by ReadDocument: the field table has no unsigned 64-bit kind.
}

bool FirebaseRemoteConfigServiceConfig::ReadDocument(const nlohmann::json& document,
                                                     Engine::FieldReadContext&) {
    if (!document.is_object())
        return false;
    auto fields = document.find("fields");
    if (fields == document.end())
        return true;
    if (!fields->is_object())
        return false;
    const std::pair<const char*, uint64_t*> times[] = {
        {"fetchTimeout", &fetchTimeout},
        {"fetchCacheDuration", &fetchCacheDuration},
        {"initializeTimeout", &initializeTimeout},
    };
    for (const auto& [name, field] : times) {
        auto value = fields->find(name);
        if (value == fields->end())
            continue;
        if (value->is_number_unsigned()) {
            *field = value->get<uint64_t>();
        } else if (value->is_number_integer() && value->get<int64_t>() >= 0) {
            *field = static_cast<uint64_t>(value->get<int64_t>());
        } else {
            Engine::Log::Error(std::string("FirebaseRemoteConfigServiceConfig: ") + name +
                               " must be a non-negative whole number of milliseconds; keeping " +
                               std::to_string(*field));
        }
    }
    return true;
}

}  // namespace CorvaneGames::QuellinModule::Services::Firebase
