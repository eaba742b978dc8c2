/*
 * Collects primitives into a list and turns the list into one effect object. The AddPrimitive
 * overloads record the call with the service and then share Add, which checks the values and
 * returns the builder for chaining. The builder holds a plain pointer to the service, so the
 * service must outlive it.
 */
#include "sdk/vibration/VibrationComposition.h"

#include <string>

#include "engine/util/Format.h"
#include "sdk/vibration/JavaException.h"
#include "sdk/vibration/VibrationService.h"

namespace Sdk {
namespace {

constexpr const char* kIllegalArgument = "java.lang.IllegalArgumentException";

}  // namespace

// Recorded before Add checks the id, so a refused primitive still shows in the service's call
// list.
VibrationComposition& VibrationComposition::AddPrimitive(int primitiveId) {
    service_->Record("Composition.addPrimitive", std::to_string(primitiveId));
    return Add({primitiveId, std::nullopt, std::nullopt});
}

VibrationComposition& VibrationComposition::AddPrimitive(int primitiveId, float scale) {
    service_->Record("Composition.addPrimitive", std::to_string(primitiveId) + "," + Engine::ToString(scale));
    return Add({primitiveId, scale, std::nullopt});
}

VibrationComposition& VibrationComposition::AddPrimitive(int primitiveId, float scale, int delayMs) {
    service_->Record("Composition.addPrimitive", std::to_string(primitiveId) + "," + Engine::ToString(scale) +
                                                     "," + std::to_string(delayMs));
    return Add({primitiveId, scale, delayMs});
}

VibrationComposition& VibrationComposition::Add(CompositionPrimitive primitive) {
    if (primitive.primitiveId < 1 || primitive.primitiveId > 8) {
        throw JavaException(kIllegalArgument,
                            "unknown primitive id " + std::to_string(primitive.primitiveId));
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // An absent scale skips the check.
    if (primitive.scale && !(*primitive.scale >= 0.0f && *primitive.scale <= 1.0f)) {
        throw JavaException(kIllegalArgument, "scale must be between 0 and 1");
    }
    if (primitive.delayMs && *primitive.delayMs < 0) {
        throw JavaException(kIllegalArgument, "delay must be zero or positive");
    }
    // Reached only when all checks pass, so a refused primitive leaves the list unchanged.
    primitives_.push_back(primitive);
    return *this;
}

std::shared_ptr<VibrationEffectData> VibrationComposition::Compose() {
    service_->Record("Composition.compose", "");
    if (primitives_.empty()) {
        throw JavaException("java.lang.IllegalStateException",
                            "Composition must have at least one element to compose.");
    }
    std::shared_ptr<VibrationEffectData> effect = service_->NewEffect(VibrationEffectData::Kind::Composition);
    // The effect gets its own copy: primitives added to the builder later don't alter it, and
    // Compose can be called again for a new effect.
    effect->primitives = primitives_;
    return effect;
}

}  // namespace Sdk
