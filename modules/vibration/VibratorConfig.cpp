/*
 * Supplies the default haptic maps, reads the stored ones and answers the lookups that Vibrator
 * makes while playing. The constructor fills all maps first; loading an asset may then replace the
 * Android ones, after which ReadDocument strips keys that match no enumerator. Android maps are
 * searched by enumerator name and iOS maps by the enumerator itself. An Android kind can take two
 * lookups: kind to predefined effect, then effect to view feedback.
 */
#include "modules/vibration/VibratorConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

namespace CorvaneGames::VibrationModule {
namespace {

// The constant exists for its initializer: the registration runs during static initialization, and
// the comma operator supplies the value true.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<VibratorConfig>(), true);

// K is given by the caller because it appears in no parameter; it decides which enumeration the
// keys are checked against.
template <class K, class V>
void DropUnknownKeys(std::map<std::string, V>& map, const char* fieldName, const std::string& assetPath) {
    for (auto it = map.begin(); it != map.end();) {
        if (Engine::EnumFromName<K>(it->first)) {
            ++it;
            continue;
        }
        // The message has to be built before the erase, which destroys the node holding the key.
        Engine::Log::Error("VibratorConfig \"" + assetPath + "\": " + fieldName + " has the key \"" +
                           it->first + "\", which names no entry; it is ignored");
        // Erasing invalidates the current iterator, so the loop goes on from the one that erase
        // returns.
        it = map.erase(it);
    }
}

// Returns a copy of the value, so the result stays usable whatever happens to the map afterwards.
template <class K, class V>
std::optional<V> FindByName(const std::map<std::string, V>& map, K key) {
    auto it = map.find(std::string(Engine::EnumName(key)));
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

}  // namespace

// The string keys must match the enumerator names exactly, because lookups convert the enumerator
// to its name. Medium, for example, leads to EFFECT_CLICK in one map and from there to VIRTUAL_KEY
// in the next.
VibratorConfig::VibratorConfig() {
    using Android::HapticFeedbackConstants;
    using Android::VibrationEffectConstants;
    IOSImpactFeedbacks = {
        {VibrationType::Soft, iOS::ImpactFeedback::Soft},
        {VibrationType::Selection, iOS::ImpactFeedback::Selection},
        {VibrationType::Light, iOS::ImpactFeedback::Light},
        {VibrationType::Medium, iOS::ImpactFeedback::Medium},
        {VibrationType::Rigid, iOS::ImpactFeedback::Rigid},
        {VibrationType::Heavy, iOS::ImpactFeedback::Heavy},
    };
    IOSNotificationFeedbacks = {
        {VibrationPreset::Warning, iOS::NotificationFeedback::Warning},
        {VibrationPreset::Error, iOS::NotificationFeedback::Error},
        {VibrationPreset::Success, iOS::NotificationFeedback::Success},
    };
    // Each delay counts from the step before it, not from the start, so the three Error steps play
    // at 0, 0.15 and 0.30 seconds.
    AndroidVibrationPresetFallbacks = {
        {"Success", VibrationSequenceStorage({{VibrationType::Light, 0.0f}, {VibrationType::Heavy, 0.15f}})},
        {"Warning", VibrationSequenceStorage({{VibrationType::Heavy, 0.0f}, {VibrationType::Light, 0.15f}})},
        {"Error",
         VibrationSequenceStorage(
             {{VibrationType::Heavy, 0.0f}, {VibrationType::Heavy, 0.15f}, {VibrationType::Heavy, 0.15f}})},
    };
    AndroidVibrationEffectFallbacks = {
        {"Soft", VibrationEffectConstants::EFFECT_TICK},
        {"Selection", VibrationEffectConstants::EFFECT_TICK},
        {"Light", VibrationEffectConstants::EFFECT_TICK},
        {"Medium", VibrationEffectConstants::EFFECT_CLICK},
        {"Rigid", VibrationEffectConstants::EFFECT_HEAVY_CLICK},
        {"Heavy", VibrationEffectConstants::EFFECT_HEAVY_CLICK},
    };
    AndroidHapticFeedbackFallbacks = {
        {"EFFECT_TICK", HapticFeedbackConstants::LONG_PRESS},
        {"EFFECT_DOUBLE_CLICK", HapticFeedbackConstants::VIRTUAL_KEY},
        {"EFFECT_CLICK", HapticFeedbackConstants::VIRTUAL_KEY},
        {"EFFECT_HEAVY_CLICK", HapticFeedbackConstants::VIRTUAL_KEY},
    };
}

// The strings are the field names seen by the asset, independent of the member names: "Enabled"
// fills the member enabled. A map left out here, as the iOS ones are, keeps its constructor
// values.
void VibratorConfig::DescribeFields(Engine::FieldTableBuilder<VibratorConfig>& t) {
    ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
    t.Field("Enabled", &VibratorConfig::enabled);
    t.Field("LogFlags", &VibratorConfig::logFlags);
    t.Field("AndroidVibrationPresetFallbacks", &VibratorConfig::AndroidVibrationPresetFallbacks);
    t.Field("AndroidVibrationEffectFallbacks", &VibratorConfig::AndroidVibrationEffectFallbacks);
    t.Field("AndroidHapticFeedbackFallbacks", &VibratorConfig::AndroidHapticFeedbackFallbacks);
}

bool VibratorConfig::ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) {
    // The base class has to read first, since the maps hold the asset's keys only after that; when
    // it fails, the maps are left unfiltered and the failure is passed on.
    if (!ModuleConfig::ReadDocument(document, context))
        return false;
    // Used just for the log text; the name stands in when there is no resource path.
    const std::string path = ResourcePath().empty() ? Name() : ResourcePath();
    DropUnknownKeys<VibrationPreset>(AndroidVibrationPresetFallbacks, "AndroidVibrationPresetFallbacks",
                                     path);
    DropUnknownKeys<VibrationType>(AndroidVibrationEffectFallbacks, "AndroidVibrationEffectFallbacks", path);
    DropUnknownKeys<Android::VibrationEffectConstants>(AndroidHapticFeedbackFallbacks,
                                                       "AndroidHapticFeedbackFallbacks", path);
    return true;
}

const std::vector<VibrationSequence>* VibratorConfig::PresetFallback(VibrationPreset preset) const {
    auto it = AndroidVibrationPresetFallbacks.find(std::string(Engine::EnumName(preset)));
    // The pointer refers into the map and lasts only as long as that entry. A preset stored
    // without steps gives a pointer to an empty list, not null.
    return it == AndroidVibrationPresetFallbacks.end() ? nullptr : &it->second.Sequence;
}

std::optional<Android::VibrationEffectConstants> VibratorConfig::EffectFallback(VibrationType type) const {
    return FindByName(AndroidVibrationEffectFallbacks, type);
}

std::optional<Android::HapticFeedbackConstants> VibratorConfig::HapticFallback(
    Android::VibrationEffectConstants effect) const {
    return FindByName(AndroidHapticFeedbackFallbacks, effect);
}

std::optional<iOS::ImpactFeedback> VibratorConfig::ImpactFeedbackFor(VibrationType type) const {
    auto it = IOSImpactFeedbacks.find(type);
    if (it == IOSImpactFeedbacks.end())
        return std::nullopt;
    return it->second;
}

std::optional<iOS::NotificationFeedback> VibratorConfig::NotificationFeedbackFor(
    VibrationPreset preset) const {
    auto it = IOSNotificationFeedbacks.find(preset);
    if (it == IOSNotificationFeedbacks.end())
        return std::nullopt;
    return it->second;
}

}  // namespace CorvaneGames::VibrationModule
