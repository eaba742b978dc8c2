#pragma once

#include "engine/assets/FieldOps.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldReadContext;
class IObjectRemap;

// One described field: its name (as the game's assets spell it), its kind and typed access to it inside an
// object of the table's type. `object` arguments always point at an object of that type.
class FieldInfo {
public:
    using Locator = std::function<void*(void*)>;

    FieldInfo(std::string name, const FieldOps& ops, Locator locate);

    const std::string& Name() const { return name_; }
    FieldKind Kind() const { return ops_->kind; }
    const FieldOps& Ops() const { return *ops_; }

    void* Locate(void* object) const { return locate_(object); }
    const void* Locate(const void* object) const { return locate_(const_cast<void*>(object)); }

    // True when the field's C++ type is exactly V.
    template <class V>
    bool Holds() const {
        return ops_->typeKey == ValueTypeKey<V>();
    }
    // The value, or null when the field is not of type V.
    template <class V>
    const V* Get(const void* object) const {
        return Holds<V>() ? static_cast<const V*>(Locate(object)) : nullptr;
    }
    template <class V>
    V* GetMutable(void* object) const {
        return Holds<V>() ? static_cast<V*>(Locate(object)) : nullptr;
    }
    // Stores the value; false (nothing changes) when the field is not of type V.
    template <class V>
    bool Set(void* object, V value) const {
        V* target = GetMutable<V>(object);
        if (target == nullptr) {
            return false;
        }
        *target = std::move(value);
        return true;
    }

    // Text form: strings as they are, enums by name, numbers in shortest round-trip form, bools as
    // "true"/"false", everything else as compact JSON. SetText accepts the same forms (and enum integers,
    // bools as 1/0); on failure nothing changes and `error` says why.
    std::string GetText(const void* object) const;
    bool SetText(void* object, std::string_view text, std::string* error = nullptr) const;

    nlohmann::json GetJson(const void* object) const;
    bool SetJson(void* object, const nlohmann::json& value, std::string* error = nullptr) const;

private:
    std::string name_;
    const FieldOps* ops_;
    Locator locate_;
};

// Declaration-ordered fields of one type (base-class fields first). Built once per type from the type's
// static DescribeFields(FieldTableBuilder<T>&) by FieldTable::Of<T>() (FieldTableBuilder.h).
class FieldTable {
public:
    template <class T>
    static const FieldTable& Of();

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* Find(std::string_view name) const;
    bool Empty() const { return fields_.empty(); }

    // Fills the fields named in a JSON object; fields it does not name keep their values, names the table
    // does not know are warned about and ignored. False when any value was malformed (errors in `context`).
    bool ReadObject(void* object, const nlohmann::json& json, FieldReadContext& context) const;
    // The same checks as ReadObject (and the same messages) without an object to fill.
    bool CheckObject(const nlohmann::json& json, FieldReadContext& context) const;
    nlohmann::json WriteObject(const void* object) const;
    void CopyObject(void* destination, const void* source, const IObjectRemap& remap) const;

    // Used by FieldTableBuilder: a second field of one name is a programming error, logged and dropped.
    void Add(FieldInfo field);

private:
    // Reads into `object`, or only checks when it is null.
    bool Visit(void* object, const nlohmann::json& json, FieldReadContext& context) const;

    std::vector<FieldInfo> fields_;
};

// An object together with its field table: what debug pages and remote settings work on.
class FieldObject {
public:
    FieldObject() = default;
    FieldObject(const FieldTable* table, void* object) : table_(table), object_(object) {}
    template <class T>
    static FieldObject Of(T& object) {
        return FieldObject(&FieldTable::Of<T>(), &object);
    }

    explicit operator bool() const { return table_ != nullptr && object_ != nullptr; }
    const FieldTable* Table() const { return table_; }
    void* Object() const { return object_; }

    const FieldInfo* Find(std::string_view name) const { return table_ ? table_->Find(name) : nullptr; }
    template <class V>
    const V* Get(std::string_view name) const {
        const FieldInfo* field = Find(name);
        return field ? field->Get<V>(object_) : nullptr;
    }
    template <class V>
    bool Set(std::string_view name, V value) const {
        const FieldInfo* field = Find(name);
        return field && field->Set<V>(object_, std::move(value));
    }
    // Empty text for an unknown field.
    std::string GetText(std::string_view name) const;
    bool SetText(std::string_view name, std::string_view text, std::string* error = nullptr) const;
    nlohmann::json ToJson() const;

private:
    const FieldTable* table_ = nullptr;
    void* object_ = nullptr;
};

}  // namespace Engine
