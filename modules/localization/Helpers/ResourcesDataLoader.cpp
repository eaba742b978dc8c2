#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"
#include "modules/localization/Helpers/IDataLoader.h"

namespace CorvaneGames::Localization::Helpers {

std::shared_ptr<Scriptables::BaseDataStore> ResourcesDataLoader::Load(const std::string& key) {
    std::shared_ptr<Engine::Asset> asset = Engine::Resources::Cache().Load(key);
    return std::dynamic_pointer_cast<Scriptables::BaseDataStore>(asset);
}

void ResourcesDataLoader::LoadAsync(const std::string& key, StoreCallback callback) {
    Engine::Runtime::Current().MainQueue().Enqueue([this, key, callback = std::move(callback)] {
        std::shared_ptr<Scriptables::BaseDataStore> store = Load(key);
        if (callback)
            callback(std::move(store));
    });
}

}  // namespace CorvaneGames::Localization::Helpers
