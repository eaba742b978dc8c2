/*
 * Numbers the parts of a ragdoll and pairs each number with a text name through EnumTraits.
 */
#pragma once

#include "engine/assets/EnumTraits.h"

namespace Engine {

// The parts of a character's ragdoll (values as the game's data numbers them).
enum class BodyPart {
    // The numbers are written out because data refers to them; reordering or renumbering would
    // make stored values mean other parts.
    Spine = 0,
    Chest = 1,
    Head = 2,
    LeftShoulder = 3,
    RightShoulder = 4,
    LeftElbow = 5,
    RightElbow = 6,
    LeftHip = 7,
    RightHip = 8,
    LeftKnee = 9,
    RightKnee = 10,
};

// This list is kept by hand beside the enum, so a new part needs an entry in both.
template <>
struct EnumTraits<BodyPart> {
    static constexpr EnumEntry<BodyPart> kEntries[] = {
        {BodyPart::Spine, "Spine"},
        {BodyPart::Chest, "Chest"},
        {BodyPart::Head, "Head"},
        {BodyPart::LeftShoulder, "LeftShoulder"},
        {BodyPart::RightShoulder, "RightShoulder"},
        {BodyPart::LeftElbow, "LeftElbow"},
        {BodyPart::RightElbow, "RightElbow"},
        {BodyPart::LeftHip, "LeftHip"},
        {BodyPart::RightHip, "RightHip"},
        {BodyPart::LeftKnee, "LeftKnee"},
        {BodyPart::RightKnee, "RightKnee"},
    };
};

}  // namespace Engine
