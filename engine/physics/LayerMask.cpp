/*
 * Translates between layer names, indices and bit masks by scanning a list of names, taken from
 * the current runtime's physics world or, without a runtime, from the built-in layers.
 */
#include "engine/physics/LayerMask.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

const std::vector<std::string>& CurrentNames() {
    if (Runtime* runtime = Runtime::CurrentOrNull(); runtime != nullptr) {
        return runtime->GetService<PhysicsWorld>().LayerNames();
    }
    static const std::vector<std::string> builtIn = PhysicsSettings::BuiltInLayers();
    return builtIn;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // index 3 in the built-in list.
    if (layerName.empty()) {
        return -1;
    }
    const std::vector<std::string>& names = CurrentNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == layerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const std::vector<std::string>& names = CurrentNames();
    if (layer < 0 || layer >= static_cast<int>(names.size())) {
        return {};
    }
    return names[static_cast<size_t>(layer)];
}

int LayerMask::MaskOf(std::string_view layerName) {
    int layer = NameToLayer(layerName);
    // The shift is unsigned because layer 31 sets the top bit. Layer 4 gives 16; an unknown name
    // gives 0, which leaves the OR in GetMask unchanged.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

int LayerMask::GetMask(std::span<const std::string> layerNames) {
    int mask = 0;
    for (const std::string& name : layerNames) {
        mask |= MaskOf(name);
    }
    return mask;
}

}  // namespace Engine
