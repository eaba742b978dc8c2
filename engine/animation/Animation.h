#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// How Play and CrossFade treat the other clips.
enum class AnimationPlayMode { StopSameLayer = 0, StopAll = 4 };

// The legacy clip player: named clips of a fixed length played by name, one at a time, advanced by scaled
// time in every Update. A clip that is not looped stops at its end. Nothing is drawn; the state (which clip
// plays, how far) is what the game observes.
class Animation final : public Behaviour {
    ENGINE_COMPONENT(Animation)

public:
    struct ClipInfo {
        std::string name;
        float lengthSec = 1.0f;
        bool loop = false;

        static void DescribeFields(FieldTableBuilder<ClipInfo>& t);
    };

    std::vector<ClipInfo> clips;
    // The default clip's name ("clip" in the asset); Play() without a name plays it.
    std::string clip;

    static void DescribeFields(FieldTableBuilder<Animation>& t);

    void AddClip(std::string name, float lengthSec, bool loop = false);
    bool HasClip(std::string_view name) const;
    // Plays the default clip; false when there is none.
    bool Play(AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    // Plays the clip from its start; false (and a logged warning) for an unknown name.
    bool Play(std::string_view name, AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    // As Play, reaching full weight over `fadeSec` (headless: the clip takes over at once).
    void CrossFade(std::string_view name, float fadeSec = 0.3f, AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const { return !playing_.empty() && playing_ == name; }
    // The clip playing ("" when none).
    const std::string& PlayingClip() const { return playing_; }
    // Seconds played / length of the named clip while it plays; 0 otherwise.
    float NormalizedTime(std::string_view name) const;

protected:
    void Update() override;

private:
    const ClipInfo* Find(std::string_view name) const;

    std::string playing_;
    double timeSec_ = 0.0;
};

}  // namespace Engine
