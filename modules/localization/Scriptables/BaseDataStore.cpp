/*
 * Registers the two store types and describes their fields for the asset reader. Reading goes
 * through ReadDocument, which repairs null entries under "Data" before the base class fills the
 * fields.
 */
#include "modules/localization/Scriptables/BaseDataStore.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::Localization::Scriptables {
namespace {

// Runs during static initialization; the comma expression discards the Register results and yields
// true.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<BaseDataStore>(),
                                           Engine::AssetRegistry::Register<MainDataStore>(), true);

}  // namespace

void BaseDataStore::DescribeFields(Engine::FieldTableBuilder<BaseDataStore>& t) {
    t.Field("Data", &BaseDataStore::Data);
}

bool BaseDataStore::ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) {
    const auto fields = document.find("fields");
    if (fields == document.end() || !fields->is_object())
        return Asset::ReadDocument(document, context);
    const auto data = fields->find("Data");
    // A document of another shape, or one without nulls, goes to the base class untouched, so the
    // copy below is made only when needed. With a null, {"a": null, "b": {"en": "x"}} becomes
    // {"a": {}, "b": {"en": "x"}}.
    if (data == fields->end() || !data->is_object() ||
        std::none_of(data->begin(), data->end(), [](const nlohmann::json& texts) { return texts.is_null(); }))
        return Asset::ReadDocument(document, context);
    nlohmann::json patched = document;
    for (auto& texts : patched["fields"]["Data"]) {
        if (texts.is_null())
            texts = nlohmann::json::object();
    }
    return Asset::ReadDocument(patched, context);
}

void MainDataStore::DescribeFields(Engine::FieldTableBuilder<MainDataStore>& t) {
    BaseDataStore::DescribeFields(t.Base<BaseDataStore>());
    t.Field("rawDataAssetPaths", &MainDataStore::rawDataAssetPaths);
}

}  // namespace CorvaneGames::Localization::Scriptables
