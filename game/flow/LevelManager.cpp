/*
 * Turns the stored level index into a running level and passes on that level's outcome. LoadLevel
 * disposes the old level first, so every early return after an error leaves CurrentLevel empty.
 * Templates are checked once, normally in Awake, and LoadLevel reads the kept result. The outcome
 * travels from the level's Completed through CurrentLevelOnCompleted to LevelCompleted, and
 * listenedLevel_ remembers which level holds the subscription.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/spline/SplineFollower.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/LevelTemplateRules.h"
#include "game/flow/services/ListExtensions.h"
#include "game/flow/services/PlayerData.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/player/PlayerController.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LevelManager>(), true);

// Both events live in the framework scope and not in the manager, so the static accessors work
// without a LevelManager instance.
struct LevelEvents {
    LevelManager::LoadedEvent loaded;
    LevelManager::CompletedEvent completed;
};

LevelEvents& Events() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<LevelEvents>();
}

// The scene's active rig, found without creating one: a scene without a rig (a test) skips its steps.
PlayerController* SceneRig() {
    return Engine::FindObjectOfType<PlayerController>();
}

}  // namespace

LevelManager::LoadedEvent& LevelManager::LevelLoaded() {
    return Events().loaded;
}

LevelManager::CompletedEvent& LevelManager::LevelCompleted() {
    return Events().completed;
}

void LevelManager::DescribeFields(Engine::FieldTableBuilder<LevelManager>& t) {
    t.Field("environmentLight", &LevelManager::environmentLight);
    t.Field("levelNameList", &LevelManager::levelNameList);
    t.Field("loopedLevelNameList", &LevelManager::loopedLevelNameList);
    t.Field("DaySkyBox", &LevelManager::DaySkyBox);
    t.Field("NightSkyBox", &LevelManager::NightSkyBox);
}

std::optional<std::string> LevelManager::LevelNameFor(int index, const std::vector<std::string>& mainList,
                                                      const std::vector<std::string>& loopedList) {
    // With 10 main and 4 looped names, index 15 gives looped entry (15 - 10) mod 4 = 1, the second
    // one. The name is copied, so the result does not depend on the lists afterwards.
    const std::string* name = ListExtensions::GetLooped(mainList, loopedList, index);
    return name != nullptr ? std::optional<std::string>(*name) : std::nullopt;
}

void LevelManager::LoadLevel() {
    if (CurrentLevel)
        DisposeLevel();

    const int index = Models::PlayerData::LastPlayedLevel();
    const std::optional<std::string> name = LevelNameFor(index, levelNameList, loopedLevelNameList);
    if (!name) {
        Engine::Log::Error("LevelManager: no level name for index " + std::to_string(index) + " (" +
                           std::to_string(levelNameList.size()) + " main, " +
                           std::to_string(loopedLevelNameList.size()) + " looped); no level is loaded");
        return;
    }
    const std::string path = std::string(kLevelFolder) + *name;
    std::shared_ptr<Engine::ObjectTemplate> levelTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(path);
    if (levelTemplate == nullptr) {
        Engine::Log::Error("LevelManager: level template '" + path + "' is missing; no level is loaded");
        return;
    }
    // The reference points into checkedLevels_, so nothing in this block may call Checked again
    // while it is in use.
    if (const std::optional<LevelTemplateRules::Breach>& breach = Checked(levelTemplate).breach) {
        Engine::Log::Error("LevelManager: level template '" + path + "' is refused: " + breach->Text() +
                           "; no level is loaded");
        return;
    }
    Engine::GameObject* instance = Engine::Instantiate(levelTemplate);
    Behaviours::LevelBehaviour* level = instance != nullptr ? instance->GetComponent<Behaviours::LevelBehaviour>()
                                                            : nullptr;
    if (level == nullptr) {
        Engine::Log::Error("LevelManager: level template '" + path +
                           "' has no LevelBehaviour at its root; no level is loaded");
        // CurrentLevel is not set yet, so DisposeLevel could never find this copy; it has to be
        // destroyed here.
        if (instance != nullptr)
            Engine::Destroy(instance);
        return;
    }
    CurrentLevel = Engine::Handle<Behaviours::LevelBehaviour>(level);
    if (!instance->ActiveInHierarchy())
        instance->SetActive(true);

    // Must come before the rig steps below: LevelInitiate wakes an inactive rig, and SceneRig
    // finds active ones only. On the first level the reset would otherwise be skipped.
    level->LevelInitiate();
    Engine::Time::SetFixedDeltaTime(kPhysicsStepSec);
    if (PlayerController* rig = SceneRig()) {
        if (auto* animator = rig->GetComponent<Engine::Animator>()) {
            animator->applyRootMotion = false;
            animator->SetEnabled(true);
        }
        // The ragdoll bodies become kinematic, so physics forces no longer move them and the
        // animator enabled above holds the pose.
        rig->isGunControl = false;
        rig->RagdollBodiesIsKinematic(true);
    }
    // Subscribing comes before LevelLoaded, so an outcome reported from one of its handlers is
    // still forwarded.
    ListenToCurrentLevel();
    LevelLoaded().Raise();
}

void LevelManager::Awake() {
    CheckListedLevels();
}

void LevelManager::CheckListedLevels() {
    for (const std::vector<std::string>* list : {&levelNameList, &loopedLevelNameList}) {
        for (const std::string& name : *list) {
            const std::string path = std::string(kLevelFolder) + name;
            // The result is dropped on purpose: a breach is only kept here, and LoadLevel logs it
            // when that level is wanted. A listed level that breaks a rule therefore does not
            // disturb the scene start.
            if (std::shared_ptr<Engine::ObjectTemplate> level = Engine::Resources::Load<Engine::ObjectTemplate>(path))
                Checked(level);
        }
    }
}

// Entries are matched by the template's address. The returned reference holds until the next new
// template is added, since push_back may move the entries. `level` must not be null, which both
// callers test first.
const LevelManager::CheckedLevel& LevelManager::Checked(const std::shared_ptr<Engine::ObjectTemplate>& level) {
    const auto found = std::find_if(checkedLevels_.begin(), checkedLevels_.end(),
                                    [&level](const CheckedLevel& checked) { return checked.level == level; });
    if (found != checkedLevels_.end())
        return *found;
    std::optional<LevelTemplateRules::Breach> breach = LevelTemplateRules::CheckTemplate(*level);
    checkedLevels_.push_back(CheckedLevel{level, std::move(breach)});
    return checkedLevels_.back();
}

void LevelManager::DisposeLevel() {
    // Runs before the null test below, so the path is rewound even when no level is loaded.
    if (PlayerController* rig = SceneRig()) {
        if (Engine::SplineFollower* path = rig->playerPath.Get())
            path->ResetToStart();
    }
    // The pointer is taken before the handle is cleared, because Destroy further down still needs
    // it.
    Behaviours::LevelBehaviour* level = CurrentLevel.Get();
    StopListeningToCurrentLevel();
    CurrentLevel.Reset();
    if (level == nullptr)
        return;
    Engine::Destroy(&level->gameObject());
    if (auto* director = Engine::FindObjectOfType<CameraFollow>())
        director->CloseVirtualCams();
    Engine::Resources::UnloadUnusedAssets();
}

void LevelManager::ResumeLevel() {
    ListenToCurrentLevel();
}

void LevelManager::CurrentLevelOnCompleted(bool success) {
    // Unsubscribing comes before the raise: a handler of LevelCompleted may call LoadLevel or
    // ResumeLevel, and the subscription made there would be removed if the order were reversed.
    StopListeningToCurrentLevel();
    LevelCompleted().Raise(LevelFinishedArgs{success});
}

void LevelManager::ListenToCurrentLevel() {
    Behaviours::LevelBehaviour* level = CurrentLevel.Get();
    if (level == nullptr)
        return;
    // Dropping the earlier subscription first keeps it to one at a time, also when ResumeLevel is
    // called while the level is still being listened to.
    StopListeningToCurrentLevel();
    level->Completed.Subscribe({this, &LevelManager::CurrentLevelOnCompleted});
    listenedLevel_ = CurrentLevel;
}

void LevelManager::StopListeningToCurrentLevel() {
    // Goes by listenedLevel_ and not CurrentLevel, so the subscription is removed from the level
    // that really holds it. Calling this twice does nothing more.
    if (Behaviours::LevelBehaviour* level = listenedLevel_.Get())
        level->Completed.Unsubscribe({this, &LevelManager::CurrentLevelOnCompleted});
    listenedLevel_.Reset();
}

void LevelManager::OnDestroy() {
    // The subscription carries a plain pointer to this manager, so it must go before the manager
    // does; the level may live longer.
    StopListeningToCurrentLevel();
    SingletonBehaviour::OnDestroy();
}

}  // namespace Managers
