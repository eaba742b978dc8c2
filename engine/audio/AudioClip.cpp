/*
 * Registers the clip asset type and keeps a clip's length usable whichever way the clip is made.
 * Both Create and ReadDocument end in ValidateLength, so playback code starts from a finite length
 * of zero or more.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"

namespace Engine {
namespace {

// The comma expression runs the registration while the program's static objects are initialized.
[[maybe_unused]] const bool kRegistered = (AssetRegistry::Register<AudioClip>(), true);

}  // namespace

void AudioClip::DescribeFields(FieldTableBuilder<AudioClip>& table) {
    table.Field("length", &AudioClip::length);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSec) {
    auto clip = Asset::Create<AudioClip>(std::move(name));
    clip->length = lengthSec;
    clip->ValidateLength("AudioClip::Create");
    return clip;
}

bool AudioClip::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    const bool ok = Asset::ReadDocument(document, context);
    // A bad length is logged and replaced but does not fail the load.
    ValidateLength(ResourcePath().empty() ? Name() : ResourcePath());
    return ok;
}

void AudioClip::ValidateLength(const std::string& where) {
    // The finite test is needed because NaN compares false with zero.
    if (!std::isfinite(length) || length < 0.0f) {
        Log::Error(Format("AudioClip '{0}' ({1}): length {2} is not a number of seconds >= 0; using {3}",
                          Name(), where, length, kDefaultLengthSec));
        length = kDefaultLengthSec;
    }
}

}  // namespace Engine
