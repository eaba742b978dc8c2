#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/util/Color.h"

namespace Engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
    static void DescribeFields(FieldTableBuilder<MaterialFloat>& t);
};

struct MaterialTexture {
    std::string name;
    std::string value;  // texture name; empty: none
    static void DescribeFields(FieldTableBuilder<MaterialTexture>& t);
};

struct MaterialColor {
    std::string name;
    Color value = Color::kWhite;
    static void DescribeFields(FieldTableBuilder<MaterialColor>& t);
};

// Shader properties by name, as recorded state (nothing is drawn). Shared by whoever holds it, as a
// renderer's shared material is. Assets: assets/Materials/<Name>.json with
//   { "type": "Material", "fields": { "shader": "UI/FillBar", "floats": [ { "name": "_RenderBelow", "value":
//   0 } ],
//     "textures": [ { "name": "_MainTex", "value": "Armor_01" } ] } }
class Material final : public Asset {
    ENGINE_ASSET(Material)

public:
    std::string shader;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialTexture> textures;
    std::vector<MaterialColor> colors;

    static void DescribeFields(FieldTableBuilder<Material>& t);

    // A property's id (the same hash for the same name in every run). The name is remembered, so a
    // property set by id alone can be added under its name.
    static int PropertyToId(std::string_view name);

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    // Setting a property the material does not have adds it. Getting one it lacks gives 0 / "" / white.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetTexture(std::string_view name, std::string texture);
    void SetTexture(int id, std::string texture);
    const std::string& GetTexture(std::string_view name) const;
    const std::string& GetTexture(int id) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;

private:
    template <class P>
    static P* FindIn(std::vector<P>& list, int id);
    template <class P>
    static const P* FindIn(const std::vector<P>& list, int id);
    // Sets a property, adding it when missing: under `name` when given, else under the name its id was made from.
    template <class P, class V>
    void SetIn(std::vector<P>& list, int id, std::optional<std::string_view> name, V value);
    // The name an id was made from ("" for an id PropertyToId never made).
    static std::string NameOf(int id);
};

}  // namespace Engine
