#pragma once

#include "engine/assets/FieldTable.h"
#include "engine/assets/FieldTableBuilder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class FieldReadContext;

// Base of data assets (configuration objects, item definitions, object templates). An asset file names its
// type and its fields:
//
//   { "type": "DravikConfig", "fields": { "adsEnabled": true, "interstitialShowCap": 3 } }
//
// Each concrete type declares ENGINE_ASSET(TypeName), describes its fields with a static
// DescribeFields(FieldTableBuilder<T>&) and is registered with AssetRegistry so files can name it.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    virtual std::string_view TypeName() const = 0;
    // The fields of the asset's own type, for remote settings and debug pages.
    virtual FieldObject Fields() = 0;

    // The file name without folder and extension when loaded; what the code set otherwise.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Config/DravikConfig" when loaded through Resources; empty for assets made in code.
    const std::string& ResourcePath() const { return resourcePath_; }

    // A new asset in memory (not kept by Resources).
    template <class T>
    static std::shared_ptr<T> Create(std::string name = {}) {
        auto asset = std::make_shared<T>();
        asset->SetName(std::move(name));
        return asset;
    }

    // Reads the asset's body from its parsed file. The default fills the described fields from the "fields"
    // object (absent: every field keeps its default). False when the document is malformed.
    virtual bool ReadDocument(const nlohmann::json& document, FieldReadContext& context);

private:
    friend class ResourceCache;
    std::string name_;
    std::string resourcePath_;
};

}  // namespace Engine

// Declares an asset type's short name (the "type" of its files) and its field access.
#define ENGINE_ASSET(TypeNameToken)                                                          \
public:                                                                                      \
    static constexpr std::string_view kTypeName = #TypeNameToken;                            \
    std::string_view TypeName() const override { return kTypeName; }                        \
    ::Engine::FieldObject Fields() override {                                                \
        return ::Engine::FieldObject(&::Engine::FieldTable::Of<TypeNameToken>(), this);       \
    }
