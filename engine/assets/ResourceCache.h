#pragma once

#include "engine/assets/AssetRegistry.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Asset;
class Runtime;

// Loads assets from the assets folder by resource path ("Config/DravikConfig" ->
// <assets>/Config/DravikConfig.json) and keeps one shared instance per path. A Runtime service; the
// static facade is Resources.
//
// - A missing file is simply none (nothing is logged; the next load looks again).
// - A malformed file (bad JSON, unknown type, wrong-typed value) logs errors naming the file and the JSON
//   path and loads as none; the failure is remembered so the errors are written once, until
//   UnloadUnusedAssets.
// - Unsafe paths (absolute, "..", backslashes) are refused with an error.
class ResourceCache {
public:
    explicit ResourceCache(Runtime& runtime);
    explicit ResourceCache(std::string assetsRoot);
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;
    ~ResourceCache();

    const std::string& AssetsRoot() const { return root_; }
    // The file behind a resource path; empty when the path is not a safe relative path.
    std::string FilePath(std::string_view resourcePath) const;

    std::shared_ptr<Asset> Load(std::string_view resourcePath);

    // The asset at the path when it is a T (or derives from T); none otherwise (a different type logs an
    // error).
    template <class T>
    std::shared_ptr<T> Load(std::string_view resourcePath) {
        if constexpr (std::is_default_constructible_v<T>) {
            AssetRegistry::Register<T>();
        }
        std::shared_ptr<Asset> asset = Load(resourcePath);
        if (asset == nullptr) {
            return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) {
            ReportTypeMismatch(*asset, TypeNameOfAsset<T>());
        }
        return typed;
    }

    // Every asset of type T under the folder and its sub-folders, in path order; files of other types are
    // skipped, malformed ones are logged and skipped.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        if constexpr (std::is_default_constructible_v<T>) {
            AssetRegistry::Register<T>();
        }
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : ListFolder(folder)) {
            if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(Load(path))) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    // Resource paths of the asset files under a folder (recursive, sorted).
    std::vector<std::string> ListFolder(std::string_view folder) const;

    // Drops every kept asset nothing else holds (repeatedly, so chains of references go too) and forgets
    // remembered failures. Returns how many assets were dropped.
    int UnloadUnusedAssets();
    bool IsLoaded(std::string_view resourcePath) const;
    size_t LoadedCount() const { return loaded_.size(); }

private:
    template <class T>
    static std::string_view TypeNameOfAsset() {
        if constexpr (requires { T::kTypeName; }) {
            return T::kTypeName;
        } else {
            return "the requested type";
        }
    }
    void ReportTypeMismatch(const Asset& asset, std::string_view wanted) const;
    std::shared_ptr<Asset> LoadFile(const std::string& resourcePath, const std::string& filePath);

    std::string root_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
    // Assets whose files are being read (so references that loop back find the instance being filled).
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loading_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace Engine
