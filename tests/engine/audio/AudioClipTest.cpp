/*
 * Checks that an AudioClip ends up with a usable length whether it is made in code through Create
 * or read from JSON through a ResourceCache. In both paths a missing length gives the default, and
 * a bad one gives the default plus a log message, which LogCapture picks up.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ResourceCache.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;

TEST(AudioClip, CreateKeepsNameAndLength) {
    const auto clip = AudioClip::Create("Click", 0.25f);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->length, 0.25f);
    EXPECT_EQ(AudioClip::Create("Default")->length, AudioClip::kDefaultLengthSec);
}

TEST(AudioClip, CreateReplacesAnUnusableLength) {
    // NaN compares false with everything and infinity is above zero, so a plain "less than zero"
    // test would let both through.
    for (const float bad : {-1.0f, std::nanf(""), INFINITY}) {
        // A new capture for each value, so a message from an earlier round cannot satisfy the
        // check.
        Engine::LogCapture capture;
        EXPECT_EQ(AudioClip::Create("Bad", bad)->length, AudioClip::kDefaultLengthSec);
        EXPECT_TRUE(capture.ContainsFragment("AudioClip 'Bad'"));
    }
}

class AudioClipAssets : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quiver-audioclip-" + std::to_string(::getpid()));
        // The folder name has no counter, so anything left under the same process id is cleared
        // first.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Audio");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "Audio" / name) << json;
    }

    fs::path root_;
};

TEST_F(AudioClipAssets, LoadsFromAssetFiles) {
    Write("Shot.json", R"({"type": "AudioClip", "fields": {"length": 0.75}})");
    Write("Plain.json", R"({"type": "AudioClip"})");
    Write("Broken.json", R"({"type": "AudioClip", "fields": {"length": -2}})");
    Engine::ResourceCache cache(root_.string());
    const auto shot = cache.Load<AudioClip>("Audio/Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name(), "Shot");
    EXPECT_EQ(shot->length, 0.75f);
    const auto plain = cache.Load<AudioClip>("Audio/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->length, AudioClip::kDefaultLengthSec);
    Engine::LogCapture capture;
    // A bad field does not fail the load: the asset still arrives, with the default length in
    // place of -2.
    const auto broken = cache.Load<AudioClip>("Audio/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->length, AudioClip::kDefaultLengthSec);
    EXPECT_TRUE(capture.ContainsFragment("is not a number of seconds >= 0"));
}

}  // namespace
