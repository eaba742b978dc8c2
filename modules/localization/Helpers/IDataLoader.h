#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/localization/Scriptables/BaseDataStore.h"

namespace CorvaneGames::Localization::Helpers {

// Where a helper gets its data store from.
class IDataLoader {
public:
    using StoreCallback = std::function<void(std::shared_ptr<Scriptables::BaseDataStore>)>;

    virtual ~IDataLoader() = default;
    virtual std::shared_ptr<Scriptables::BaseDataStore> Load(const std::string& key) = 0;
    virtual void LoadAsync(const std::string& key, StoreCallback callback) = 0;
    virtual void Unload(const std::shared_ptr<Scriptables::BaseDataStore>& store) = 0;
    virtual void UnloadAsync(const std::shared_ptr<Scriptables::BaseDataStore>& store,
                             std::function<void()> callback) = 0;
};

// Loads data stores from the engine's resources by resource path.
class ResourcesDataLoader : public IDataLoader {
public:
    // The data store at the path; none when absent or of another type.
    std::shared_ptr<Scriptables::BaseDataStore> Load(const std::string& key) override;
    // Answers at the end of the frame with the store, or none.
    void LoadAsync(const std::string& key, StoreCallback callback) override;
    void Unload(const std::shared_ptr<Scriptables::BaseDataStore>&) override {}
    void UnloadAsync(const std::shared_ptr<Scriptables::BaseDataStore>&,
                     std::function<void()> callback) override {
        if (callback)
            callback();
    }
};

}  // namespace CorvaneGames::Localization::Helpers
