/*
 * Fetches data stores from the engine's resource cache, at once in Load or through the main queue
 * in LoadAsync.
 */
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/util/MainThreadQueue.h"
#include "modules/localization/Helpers/IDataLoader.h"

namespace CorvaneGames::Localization::Helpers {

std::shared_ptr<Scriptables::BaseDataStore> ResourcesDataLoader::Load(const std::string& key) {
    std::shared_ptr<Engine::Asset> asset = Engine::Resources::Cache().Load(key);
    // The cast shares ownership with the loaded asset and gives null for a null asset as well as
    // for another type.
    return std::dynamic_pointer_cast<Scriptables::BaseDataStore>(asset);
}

void ResourcesDataLoader::LoadAsync(const std::string& key, StoreCallback callback) {
    // Nothing of the loader is captured: it may be gone by the end of the frame.
    Engine::Runtime::Current().MainQueue().Enqueue([key, callback = std::move(callback)] {
        // The lookup runs when the queue does, not when LoadAsync is called.
        std::shared_ptr<Scriptables::BaseDataStore> store =
            std::dynamic_pointer_cast<Scriptables::BaseDataStore>(Engine::Resources::Cache().Load(key));
        if (callback)
            callback(std::move(store));
    });
}

}  // namespace CorvaneGames::Localization::Helpers
