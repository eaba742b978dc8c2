// The remote-configuration cache: a stored map of cached values (the store's plaintext map form), each
// restored into the ad configuration's remote setting whose key it names, as a session start does.
// Properties: reading never crashes; a value that does not fit its field leaves the field as it was; a
// value that fits reads back as a value that fits again.
#include <cstdint>
#include <string>

#include "framework/kelmo/KelmoUtils.h"
#include "modules/ads/DravikConfig.h"
#include "modules/remoteconfig/RemoteSettingTable.h"
#include "fuzz/support/FuzzSupport.h"

using namespace CorvaneGames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Pellmark::KelmoValueMap cached;
    try {
        cached = Pellmark::KelmoUtils::Deserialize(Fuzz::Bytes(data, size));
    } catch (const Pellmark::KelmoFormatError&) {
        return 0;
    }
    const auto& table = QuellinModule::RemoteSettingTable::Of<DravikModule::DravikConfig>();
    DravikModule::DravikConfig config;
    for (const auto& [key, value] : cached) {
        // Cache ids end with the setting's key; any setting serves when none matches.
        const QuellinModule::RemoteSettingInfo* field = table.FindKey(key);
        if (field == nullptr) field = &table.Settings()[key.size() % table.Count()];
        if (field->ParserType() == QuellinModule::Parser::JSON) {
            if (const std::string* text = value.Find<std::string>()) {
                const std::string before = field->GetJsonText(&config);
                if (!field->SetJsonText(&config, *text))
                    Fuzz::Check(field->GetJsonText(&config) == before, "a refused JSON value changed its field");
            }
            continue;
        }
        const QuellinModule::RemoteValue before = field->GetValue(&config);
        std::string failure;
        if (field->SetValue(&config, value, &failure)) {
            const QuellinModule::RemoteValue kept = field->GetValue(&config);
            Fuzz::Check(field->SetValue(&config, kept), "a restored value does not fit its own field");
        } else {
            Fuzz::Check(!failure.empty() || field->IsEnum(), "a refused value has no reason");
            Fuzz::Check(Pellmark::KelmoUtils::Serialize({{"v", field->GetValue(&config)}}) ==
                            Pellmark::KelmoUtils::Serialize({{"v", before}}),
                        "a refused value changed its field");
        }
    }
    return 0;
}
