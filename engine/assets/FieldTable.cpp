/*
 * Reads, checks, writes and copies objects field by field, through a table that pairs a name with
 * a locator and type-specific operations. Whole-object reads and checks both run through Visit,
 * which looks up the described fields in the JSON and then warns about leftover keys. Single-value
 * edits go through Edit instead, which gives them a silent context of their own and turns its
 * first error into a short text for the caller. The table holds no per-object state, so one table
 * serves any number of objects of its type.
 */
#include "engine/assets/FieldTable.h"

#include "engine/assets/FieldReadContext.h"
#include "engine/log/Log.h"

namespace Engine {

// With no default label, a compiler with switch warnings on can report a kind left out here; the
// last return covers values outside the enumerators.
std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int32: return "int32";
        case FieldKind::Int64: return "int64";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::Enum: return "enum";
        case FieldKind::Vec2: return "vec2";
        case FieldKind::Vec3: return "vec3";
        case FieldKind::Vec4: return "vec4";
        case FieldKind::Quat: return "quat";
        case FieldKind::Color: return "color";
        case FieldKind::List: return "list";
        case FieldKind::Map: return "map";
        case FieldKind::Record: return "record";
        case FieldKind::ObjectRef: return "object reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::AssetRef: return "asset reference";
    }
    return "unknown";
}

namespace {

// The first message of a single-value edit, with the path inside the value only ("[2]: expected int32").
std::string FirstReason(const FieldReadContext& context) {
    if (context.Errors().empty()) {
        return "invalid value";
    }
    const std::string& line = context.Errors().front();
    // "$: expected bool" becomes "expected bool", while "$[2]: expected int32" loses only its "$",
    // so the index stays visible.
    if (line.rfind("$: ", 0) == 0) {
        return line.substr(3);
    }
    return line.rfind('$', 0) == 0 ? line.substr(1) : line;
}

// One edit of one value: reported through `error` rather than the log.
template <class Apply>
bool Edit(Apply apply, std::string* error) {
    FieldReadContext context("", "$");
    context.SetLogging(false);
    // The returned bool decides the outcome; on success `error` keeps its old text. This context
    // has no resolver and no resource cache, so edits run without those services.
    if (apply(context)) {
        return true;
    }
    if (error != nullptr) {
        *error = FirstReason(context);
    }
    return false;
}

}  // namespace

// Only the address of `ops` is kept, so it must outlive this field and its copies.
FieldInfo::FieldInfo(std::string name, const FieldOps& ops, Locator locate)
    : name_(std::move(name)), ops_(&ops), locate_(std::move(locate)) {}

std::string FieldInfo::GetText(const void* object) const { return ops_->toText(Locate(object)); }

bool FieldInfo::SetText(void* object, std::string_view text, std::string* error) const {
    return Edit([&](FieldReadContext& context) { return ops_->fromText(Locate(object), text, context); }, error);
}

nlohmann::json FieldInfo::GetJson(const void* object) const { return ops_->write(Locate(object)); }

bool FieldInfo::SetJson(void* object, const nlohmann::json& value, std::string* error) const {
    return Edit([&](FieldReadContext& context) { return ops_->read(Locate(object), value, context); }, error);
}

// The returned pointer leads into fields_, so a later Add may invalidate it.
const FieldInfo* FieldTable::Find(std::string_view name) const {
    for (const FieldInfo& field : fields_) {
        if (field.Name() == name) {
            return &field;
        }
    }
    return nullptr;
}

// The first description wins. Base-class fields are added first, so a derived field that reuses a
// base name is the one dropped.
void FieldTable::Add(FieldInfo field) {
    if (Find(field.Name()) != nullptr) {
        Log::Error("FieldTable: field \"" + field.Name() + "\" is described twice; the second is ignored");
        return;
    }
    fields_.push_back(std::move(field));
}

bool FieldTable::ReadObject(void* object, const nlohmann::json& json, FieldReadContext& context) const {
    return Visit(object, json, context);
}

bool FieldTable::CheckObject(const nlohmann::json& json, FieldReadContext& context) const {
    return Visit(nullptr, json, context);
}

// A null `object` selects checking: Locate is then not called and nothing is written.
bool FieldTable::Visit(void* object, const nlohmann::json& json, FieldReadContext& context) const {
    if (!json.is_object()) {
        context.Error("expected object");
        return false;
    }
    bool ok = true;
    for (const FieldInfo& field : fields_) {
        auto found = json.find(field.Name());
        if (found == json.end()) {
            continue;
        }
        auto scope = context.Key(field.Name());
        const bool fieldOk = object != nullptr ? field.Ops().read(field.Locate(object), *found, context)
                                               : field.Ops().check(*found, context);
        // The read has already run before this &&, so one bad value does not stop later fields
        // from being read. With "a" malformed and "b" good, "b" is still stored and the result is
        // false.
        ok = fieldOk && ok;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (Find(it.key()) == nullptr) {
            auto scope = context.Key(it.key());
            context.Warning(FieldReadContext::kUnknownFieldWarning);
        }
    }
    return ok;
}

nlohmann::json FieldTable::WriteObject(const void* object) const {
    // Starting from object() makes a table without fields give {} rather than null.
    nlohmann::json json = nlohmann::json::object();
    for (const FieldInfo& field : fields_) {
        json[field.Name()] = field.GetJson(object);
    }
    return json;
}

void FieldTable::CopyObject(void* destination, const void* source, const IObjectRemap& remap) const {
    for (const FieldInfo& field : fields_) {
        field.Ops().copy(field.Locate(destination), field.Locate(source), remap);
    }
}

std::string FieldObject::GetText(std::string_view name) const {
    const FieldInfo* field = Find(name);
    return field ? field->GetText(object_) : std::string();
}

bool FieldObject::SetText(std::string_view name, std::string_view text, std::string* error) const {
    const FieldInfo* field = Find(name);
    if (field == nullptr) {
        if (error != nullptr) {
            *error = "unknown field \"" + std::string(name) + "\"";
        }
        return false;
    }
    return field->SetText(object_, text, error);
}

nlohmann::json FieldObject::ToJson() const { return table_ ? table_->WriteObject(object_) : nlohmann::json(); }

}  // namespace Engine
