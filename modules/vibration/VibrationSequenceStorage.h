#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "modules/vibration/VibrationSequence.h"

namespace CorvaneGames::VibrationModule {

// The stored form of one preset's steps inside the configuration's preset map.
struct VibrationSequenceStorage {
    std::vector<VibrationSequence> Sequence;

    VibrationSequenceStorage() = default;
    explicit VibrationSequenceStorage(std::vector<VibrationSequence> steps) : Sequence(std::move(steps)) {}

    static void DescribeFields(Engine::FieldTableBuilder<VibrationSequenceStorage>& t) {
        t.Field("Sequence", &VibrationSequenceStorage::Sequence);
    }
};

}  // namespace CorvaneGames::VibrationModule
