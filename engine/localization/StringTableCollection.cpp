/*
 * Feeds a string-table asset into the runtime's string database, so the asset object itself holds
 * no texts.
 */
#include "engine/localization/StringTableCollection.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationSettings.h"

namespace Engine {
namespace {
// Static initialization runs Register; the comma only gives the constant a value.
[[maybe_unused]] const bool kRegistered = (AssetRegistry::Register<StringTableCollection>(), true);
}  // namespace

bool StringTableCollection::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    if (!Runtime::HasCurrent()) {
        context.Error("a string-table collection loads into a runtime's localization settings");
        return false;
    }
    // The database reports each malformed part with the file and its JSON path.
    if (!LocalizationSettings::Instance().StringDatabase().LoadCollectionJson(document.dump(), context.Source())) {
        // Reached for a broken root, type or name; a bad entry is logged by the database and the
        // asset still loads.
        context.Error("not a string-table collection");
        return false;
    }
    return true;
}

}  // namespace Engine
