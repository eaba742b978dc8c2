#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/camera/CameraBlendDefinition.h"

namespace Engine {

// One from -> to override; camera names are the virtual cameras' object names, kAnyCamera matches any.
struct CustomCameraBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;

    static void DescribeFields(FieldTableBuilder<CustomCameraBlend>& t);
};

// The blend times of a camera brain. Assets: { "type": "CameraBlendSettings", "fields": {
//   "defaultBlend": { "style": "EaseInOut", "timeSec": 2 },
//   "customBlends": [ { "from": "TPSFollowCamera", "to": "FPSCamera", "blend": { "style": "Cut" } } ] } }
class CameraBlendSettings final : public Asset {
    ENGINE_ASSET(CameraBlendSettings)

public:
    static constexpr std::string_view kAnyCamera = "**ANY CAMERA**";

    CameraBlendDefinition defaultBlend;
    std::vector<CustomCameraBlend> customBlends;

    static void DescribeFields(FieldTableBuilder<CameraBlendSettings>& t);

    // The blend for a change from `from` to `to`: the first exact pair, else the first "any -> to", else the
    // first "from -> any", else the default.
    CameraBlendDefinition Find(std::string_view from, std::string_view to) const;
};

}  // namespace Engine
