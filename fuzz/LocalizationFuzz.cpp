// Localization data: the sheet import (tab- or comma-separated, title line then key lines) and the data
// store asset. First byte: bit 0 imports the rest as a sheet into texts that already hold a key, bit 1
// picks the separator; otherwise the rest is the store asset's "fields" object.
// Properties: neither crashes; a key loaded before an import keeps its texts whatever the sheet holds.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "modules/localization/Scriptables/BaseDataStore.h"
#include "modules/localization/Utility/DataUtility.h"
#include "fuzz/support/FuzzSupport.h"

using CorvaneGames::Localization::Scriptables::BaseDataStore;
using CorvaneGames::Localization::Scriptables::MainDataStore;
using CorvaneGames::Localization::Utility::DataUtility;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::SharedRuntime();
    Fuzz::ClearScratch();
    const std::string text = Fuzz::Text(data + 1, size - 1);
    if ((data[0] & 1) != 0) {
        const std::string sheet = Fuzz::ScratchDir() + "/sheet.tsv";
        Fuzz::WriteFile(sheet, text);
        const BaseDataStore::LanguageTexts kept{{"en", "Loaded before"}, {"tr", "Önceden"}};
        std::optional<BaseDataStore::DataMap> output = BaseDataStore::DataMap{{"loaded.key", kept}};
        DataUtility::Parse(sheet, (data[0] & 2) != 0 ? ',' : '\t', (data[0] & 4) != 0, output);
        Fuzz::Check(output.has_value() && output->count("loaded.key") == 1 && output->at("loaded.key") == kept,
                    "a key loaded before the import lost its texts");
    } else {
        Fuzz::WriteFile(Fuzz::MirroredAssetsDir() + "/" + Fuzz::kFuzzAssetsFolder + "/Store.json",
                        R"({"type": "MainDataStore", "fields": )" + text + "}");
        (void)Engine::Resources::Load<MainDataStore>(std::string(Fuzz::kFuzzAssetsFolder) + "/Store");
        Engine::Resources::UnloadUnusedAssets();
    }
    return 0;
}
