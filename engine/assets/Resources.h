#pragma once

#include "engine/assets/ResourceCache.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Static facade over the current runtime's ResourceCache (assets folder: RuntimeOptions.assetsPath).
//   auto config = Resources::Load<DravikConfig>("Config/DravikConfig");   // same instance every time; none if missing
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        return Cache().Load<T>(resourcePath);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        return Cache().LoadAll<T>(folder);
    }
    static int UnloadUnusedAssets() { return Cache().UnloadUnusedAssets(); }
    static ResourceCache& Cache() { return Runtime::Current().GetService<ResourceCache>(); }
};

}  // namespace Engine
