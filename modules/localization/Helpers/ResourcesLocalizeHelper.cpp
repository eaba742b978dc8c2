/*
 * Routes the load and unload steps of BaseLocalizeHelper through a replaceable IDataLoader.
 */
#include "modules/localization/Helpers/ResourcesLocalizeHelper.h"

namespace CorvaneGames::Localization::Helpers {

IDataLoader& ResourcesLocalizeHelper::DataLoader() {
    if (!dataLoader_)
        dataLoader_ = std::make_shared<ResourcesDataLoader>();
    return *dataLoader_;
}

void ResourcesLocalizeHelper::LoadData() {
    Initialize(DataLoader().Load(resourcePath_));
}

void ResourcesLocalizeHelper::UnloadData() {
    // The base still holds the store after this call, until a later load or SetDataStore replaces
    // it.
    DataLoader().Unload(DataStore());
}

}  // namespace CorvaneGames::Localization::Helpers
