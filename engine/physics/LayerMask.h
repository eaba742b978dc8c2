#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// A set of the 32 physics layers as a bit mask, with the layers' names. Names come from the physics settings
// asset of the current runtime ("Settings/Physics"); without a runtime only the engine's built-in layers are
// named (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI").
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    // What queries use when no mask is given: every layer except "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer's index, or -1 when no layer has this name (exact, case-sensitive).
    static int NameToLayer(std::string_view layerName);
    // The layer's name, or "" when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::span<const std::string> layerNames);
    template <class... Names>
        requires(std::is_convertible_v<const Names&, std::string_view> && ...)
    static int GetMask(const Names&... layerNames) {
        int mask = 0;
        ((mask |= MaskOf(std::string_view(layerNames))), ...);
        return mask;
    }

private:
    static int MaskOf(std::string_view layerName);
};

}  // namespace Engine
