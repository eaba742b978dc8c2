#include "engine/ui/Material.h"

#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/log/Log.h"

namespace Engine {
namespace {

std::mutex& NamesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}

int Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

void MaterialFloat::DescribeFields(FieldTableBuilder<MaterialFloat>& t) {
    t.Field("name", &MaterialFloat::name);
    t.Field("value", &MaterialFloat::value);
}

void MaterialTexture::DescribeFields(FieldTableBuilder<MaterialTexture>& t) {
    t.Field("name", &MaterialTexture::name);
    t.Field("value", &MaterialTexture::value);
}

void MaterialColor::DescribeFields(FieldTableBuilder<MaterialColor>& t) {
    t.Field("name", &MaterialColor::name);
    t.Field("value", &MaterialColor::value);
}

void Material::DescribeFields(FieldTableBuilder<Material>& t) {
    t.Field("shader", &Material::shader);
    t.Field("floats", &Material::floats);
    t.Field("textures", &Material::textures);
    t.Field("colors", &Material::colors);
}

int Material::PropertyToId(std::string_view name) {
    const int id = Hash(name);
    std::lock_guard<std::mutex> lock(NamesMutex());
    Names().try_emplace(id, name);
    return id;
}

std::string Material::NameOf(int id) {
    std::lock_guard<std::mutex> lock(NamesMutex());
    auto found = Names().find(id);
    return found == Names().end() ? std::string() : found->second;
}

template <class P>
P* Material::FindIn(std::vector<P>& list, int id) {
    for (P& property : list) {
        if (Hash(property.name) == id) {
            return &property;
        }
    }
    return nullptr;
}

template <class P>
const P* Material::FindIn(const std::vector<P>& list, int id) {
    return FindIn(const_cast<std::vector<P>&>(list), id);
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Hash(name));
}

bool Material::HasProperty(int id) const {
    return FindIn(floats, id) != nullptr || FindIn(textures, id) != nullptr || FindIn(colors, id) != nullptr;
}

template <class P, class V>
void Material::SetIn(std::vector<P>& list, int id, std::optional<std::string_view> name, V value) {
    if (P* p = FindIn(list, id)) {
        p->value = std::move(value);
        return;
    }
    // A property set by id alone is added under the name its id was made from.
    std::string propertyName = name ? std::string(*name) : NameOf(id);
    if (!name && propertyName.empty()) {
        Log::Warning("Material '" + Name() + "': no property name is known for id " + std::to_string(id));
        return;
    }
    list.push_back({std::move(propertyName), std::move(value)});
}

void Material::SetFloat(std::string_view name, float value) {
    SetIn(floats, PropertyToId(name), name, value);
}

void Material::SetFloat(int id, float value) {
    SetIn(floats, id, std::nullopt, value);
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(Hash(name));
}

float Material::GetFloat(int id) const {
    const MaterialFloat* p = FindIn(floats, id);
    return p != nullptr ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view name, std::string texture) {
    SetIn(textures, PropertyToId(name), name, std::move(texture));
}

void Material::SetTexture(int id, std::string texture) {
    SetIn(textures, id, std::nullopt, std::move(texture));
}

const std::string& Material::GetTexture(std::string_view name) const {
    return GetTexture(Hash(name));
}

const std::string& Material::GetTexture(int id) const {
    const MaterialTexture* p = FindIn(textures, id);
    return p != nullptr ? p->value : EmptyText();
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetIn(colors, PropertyToId(name), name, value);
}

void Material::SetColor(int id, const Color& value) {
    SetIn(colors, id, std::nullopt, value);
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(Hash(name));
}

Color Material::GetColor(int id) const {
    const MaterialColor* p = FindIn(colors, id);
    return p != nullptr ? p->value : Color::kWhite;
}

}  // namespace Engine
