/*
 * Keeps a list of named clips and one clock for the clip that plays. Play looks the name up,
 * stores it and sets the clock to zero; Update adds the frame's time and clears the name once a
 * clip that does not loop reaches its length. An empty playing name is the stopped state.
 */
#include "engine/animation/Animation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// The comma expression registers the component as a side effect of initialising this flag.
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<Animation>(), true);
}

void Animation::ClipInfo::DescribeFields(FieldTableBuilder<ClipInfo>& t) {
    t.Field("name", &ClipInfo::name);
    t.Field("lengthSec", &ClipInfo::lengthSec);
    t.Field("loop", &ClipInfo::loop);
}

void Animation::DescribeFields(FieldTableBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips);
    t.Field("clip", &Animation::clip);
}

// A known name is updated in place, so adding a clip twice leaves one entry, and the clock of a
// playing clip runs on.
void Animation::AddClip(std::string name, float lengthSec, bool loop) {
    for (ClipInfo& info : clips) {
        if (info.name == name) {
            info.lengthSec = lengthSec;
            info.loop = loop;
            return;
        }
    }
    clips.push_back(ClipInfo{std::move(name), lengthSec, loop});
}

const Animation::ClipInfo* Animation::Find(std::string_view name) const {
    for (const ClipInfo& info : clips) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

bool Animation::HasClip(std::string_view name) const { return Find(name) != nullptr; }

bool Animation::Play(AnimationPlayMode mode) {
    if (clip.empty())
        return false;
    return Play(clip, mode);
}

bool Animation::Play(std::string_view name, AnimationPlayMode mode) {
    (void)mode;  // one clip plays at a time, so every mode stops the others
    if (Find(name) == nullptr) {
        Log::Warning("Animation: no clip \"" + std::string(name) + "\" on " + gameObject().Name());
        return false;
    }
    playing_ = std::string(name);
    timeSec_ = 0.0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeSec, AnimationPlayMode mode) {
    (void)fadeSec;
    Play(name, mode);
}

void Animation::Stop() {
    playing_.clear();
    timeSec_ = 0.0;
}

float Animation::NormalizedTime(std::string_view name) const {
    const ClipInfo* info = playing_ == name ? Find(name) : nullptr;
    if (info == nullptr || info->lengthSec <= 0.0f)
        return 0.0f;
    // The value is not wrapped for loops: a looped 2 s clip reads 2.5 after 5 s.
    return static_cast<float>(timeSec_ / info->lengthSec);
}

void Animation::Update() {
    if (playing_.empty())
        return;
    const ClipInfo* info = Find(playing_);
    // The clip list is public, so the playing clip can be removed or renamed while it plays.
    if (info == nullptr) {
        Stop();
        return;
    }
    timeSec_ += Time::DeltaTime();
    if (!info->loop && timeSec_ >= info->lengthSec)
        Stop();
}

}  // namespace Engine
