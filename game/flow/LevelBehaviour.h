#pragma once

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/core/Event.h"
#include "game/flow/services/SingletonBehaviour.h"

class PlayerController;

namespace Behaviours {

// The root component of every level template: the level's time of day (sky and light), fog and music, and
// the outcome report that combat code raises through LevelCompleteState.
class LevelBehaviour : public Utilities::SingletonBehaviour<LevelBehaviour> {
    ENGINE_COMPONENT(LevelBehaviour)

public:
    enum class LevelTypes : int {
        Tutorial = 0,
        Day = 1,
        Night = 2,
    };

    // Environment light intensities by time of day.
    static constexpr float kDayLightIntensity = 0.7f;
    static constexpr float kNightLightIntensity = 0.1f;

    LevelTypes LevelTimeType = LevelTypes::Day;
    // The level's outcome report (true = won); the level manager listens to the first one.
    CorvaneGames::Pellmark::Event<bool> Completed;
    // Fog System Settings
    bool fogAdd = false;
    float fogStartValue = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<LevelBehaviour>& t);

    // Reports the outcome: raises Completed with it (nothing when nobody listens).
    void LevelCompleteState(bool success);
    // Look and music of the level: time of day, a random level track, fog; then the player rig starts.
    void LevelInitiate();
    // Day: day sky and light 0.7; Night: night sky and light 0.1; Tutorial: both left as they are.
    void DayModeState();
    // Fog on exactly when `fogOn`, starting at fogStartValue (for scene events).
    void FogControl(bool fogOn);

private:
    // Activates the rig and every inactive object above it.
    static void WakeRig(PlayerController& rig);
};

}  // namespace Behaviours

template <>
struct Engine::EnumTraits<Behaviours::LevelBehaviour::LevelTypes> {
    using E = Behaviours::LevelBehaviour::LevelTypes;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Tutorial, "Tutorial"},
        {E::Day, "Day"},
        {E::Night, "Night"},
    };
};
