#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::Localization::Scriptables {

// Localized texts: text key -> (language code -> text).
class BaseDataStore : public Engine::Asset {
    ENGINE_ASSET(BaseDataStore)

public:
    using LanguageTexts = std::map<std::string, std::string>;
    using DataMap = std::map<std::string, LanguageTexts>;

    DataMap Data;

    // Sheet exports are not offered; these do nothing.
    void ExportActiveLanguagesAsSheet() {}
    void ExportAllLanguagesAsSheet() {}
    void ExportAsSheet(bool) {}

    static void DescribeFields(Engine::FieldTableBuilder<BaseDataStore>& t);
};

// The shipped data store ("Config/MainDataStore").
class MainDataStore : public BaseDataStore {
    ENGINE_ASSET(MainDataStore)

public:
    std::vector<std::string> rawDataAssetPaths;  // authoring only

    static void DescribeFields(Engine::FieldTableBuilder<MainDataStore>& t);
};

}  // namespace CorvaneGames::Localization::Scriptables
