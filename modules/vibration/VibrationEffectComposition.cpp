/*
 * Plays a list of haptic primitives as one effect: the list is turned into a composition, item by
 * item, which is composed and handed to the vibrator service in a single call.
 */
#include "modules/vibration/VibrationEffectComposition.h"

#include <memory>

#include "modules/vibration/android/CommonClasses.h"
#include "sdk/vibration/VibrationComposition.h"

using CorvaneGames::VibrationModule::Android::CommonClasses;

void VibrationEffectComposition::VibrateComposite(
    const std::vector<CompositeVibration>& compositeVibrations) {
    if (!CommonClasses::SupportVibrationCompositionEffect())
        return;
    Sdk::VibrationService& service = CommonClasses::VibratorService();
    std::unique_ptr<Sdk::VibrationComposition> composition = service.StartComposition();
    for (const CompositeVibration& item : compositeVibrations) {
        const int id = static_cast<int>(item.PrimitiveID);
        // With scale 0.5 and no delay the second overload is used; with delay 50 and no scale the
        // last branch runs and the 50 is dropped.
        if (item.scale && item.delay) {
            composition->AddPrimitive(id, *item.scale, *item.delay);
        } else if (item.scale) {
            composition->AddPrimitive(id, *item.scale);
        } else {
            composition->AddPrimitive(id);
        }
    }
    std::shared_ptr<Sdk::VibrationEffectData> effect = composition->Compose();
    service.Vibrate(*effect);
}
