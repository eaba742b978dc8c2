/*
 * Fills an asset from its parsed JSON: stray top-level keys only draw a warning, then the concrete
 * type's field table, reached through the virtual Fields(), reads the "fields" object and decides
 * the result.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/FieldReadContext.h"

namespace Engine {

bool Asset::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            auto scope = context.Key(it.key());
            context.Warning(FieldReadContext::kUnknownKeyWarning);
        }
    }
    auto fields = document.find("fields");
    if (fields == document.end()) {
        return true;
    }
    auto scope = context.Key("fields");
    FieldObject object = Fields();
    return object.Table()->ReadObject(object.Object(), *fields, context);
}

}  // namespace Engine
