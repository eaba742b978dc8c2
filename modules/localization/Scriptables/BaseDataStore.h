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
    // A key written without its language map (null) is read as an empty map, so that one key is reported
    // when the texts are loaded instead of the whole store failing to read.
    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;
};

// The shipped data store ("Config/MainDataStore").
class MainDataStore : public BaseDataStore {
    ENGINE_ASSET(MainDataStore)

public:
    std::vector<std::string> rawDataAssetPaths;  // authoring only

    static void DescribeFields(Engine::FieldTableBuilder<MainDataStore>& t);
};

}  // namespace CorvaneGames::Localization::Scriptables
