#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

// A string-table collection file read through the resources (the format is StringTableDatabase's): loading
// it adds its tables to the runtime's string-table database, so the resource cache checks the file like any
// other asset. The database also loads "Localization/<name>" by itself when a collection is first asked for.
class StringTableCollection : public Asset {
    ENGINE_ASSET(StringTableCollection)
public:
    static void DescribeFields(FieldTableBuilder<StringTableCollection>&) {}

    bool ReadDocument(const nlohmann::json& document, FieldReadContext& context) override;
};

}  // namespace Engine
