// Configuration assets: any JSON file in the assets folder, loaded by whatever type it names (every asset
// type of the game is registered). Properties: loading never crashes; a failed load is remembered (a second
// load fails the same way) and a good one is served again from the cache.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SharedRuntime();
    Fuzz::ClearScratch();
    Fuzz::WriteFile(Fuzz::MirroredAssetsDir() + "/" + Fuzz::kFuzzAssetsFolder + "/Input.json", Fuzz::Text(data, size));
    const std::string path = std::string(Fuzz::kFuzzAssetsFolder) + "/Input";
    {
        std::shared_ptr<Engine::Asset> asset = Engine::Resources::Cache().Load(path);
        std::shared_ptr<Engine::Asset> again = Engine::Resources::Cache().Load(path);
        Fuzz::Check(asset == again, "a second load of the same file gives another answer");
    }
    Engine::Resources::UnloadUnusedAssets();
    return 0;
}
