#include "modules/localization/Scriptables/BaseDataStore.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::Localization::Scriptables {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<BaseDataStore>(),
                                           Engine::AssetRegistry::Register<MainDataStore>(), true);

}  // namespace

void BaseDataStore::DescribeFields(Engine::FieldTableBuilder<BaseDataStore>& t) {
    t.Field("Data", &BaseDataStore::Data);
}

void MainDataStore::DescribeFields(Engine::FieldTableBuilder<MainDataStore>& t) {
    BaseDataStore::DescribeFields(t.Base<BaseDataStore>());
    t.Field("rawDataAssetPaths", &MainDataStore::rawDataAssetPaths);
}

}  // namespace CorvaneGames::Localization::Scriptables
