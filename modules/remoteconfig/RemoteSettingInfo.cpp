/*
 * Reads and writes one configuration field along two routes: a plain field goes through the typed
 * functions of `access_`, any other through the field descriptor's JSON reader and writer. The two
 * JSON text methods use the descriptor for both sorts of field.
 */
#include "modules/remoteconfig/RemoteSettingInfo.h"

#include <nlohmann/json.hpp>

namespace CorvaneGames::QuellinModule {

RemoteValue RemoteSettingInfo::GetValue(const void* object) const {
    if (access_ != nullptr)
        return access_->read(field_.Locate(object));
    return field_.GetJson(object);
}

bool RemoteSettingInfo::SetValue(void* object, const RemoteValue& value, std::string* error) const {
    if (access_ != nullptr)
        return access_->write(field_.Locate(object), value, error);
    // Without typed access only a JSON document is accepted; a text value that holds JSON is
    // refused here and has to go through SetJsonText.
    if (const nlohmann::json* json = value.Find<nlohmann::json>())
        return field_.SetJson(object, *json, error);
    if (error != nullptr)
        *error = RemoteSettingAccessDetail::Mismatch(value, Engine::FieldKindName(Kind()));
    return false;
}

std::string RemoteSettingInfo::GetJsonText(const void* object) const {
    return field_.GetJson(object).dump();
}

bool RemoteSettingInfo::SetJsonText(void* object, std::string_view text, std::string* error) const {
    // The last argument turns parse exceptions off, so bad text gives a discarded value to test
    // for.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        if (error != nullptr)
            *error = "not JSON text";
        return false;
    }
    if (json.is_null()) {
        // The writer's "no value": an empty list or map here.
        if (Kind() == Engine::FieldKind::List)
            json = nlohmann::json::array();
        if (Kind() == Engine::FieldKind::Map)
            json = nlohmann::json::object();
    }
    return field_.SetJson(object, json, error);
}

}  // namespace CorvaneGames::QuellinModule
