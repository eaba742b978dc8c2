#include "modules/vibration/android/VibrationEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/vibration/ArgumentOutOfRangeException.h"
#include "modules/vibration/VibrationTestFixture.h"

namespace CorvaneGames::VibrationModule::Testing {
namespace {

using Android::VibrationEffect;
using Android::VibrationEffectConstants;

class VibrationEffectTest : public VibrationTestFixture {
protected:
    // The refusal's message, or "" when the call was accepted.
    static std::string Refusal(int64_t milliseconds, int amplitude) {
        try {
            VibrationEffect::VibrateOneShot(milliseconds, amplitude);
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "amplitude");
            return error.what();
        }
        return "";
    }
};

struct OneShotCase {
    int amplitude;
    bool amplitudeControl;
    const char* refusal;  // "" when accepted
    const char* felt;     // nullptr when nothing is felt
};

TEST_F(VibrationEffectTest, OneShotAcceptsTheDefaultOrOneTo255) {
    const OneShotCase cases[] = {
        {256, true, "amplitude must be between -1 and 255", nullptr},
        {-2, true, "amplitude must be between -1 and 255", nullptr},
        {0, true, "amplitude must be -1 (default) or between 1 and 255", nullptr},
        {-1, true, "", "Vibrator.vibrate(oneShot(100,-1))"},
        {1, true, "", "Vibrator.vibrate(oneShot(100,1))"},
        {255, true, "", "Vibrator.vibrate(oneShot(100,255))"},
        {128, false, "", "Vibrator.vibrate(oneShot(100,255))"},
    };
    for (const OneShotCase& c : cases) {
        TearDown();
        SetUp();
        Start({33, true, c.amplitudeControl});
        EXPECT_EQ(Refusal(100, c.amplitude), c.refusal) << c.amplitude;
        const std::vector<std::string> felt =
            c.felt ? std::vector<std::string>{c.felt} : std::vector<std::string>{};
        EXPECT_EQ(Felt(), felt) << c.amplitude;
    }
}

TEST_F(VibrationEffectTest, OneShotFallsBackToTheLegacyCallBeforeApi26) {
    Start({25});
    EXPECT_TRUE(VibrationEffect::VibrateOneShot(100, 50));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Vibrator.hasVibrator()", "Vibrator.vibrate(100)"}));

    TearDown();
    SetUp();
    Start({25, false});
    EXPECT_FALSE(VibrationEffect::VibrateOneShot(100, 50));
    EXPECT_TRUE(Felt().empty());
}

TEST_F(VibrationEffectTest, WaveformsUseAmplitudesOnlyWithAmplitudeControl) {
    Start();
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({0, 100, 50, 100}, {0, 200, 0, 255}, -1));
    EXPECT_THROW(VibrationEffect::VibrateWaveform({0, 100}, {0, 256}, -1), ArgumentOutOfRangeException);
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({0, 100}, 0));
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(waveform([0,100,50,100],[0,200,0,255],-1))",
                                                "Vibrator.vibrate(waveform([0,100],0))"}));

    TearDown();
    SetUp();
    Start({33, true, false});
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({0, 100}, {0, 999}, -1));  // amplitudes ignored, unchecked
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(waveform([0,100],-1))"}));

    TearDown();
    SetUp();
    Start({25});
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({0, 100}, -1));
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate([0,100],-1)"}));
}

TEST_F(VibrationEffectTest, PredefinedNeedsApi29AndReportsTrueEvenWithoutAVibrator) {
    Start({28});
    EXPECT_FALSE(VibrationEffect::VibratePredefined(VibrationEffectConstants::EFFECT_CLICK));
    EXPECT_TRUE(Calls().empty());

    TearDown();
    SetUp();
    Start({29, false});
    EXPECT_TRUE(VibrationEffect::VibratePredefined(VibrationEffectConstants::EFFECT_CLICK));
    EXPECT_TRUE(Felt().empty());
    EXPECT_FALSE(VibrationEffect::CanVibrate());
    VibrationEffect::Cancel();
    EXPECT_EQ(Calls().back(), "Vibrator.cancel()");
}

}  // namespace
}  // namespace CorvaneGames::VibrationModule::Testing
