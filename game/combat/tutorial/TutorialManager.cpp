/*
 * Creates the tutorial overlay that belongs to the last played level. Awake turns the asset's
 * entry list into a map, and Initialize uses that map, so Awake has to run first; with an empty
 * map nothing is created. The new overlay is then started through the TutorialBaseBehaviour
 * interface, whatever its concrete type.
 */
#include "game/combat/tutorial/TutorialManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "game/combat/tutorial/TutorialBaseBehaviour.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/SceneManagers.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<TutorialManager>(), true);
}

void TutorialManager::TutorialEntry::DescribeFields(Engine::FieldTableBuilder<TutorialEntry>& t) {
    t.Field("key", &TutorialEntry::key);
    t.Field("value", &TutorialEntry::value);
}

void TutorialManager::DescribeFields(Engine::FieldTableBuilder<TutorialManager>& t) {
    // The asset's "tutorials" key fills the entry list, not the map of the same name.
    t.Field("tutorials", &TutorialManager::tutorialEntries);
}

void TutorialManager::Awake() {
    for (const TutorialEntry& entry : tutorialEntries)
        tutorials[entry.key] = entry.value;
}

void TutorialManager::Initialize() {
    if (!Models::PlayerData::DidKestanTutorial() && !tutorials.empty())
        OnLevelLoadedTutorial();
}

void TutorialManager::OnLevelLoadedTutorial() {
    auto found = tutorials.find(Models::PlayerData::LastPlayedLevel());
    // A level without an entry, or with an entry that has no template, simply gets no overlay.
    if (found == tutorials.end() || !found->second)
        return;
    Managers::UIManager* ui = Utilities::FindManager<Managers::UIManager>();
    // Without a UI manager or in-game panel the overlay is still created, with a null parent.
    Engine::Transform* panel = ui != nullptr && ui->InGamePanel ? &ui->InGamePanel->transform() : nullptr;
    Engine::GameObject* overlay = Engine::Instantiate(found->second, panel);
    if (overlay == nullptr) {
        Engine::Log::Error("TutorialManager: the overlay of level " + std::to_string(found->first) +
                           " could not be created");
        return;
    }
    // An overlay that has no such behaviour stays in place as created.
    if (auto* tutorial = overlay->GetComponentInChildren<TutorialBaseBehaviour>(true))
        tutorial->Initialize();
}
