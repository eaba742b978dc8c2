/*
 * Checks how a hit object type is turned into sounds and effects. The manager holds a list of maps
 * from type name to clip or effect; a look-up gathers the matches from the maps and falls back to
 * a dummy list when there are none. The variants that take an index return one entry, or null when
 * the index is past the end. The fixture fills in both kinds of map and both fallbacks before each
 * test.
 */
#include "game/flow/services/HitObjectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Managers::HitObjectManager;
using Managers::HitObjectType;

class HitObjectManagerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        manager_ = Engine::GameObject::Create("Hits")->AddComponent<HitObjectManager>();
        // Metal appears in three maps, once after another key, so its result shows that matches
        // are gathered across maps in list order. Rock is in none of them and leads to the
        // fallback.
        manager_->hitSound = {{{"Metal", Clip("Metal1")}, {"Wood", Clip("Wood1")}},
                              {{"Metal", Clip("Metal2")}},
                              {{"Glass", Clip("Glass1")}, {"Metal", Clip("Metal3")}}};
        manager_->dummyClip = {Clip("Thud")};
        auto fx = std::make_shared<Engine::ObjectTemplate>();
        fx->SetName("Sparks");
        manager_->hitFx = {{{"Explosion", fx}}};
        manager_->dummyFx = {std::make_shared<Engine::ObjectTemplate>()};
    }

    static HitObjectManager::ClipPtr Clip(const std::string& name) { return Engine::AudioClip::Create(name); }
    static std::vector<std::string> Names(const std::vector<HitObjectManager::ClipPtr>& clips) {
        std::vector<std::string> names;
        for (const auto& clip : clips)
            names.push_back(clip->name());
        return names;
    }

    HitObjectManager* manager_ = nullptr;
};

TEST_F(HitObjectManagerTest, AKindGetsItsClipsInMapOrderOrTheFallback) {
    EXPECT_EQ(Names(manager_->ObjectTypeSoundSelect(HitObjectType::Metal)),
              (std::vector<std::string>{"Metal1", "Metal2", "Metal3"}));
    EXPECT_EQ(Names(manager_->ObjectTypeSoundSelect(HitObjectType::Rock)),
              (std::vector<std::string>{"Thud"}));
    EXPECT_EQ(manager_->ObjectTypeFx(HitObjectType::Explosion).size(), 1u);
    EXPECT_EQ(manager_->ObjectTypeFx(HitObjectType::Explosion)[0]->Name(), "Sparks");
    // Comparing addresses shows that the fallback effects are returned by reference and not as a
    // copy.
    EXPECT_EQ(&manager_->ObjectTypeFx(HitObjectType::Human), &manager_->dummyFx);
}

TEST_F(HitObjectManagerTest, TheResultListIsReusedByTheNextLookup) {
    // Sound look-ups hand out a reference to one shared list, so the reference taken for Metal
    // reads Wood1 after the next call. Code that needs a result for longer has to copy it first.
    const std::vector<HitObjectManager::ClipPtr>& first =
        manager_->ObjectTypeSoundSelect(HitObjectType::Metal);
    manager_->ObjectTypeSoundSelect(HitObjectType::Wood);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"Wood1"}));
}

TEST_F(HitObjectManagerTest, AFixedIndexBeyondTheListWarnsAndGivesNone) {
    // The helmet's knock-off sound is the fifth "Metal" clip: with three listed there is none.
    EXPECT_EQ(manager_->ObjectTypeSoundAt(HitObjectType::Metal, 4), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               "HitObjectManager: no sound 4 for \"Metal\" (3 listed); nothing is played"));
    ASSERT_NE(manager_->ObjectTypeSoundAt(HitObjectType::Metal, 2), nullptr);
    EXPECT_EQ(manager_->ObjectTypeSoundAt(HitObjectType::Metal, 2)->name(), "Metal3");
    // One effect is listed for Explosion, so index 1 is already past the end.
    EXPECT_EQ(manager_->ObjectTypeFxAt(HitObjectType::Explosion, 1), nullptr);
}

}  // namespace
}  // namespace GameFlowTesting
