/*
 * Looks up the blend for a camera change in a list of overrides, with a default behind them, and
 * registers the asset type during static initialization.
 */
#include "engine/camera/CameraBlendSettings.h"

#include "engine/assets/AssetRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (AssetRegistry::Register<CameraBlendSettings>(), true);
}  // namespace

void CustomCameraBlend::DescribeFields(FieldTableBuilder<CustomCameraBlend>& t) {
    t.Field("from", &CustomCameraBlend::from);
    t.Field("to", &CustomCameraBlend::to);
    t.Field("blend", &CustomCameraBlend::blend);
}

void CameraBlendSettings::DescribeFields(FieldTableBuilder<CameraBlendSettings>& t) {
    t.Field("defaultBlend", &CameraBlendSettings::defaultBlend);
    t.Field("customBlends", &CameraBlendSettings::customBlends);
}

CameraBlendDefinition CameraBlendSettings::Find(std::string_view from, std::string_view to) const {
    const CustomCameraBlend* anyToTarget = nullptr;
    const CustomCameraBlend* sourceToAny = nullptr;
    // One pass is enough: an exact pair returns at once, while the wildcard entries are only
    // remembered, since an exact pair may still follow them.
    for (const CustomCameraBlend& custom : customBlends) {
        const bool fromMatches = custom.from == from;
        const bool toMatches = custom.to == to;
        if (fromMatches && toMatches) {
            return custom.blend;
        }
        // The null check keeps the first entry of this kind, so list order decides between
        // duplicates.
        if (anyToTarget == nullptr && custom.from == kAnyCamera && toMatches) {
            anyToTarget = &custom;
        }
        if (sourceToAny == nullptr && fromMatches && custom.to == kAnyCamera) {
            sourceToAny = &custom;
        }
    }
    // The target's wildcard beats the source's even when it stands later in the list.
    if (anyToTarget != nullptr) {
        return anyToTarget->blend;
    }
    if (sourceToAny != nullptr) {
        return sourceToAny->blend;
    }
    return defaultBlend;
}

}  // namespace Engine
