#include "modules/vibration/VibrationEffectComposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/vibration/VibrationTestFixture.h"

namespace CorvaneGames::VibrationModule::Testing {
namespace {

using Primitive = VibrationEffectComposition::VibrationEffectCompositionConstants;

class VibrationEffectCompositionTest : public VibrationTestFixture {};

TEST_F(VibrationEffectCompositionTest, ComposesFromApi30AndDoesNothingBefore) {
    const std::vector<VibrationEffectComposition::CompositeVibration> items = {
        {Primitive::PRIMITIVE_CLICK, std::nullopt, std::nullopt},
        {Primitive::PRIMITIVE_THUD, 0.5f, std::nullopt},
        {Primitive::PRIMITIVE_TICK, 0.25f, 30},
        {Primitive::PRIMITIVE_SPIN, std::nullopt, 40},  // a delay without a scale is not passed
    };
    Start({29});
    VibrationEffectComposition::VibrateComposite(items);
    EXPECT_TRUE(Calls().empty());

    TearDown();
    SetUp();
    Start({30});
    VibrationEffectComposition::VibrateComposite(items);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "VibrationEffect.startComposition()",
                           "Composition.addPrimitive(1)",
                           "Composition.addPrimitive(2,0.5)",
                           "Composition.addPrimitive(7,0.25,30)",
                           "Composition.addPrimitive(3)",
                           "Composition.compose()",
                           "Vibrator.vibrate(composition([1],[2,0.5],[7,0.25,30],[3]))",
                       }));
}

}  // namespace
}  // namespace CorvaneGames::VibrationModule::Testing
