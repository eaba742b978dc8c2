#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/effects/Light.h"
#include "engine/ui/Material.h"
#include "framework/core/Event.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelFinishedArgs.h"
#include "game/flow/LevelTemplateRules.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// Picks the level template for the stored level index ("LevelPrefabs/" + name; the main list once, then the
// looped list for ever), instantiates it, resets the player rig and forwards the level's first outcome
// report as LevelCompleted. Later reports of the same loaded level are dropped.
class LevelManager : public Utilities::SingletonBehaviour<LevelManager> {
    ENGINE_COMPONENT(LevelManager)

public:
    using LoadedEvent = CorvaneGames::Pellmark::Event<>;
    using CompletedEvent = CorvaneGames::Pellmark::Event<LevelFinishedArgs>;

    static constexpr const char* kLevelFolder = "LevelPrefabs/";
    static constexpr float kPhysicsStepSec = 0.02f;

    // Raised after a level was loaded and started.
    static LoadedEvent& LevelLoaded();
    // Raised once per loaded level with its outcome.
    static CompletedEvent& LevelCompleted();

    Engine::Handle<Engine::Light> environmentLight;
    std::vector<std::string> levelNameList;
    std::vector<std::string> loopedLevelNameList;
    // Root of the loaded level; spawned objects are parented under it so they go with the level.
    Engine::Handle<Behaviours::LevelBehaviour> CurrentLevel;
    std::shared_ptr<Engine::Material> DaySkyBox;
    std::shared_ptr<Engine::Material> NightSkyBox;

    static void DescribeFields(Engine::FieldTableBuilder<LevelManager>& t);

    // The template name for a 0-based level index: entry `index` of the main list while it lasts, then
    // entry (index - main count) mod looped count of the looped list (ListExtensions::GetLooped). None for
    // a negative index or an empty main list.
    static std::optional<std::string> LevelNameFor(int index, const std::vector<std::string>& mainList,
                                                   const std::vector<std::string>& loopedList);

    // Loads and starts the level for PlayerData::LastPlayedLevel (disposing the current one first). A
    // missing name or template is logged as an error and leaves no level loaded.
    void LoadLevel();
    // Rewinds the rig's path; destroys the current level, closes the virtual cameras, unloads unused assets.
    void DisposeLevel();
    // Listens to the current level's Completed again, so it can report one more outcome.
    void ResumeLevel();
    // The handler of the current level's Completed: stops listening, then raises LevelCompleted.
    void CurrentLevelOnCompleted(bool success);

protected:
    // Checks every level template of both lists while the scene loads (see CheckListedLevels).
    void Awake() override;
    void OnDestroy() override;

private:
    struct CheckedLevel {
        std::shared_ptr<const Engine::ObjectTemplate> level;
        std::optional<LevelTemplateRules::Breach> breach;
    };

    // Loads and checks the templates the two lists name, so that loading a level later, in the middle of
    // play, builds no checking copies: the checks build each template and its enemies once more, which is
    // far more work than one frame can hold. Missing templates are left to LoadLevel to report.
    void CheckListedLevels();
    // The checks' outcome for a loaded template, run on first sight and kept.
    const CheckedLevel& Checked(const std::shared_ptr<Engine::ObjectTemplate>& level);
    void ListenToCurrentLevel();
    void StopListeningToCurrentLevel();

    Engine::Handle<Behaviours::LevelBehaviour> listenedLevel_;
    // Level templates checked so far, with the outcome: a loaded template does not change, so a retry or a
    // second visit skips building the checking copy again. Held, so an address is never taken for another,
    // and so a level loads from memory.
    std::vector<CheckedLevel> checkedLevels_;
};

}  // namespace Managers
