#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "modules/vibration/VibrationType.h"

namespace CorvaneGames::VibrationModule {

// One step of a preset: the haptic kind and the wait since the previous step.
struct VibrationSequence {
    VibrationModule::VibrationType VibrationType = VibrationModule::VibrationType::Soft;
    float Delay = 0.0f;  // seconds

    VibrationSequence() = default;
    VibrationSequence(VibrationModule::VibrationType type, float delaySec)
        : VibrationType(type), Delay(delaySec) {}

    bool operator==(const VibrationSequence&) const = default;

    static void DescribeFields(Engine::FieldTableBuilder<VibrationSequence>& t) {
        t.Field("VibrationType", &VibrationSequence::VibrationType);
        t.Field("Delay", &VibrationSequence::Delay);
    }
};

}  // namespace CorvaneGames::VibrationModule
