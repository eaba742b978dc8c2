// Object templates and scenes. First byte: bit 0 loads the rest as a scene (Scenes/<name>.json, replacing
// the active scene) instead of instantiating it as a template. Properties: neither crashes; a template
// that loads instantiates, and everything made is destroyed again at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Engine::Runtime& runtime = Fuzz::SharedRuntime();
    Fuzz::ClearScratch();
    const std::string text = Fuzz::Text(data + 1, size - 1);
    if ((data[0] & 1) != 0) {
        Fuzz::WriteFile(Fuzz::MirroredAssetsDir() + "/Scenes/" + Fuzz::kFuzzSceneName + ".json", text);
        Engine::SceneManager::LoadScene(Fuzz::kFuzzSceneName);
        runtime.Step();
        Fuzz::WriteFile(Fuzz::MirroredAssetsDir() + "/Scenes/FuzzEmpty.json", R"({"type": "Scene", "roots": []})");
        Engine::SceneManager::LoadScene("FuzzEmpty");
        runtime.Step();
    } else {
        Fuzz::WriteFile(Fuzz::MirroredAssetsDir() + "/" + Fuzz::kFuzzAssetsFolder + "/Input.json", text);
        if (std::shared_ptr<Engine::ObjectTemplate> source =
                Engine::Resources::Load<Engine::ObjectTemplate>(std::string(Fuzz::kFuzzAssetsFolder) + "/Input")) {
            if (Engine::GameObject* made = Engine::Instantiate(source)) Engine::Destroy(made);
            runtime.Step();
        }
    }
    Engine::Resources::UnloadUnusedAssets();
    return 0;
}
