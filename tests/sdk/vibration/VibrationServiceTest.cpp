#include "sdk/vibration/VibrationService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/vibration/JavaException.h"

namespace {

using Sdk::JavaException;
using Sdk::VibrationService;

class VibrationServiceTest : public ::testing::Test {
protected:
    VibrationService& Phone() { return VibrationService::Instance(); }

    // The Java class of what `call` throws, or "" when it does not throw.
    static std::string Thrown(const std::function<void()>& call) {
        // Only JavaException is turned into a name; any other exception passes through and fails
        // the test.
        try {
            call();
        } catch (const JavaException& error) {
            return error.JavaClass();
        }
        return "";
    }

    Engine::Runtime runtime_;
};

struct ApiCase {
    const char* method;
    // The lowest API level on which the call works.
    int firstLevel;
    std::function<void(VibrationService&)> call;
};

TEST_F(VibrationServiceTest, MethodsExistFromTheirApiLevelOn) {
    const ApiCase cases[] = {
        {"createPredefined", 29, [](VibrationService& phone) { phone.CreatePredefined(2); }},
        {"createOneShot", 26, [](VibrationService& phone) { phone.CreateOneShot(100, -1); }},
        {"createWaveform", 26,
         [](VibrationService& phone) {
             phone.CreateWaveform({0, 100}, -1);
         }},
        {"startComposition", 30, [](VibrationService& phone) { phone.StartComposition(); }},
        {"hasAmplitudeControl", 26, [](VibrationService& phone) { phone.HasAmplitudeControl(); }},
        {"vibrate(effect)", 26, [](VibrationService& phone) { phone.Vibrate(Sdk::VibrationEffectData{}); }},
    };
    // Tests both sides of each boundary: createPredefined has to throw on 28 and work on 29. The
    // level is set anew for every case, since the one before leaves its own level behind.
    for (const ApiCase& c : cases) {
        Phone().SetApiLevel(c.firstLevel - 1);
        EXPECT_EQ(Thrown([&] { c.call(Phone()); }), "java.lang.NoSuchMethodError") << c.method;
        Phone().SetApiLevel(c.firstLevel);
        EXPECT_EQ(Thrown([&] { c.call(Phone()); }), "") << c.method;
    }
    // The legacy calls and the view's feedback exist on every level.
    Phone().SetApiLevel(16);
    // A plain number picks the legacy overload, which takes a duration and no effect.
    EXPECT_EQ(Thrown([&] { Phone().Vibrate(100); }), "");
    EXPECT_EQ(Thrown([&] { Phone().PerformHapticFeedback(0); }), "");
}

TEST_F(VibrationServiceTest, AmplitudeRulesDifferBetweenOneShotsAndWaveforms) {
    struct Case {
        int amplitude;
        bool oneShotAccepted;
        bool waveformAccepted;
    };
    // -1 stands for the default amplitude and is accepted by both. 0 means a pause, which makes
    // sense inside a waveform but not as a one-shot. Above that, 1 to 255 are valid.
    const Case cases[] = {{-2, false, false}, {-1, true, true},  {0, false, true},
                          {1, true, true},    {255, true, true}, {256, false, false}};
    for (const Case& c : cases) {
        const bool oneShot = Thrown([&] { Phone().CreateOneShot(50, c.amplitude); }).empty();
        // The first segment is a valid pause of zero length, so only the second amplitude decides
        // the result.
        const bool waveform = Thrown([&] { Phone().CreateWaveform({0, 50}, {0, c.amplitude}, -1); }).empty();
        EXPECT_EQ(oneShot, c.oneShotAccepted) << c.amplitude;
        EXPECT_EQ(waveform, c.waveformAccepted) << c.amplitude;
    }
    // A one-shot needs a duration above zero; the amplitude 10 is valid, so the duration is what
    // gets refused.
    EXPECT_EQ(Thrown([&] { Phone().CreateOneShot(0, 10); }), "java.lang.IllegalArgumentException");
    // Two timings with one amplitude: both lists must have the same length.
    EXPECT_EQ(Thrown([&] {
                  Phone().CreateWaveform({0, 50}, {0}, -1);
              }),
              "java.lang.IllegalArgumentException");
    // The last argument is the index to repeat from. With two timings 0 and 1 are valid and -1
    // means no repeat, so 2 is just past the end.
    EXPECT_EQ(Thrown([&] { Phone().CreateWaveform({0, 50}, 2); }), "java.lang.IllegalArgumentException");
}

TEST_F(VibrationServiceTest, RecordsEveryCallAndFeelsOnlyWithAVibrator) {
    runtime_.StepFrames(3);
    auto effect = Phone().CreatePredefined(5);
    Phone().Vibrate(*effect);
    Phone().PerformHapticFeedback(1);
    // From here on calls are still recorded but no longer felt, and amplitude control is reported
    // as absent.
    Phone().SetHasVibrator(false);
    Phone().Vibrate(*effect);
    EXPECT_FALSE(Phone().HasAmplitudeControl());

    EXPECT_EQ(Phone().CallTexts(), (std::vector<std::string>{
                                       "VibrationEffect.createPredefined(5)",
                                       "Vibrator.vibrate(predefined(5))",
                                       "View.performHapticFeedback(1)",
                                       "Vibrator.vibrate(predefined(5))",
                                       "Vibrator.hasAmplitudeControl()",
                                   }));
    // Creating an effect and asking for a capability are not felt, and neither is the second
    // vibrate, which came after the vibrator was taken away.
    EXPECT_EQ(Phone().FeltTexts(),
              (std::vector<std::string>{"Vibrator.vibrate(predefined(5))", "View.performHapticFeedback(1)"}));
    // Index 1 is the first vibrate, as creating the effect takes index 0. No step has run since,
    // so the current game time is still the time of that call.
    EXPECT_EQ(Phone().Calls()[1].frame, 3);
    EXPECT_DOUBLE_EQ(Phone().Calls()[1].gameTimeSec, Engine::Time::TimeAsDouble());
    EXPECT_EQ(Phone().CountCalls("Vibrator.vibrate"), 2);
}

TEST_F(VibrationServiceTest, CompositionKeepsItsPrimitivesInOrder) {
    auto composition = Phone().StartComposition();
    composition->AddPrimitive(1).AddPrimitive(2, 0.5f).AddPrimitive(7, 1.0f, 20);
    auto effect = composition->Compose();
    // Values left at their defaults do not appear in the text: the first primitive shows only its
    // id, the second adds its scale, the third its scale and delay.
    EXPECT_EQ(effect->Describe(), "composition([1],[2,0.5],[7,1,20])");
    // Composing without a single primitive is an error of state, while an unknown primitive id is
    // an error of argument.
    EXPECT_EQ(Thrown([&] { Phone().StartComposition()->Compose(); }), "java.lang.IllegalStateException");
    EXPECT_EQ(Thrown([&] { Phone().StartComposition()->AddPrimitive(9); }),
              "java.lang.IllegalArgumentException");
}

}  // namespace
