/*
 * Checks when the tutorial manager creates its overlay: the stored level index must be a key of
 * its tutorials map and the tutorial must not be marked done. One test fills the map in code and
 * calls Initialize, the other loads the map from an asset and calls OnLevelLoadedTutorial. Both
 * read the result through the overlay's static accessor, so a live overlay left from an earlier
 * step would count as a new one.
 */
#include "game/combat/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/combat/tutorial/KestanTutorialBehaviour.h"
#include "game/flow/services/PlayerData.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

class TutorialManagerTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        const auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate", "root": { "name": "Overlay",
            "components": [ { "type": "KestanTutorialBehaviour" } ],
            "children": [ { "name": "Hold" } ] } })");
        // This document refers to no other asset, so it is read without a resource cache.
        overlay_ = Engine::ObjectTemplate::FromDocument(document, "Overlay.json", nullptr);
        ASSERT_NE(overlay_, nullptr);
        manager_ = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialManager>();
    }

    std::shared_ptr<Engine::ObjectTemplate> overlay_;
    TutorialManager* manager_ = nullptr;
};

TEST_F(TutorialManagerTest, TheOverlayIsMadeOnlyForAListedLevelWhileTheTutorialIsNotDone) {
    struct Case {
        const char* name;
        bool done;
        int level;
        bool created;
    };
    const Case cases[] = {{"first level, not done", false, 0, true},
                          {"done", true, 0, false},
                          {"level without an overlay", false, 3, false}};
    for (const Case& c : cases) {
        // The first case leaves an overlay behind. It is destroyed at once, or the second case,
        // which expects none, would find it.
        if (KestanTutorialBehaviour* live = KestanTutorialBehaviour::_KestanTutorial())
            Engine::DestroyImmediate(&live->gameObject());
        Models::PlayerData::SetDidKestanTutorial(c.done);
        Models::PlayerData::SetLastPlayedLevel(c.level);
        // The map has the single key 0, so level index 3 has no overlay even though the tutorial
        // is not done.
        manager_->tutorials = {{0, overlay_}};
        manager_->Initialize();
        KestanTutorialBehaviour* created = KestanTutorialBehaviour::_KestanTutorial();
        EXPECT_EQ(created != nullptr, c.created) << c.name;
        if (created != nullptr) {
            EXPECT_TRUE(created->allClosed) << c.name;
        }
    }
}

TEST_F(TutorialManagerTest, TheAssetListsOverlaysByLevelIndex) {
    // The overlay asset is written first because the manager's document names it by path.
    WriteAsset("UI/TutorialOverlay", R"({ "type": "ObjectTemplate", "root": { "name": "Overlay",
        "components": [ { "type": "KestanTutorialBehaviour" } ] } })");
    const auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate", "root": { "name": "Tutorials",
        "components": [ { "type": "TutorialManager",
                          "fields": { "tutorials": [ { "key": 0, "value": "UI/TutorialOverlay" } ] } } ] } })");
    // The cache is passed so that the path "UI/TutorialOverlay" can be turned into a template
    // while the fields are read.
    auto source = Engine::ObjectTemplate::FromDocument(document, "Tutorials.json", &Engine::Resources::Cache());
    ASSERT_NE(source, nullptr);
    Engine::GameObject* object = Engine::Instantiate(source);
    auto* loaded = object->GetComponent<TutorialManager>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->tutorials.count(0), 1u);
    Models::PlayerData::SetLastPlayedLevel(0);
    loaded->OnLevelLoadedTutorial();
    EXPECT_NE(KestanTutorialBehaviour::_KestanTutorial(), nullptr);
}

}  // namespace
