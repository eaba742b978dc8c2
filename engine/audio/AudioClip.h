#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

// A sound clip. The headless engine plays no sound, so a clip is its name and its length in seconds:
// enough for sources to know when a clip has played out. Loaded as an asset file, for example
// "Audio/Click.json":  { "type": "AudioClip", "fields": { "length": 0.25 } }  (the name is the file's),
// or made in code with Create.
class AudioClip : public Asset {
    ENGINE_ASSET(AudioClip)

public:
    // The length of a clip whose file gives none.
    static constexpr float kDefaultLengthSec = 1.0f;

    float length = kDefaultLengthSec;  // seconds

    static void DescribeFields(FieldTableBuilder<AudioClip>& table);

    // A clip in memory (not kept by Resources). A negative or non-finite length is logged as an error and
    // replaced by the default.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSec = kDefaultLengthSec);

    const std::string& name() const { return Name(); }

    bool ReadDocument(const nlohmann::json& document, FieldReadContext& context) override;

private:
    // Replaces an unusable length by the default, logging an error that names the clip.
    void ValidateLength(const std::string& where);
};

}  // namespace Engine
