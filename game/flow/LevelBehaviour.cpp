#include "game/flow/LevelBehaviour.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/RenderSettings.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/BonusLevel.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/WPController.h"

namespace Behaviours {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LevelBehaviour>(),
                                           Engine::ComponentRegistry::Register<Controller::Level>(),
                                           Engine::ComponentRegistry::Register<Controller::BonusLevel>(), true);

}  // namespace

void LevelBehaviour::DescribeFields(Engine::FieldTableBuilder<LevelBehaviour>& t) {
    t.Field("LevelTimeType", &LevelBehaviour::LevelTimeType);
    t.Field("fogAdd", &LevelBehaviour::fogAdd);
    t.Field("fogStartValue", &LevelBehaviour::fogStartValue);
}

void LevelBehaviour::LevelCompleteState(bool success) {
    Completed.Raise(success);
}

void LevelBehaviour::LevelInitiate() {
    DayModeState();

    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        const int trackCount = static_cast<int>(audio->_gameLevelSounds.size());
        if (trackCount > 0) {
            audio->GameSounds(Engine::Random::Range(0, trackCount));
        } else {
            Engine::Log::Warning("LevelBehaviour: the audio manager has no level tracks; the level plays no music");
        }
    }

    Engine::RenderSettings::SetFog(fogAdd);
    Engine::RenderSettings::SetFogStartDistance(fogStartValue);

    // The rig is found without creating one: a scene without a rig (a test) skips this step. The main scene
    // keeps its rig inactive until the first level is there; the level's path is built on an awake rig, so
    // the rig is woken here (the game manager's activation that follows the load is then a no-op).
    if (auto* rig = Engine::FindObjectOfType<PlayerController>(true)) {
        WakeRig(*rig);
        rig->InitializePlayer();
        if (WPController* waypoints = rig->playerWaypoint.Get())
            waypoints->ManageWaypoint();
    }
}

void LevelBehaviour::WakeRig(PlayerController& rig) {
    if (rig.gameObject().ActiveInHierarchy())
        return;
    std::vector<Engine::GameObject*> inactive;
    for (Engine::Transform* node = &rig.transform(); node != nullptr; node = node->parent()) {
        if (!node->gameObject().ActiveSelf())
            inactive.push_back(&node->gameObject());
    }
    // Outermost first, so each object wakes once, with its parents already active.
    for (auto it = inactive.rbegin(); it != inactive.rend(); ++it)
        (*it)->SetActive(true);
}

void LevelBehaviour::DayModeState() {
    Managers::LevelManager* levels = Managers::LevelManager::Instance();
    if (levels == nullptr || LevelTimeType == LevelTypes::Tutorial)
        return;
    const bool day = LevelTimeType == LevelTypes::Day;
    Engine::RenderSettings::SetSkybox(day ? levels->DaySkyBox : levels->NightSkyBox);
    if (Engine::Light* light = levels->environmentLight.Get())
        light->intensity = day ? kDayLightIntensity : kNightLightIntensity;
}

void LevelBehaviour::FogControl(bool fogOn) {
    Engine::RenderSettings::SetFog(fogOn);
    Engine::RenderSettings::SetFogStartDistance(fogStartValue);
}

}  // namespace Behaviours
