/*
 * Checks that menu music starts by itself in the first frame and can then be stopped and started
 * again.
 */
#include "game/flow/services/MusicSettings.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class MusicSettingsTest : public GameFlowTestFixture {};

TEST_F(MusicSettingsTest, PlaysItsOwnSourceWhenItStartsAndOnRequest) {
    Engine::GameObject* object = Engine::GameObject::Create("Menu Music");
    auto* settings = object->AddComponent<MusicSettings>();
    // The test adds no AudioSource itself; the one found here came with MusicSettings. Its clip is
    // set before the first frame, in time for the automatic start.
    auto* source = object->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    source->clip = Engine::AudioClip::Create("Theme", 30.0f);
    StepFrames(1);
    EXPECT_TRUE(source->isPlaying());
    settings->StopMusic();
    EXPECT_FALSE(source->isPlaying());
    settings->PlayMusic();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace GameFlowTesting
