#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldKind.h"
#include "engine/assets/FieldTable.h"
#include "modules/remoteconfig/RemoteSettingAccess.h"
#include "modules/remoteconfig/RemoteSettingAttribute.h"
#include "modules/remoteconfig/RemoteValue.h"

namespace CorvaneGames::QuellinModule {

// One marked field of a configuration type: its remote-setting attribute, the field's name, its type (the
// engine's field descriptor: kind, JSON reader and writer, typed Get/Set) and its value in kept form.
// `object` arguments point at a configuration of the table's type.
class RemoteSettingInfo {
public:
    // `access` is null for fields kept as JSON (lists and other structured values).
    RemoteSettingInfo(RemoteSettingAttribute attribute, Engine::FieldInfo field,
                      const RemoteSettingAccess* access)
        : attribute_(std::move(attribute)), field_(std::move(field)), access_(access) {}

    const RemoteSettingAttribute& Attribute() const { return attribute_; }
    const std::string& Key() const { return attribute_.Name(); }
    bool UseAsDefault() const { return attribute_.UseAsDefault(); }
    Parser ParserType() const { return attribute_.ParserType(); }

    const Engine::FieldInfo& Field() const { return field_; }
    const std::string& FieldName() const { return field_.Name(); }
    Engine::FieldKind Kind() const { return field_.Kind(); }
    bool IsEnum() const { return field_.Kind() == Engine::FieldKind::Enum; }
    // Plain fields are bool, int32, int64, float, double, text and enumerations.
    bool IsPlain() const { return access_ != nullptr; }

    template <class V>
    const V* Get(const void* object) const {
        return field_.Get<V>(object);
    }
    template <class V>
    bool Set(void* object, V value) const {
        return field_.Set<V>(object, std::move(value));
    }

    // The value: a plain field's value (an enumeration as its int32), any other field's JSON document.
    RemoteValue GetValue(const void* object) const;
    // Writes a value of the field's type (RemoteSettingAccess::write for plain fields; a JSON document read
    // by the field's JSON reader for the others). False, with the field unchanged and the reason in `error`,
    // otherwise.
    bool SetValue(void* object, const RemoteValue& value, std::string* error = nullptr) const;

    // The value written by the JSON writer (compact, no blanks): [100,500,1000].
    std::string GetJsonText(const void* object) const;
    // Parses JSON text into the field. A JSON null clears a list or map field (its "no value"). False, with
    // the field unchanged and the reason in `error`, when the text is not JSON or not of the field's type.
    bool SetJsonText(void* object, std::string_view text, std::string* error = nullptr) const;

private:
    RemoteSettingAttribute attribute_;
    Engine::FieldInfo field_;
    const RemoteSettingAccess* access_;
};

}  // namespace CorvaneGames::QuellinModule
