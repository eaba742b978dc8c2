#pragma once

#include <memory>
#include <vector>

#include "sdk/vibration/VibrationEffectData.h"

namespace Sdk {

class VibrationService;

// The phone's composition builder (VibrationEffect.startComposition()): primitives are added in order and
// Compose makes the effect. Each call is recorded by the service that made the builder.
class VibrationComposition {
public:
    explicit VibrationComposition(VibrationService& service) : service_(&service) {}

    // Primitive ids 1..8; a scale outside 0..1 or a negative delay is refused (IllegalArgumentException).
    VibrationComposition& AddPrimitive(int primitiveId);
    VibrationComposition& AddPrimitive(int primitiveId, float scale);
    VibrationComposition& AddPrimitive(int primitiveId, float scale, int delayMs);
    // An empty composition is refused (IllegalStateException).
    std::shared_ptr<VibrationEffectData> Compose();

    const std::vector<CompositionPrimitive>& Primitives() const { return primitives_; }

private:
    VibrationComposition& Add(CompositionPrimitive primitive);

    VibrationService* service_;
    std::vector<CompositionPrimitive> primitives_;
};

}  // namespace Sdk
