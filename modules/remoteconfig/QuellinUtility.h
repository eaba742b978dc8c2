#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "modules/remoteconfig/RemoteSettingAttribute.h"
#include "modules/remoteconfig/RemoteSettingInfo.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

// Cache ids, kept values and their texts.
class QuellinUtility {
public:
    // Empty or only white space.
    static bool IsBlank(std::string_view text);

    // The key when it is not blank; otherwise the configuration asset's name, "_" and the field's name.
    static std::string GetCacheId(const std::string& key, const Engine::Asset& config,
                                  const RemoteSettingInfo& field);

    // The field's value as the cache and the defaults keep it: an enumeration as its int32; with the JSON
    // parser the JSON writer's compact text ([100,500,1000]); any other field its value as it is.
    // `object` points at the configuration (of the field's table type).
    static RemoteValue ExtractValue(const void* object, const RemoteSettingInfo& field, Parser parser);

    // A value as the log lines print it: True / False, numbers in their shortest form, texts as they are,
    // nothing for none, anything else as JSON text.
    static std::string ToText(const RemoteValue& value);
    // A value as a JSON document (none is null).
    static nlohmann::json ToJson(const RemoteValue& value);
    // Yes/no or a number.
    static bool IsPrimitive(const RemoteValue& value);
};

}  // namespace CorvaneGames::QuellinModule
