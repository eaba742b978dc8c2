/*
 * Registers the game's load-time entries on a new runtime and checks their stages: GameInitializer
 * stands once before the first scene and not after it, and ManualRemoteConfigSettings has no entry
 * of its own there.
 */
#include "app/LoadTimeRegistrations.h"
#include "engine/core/Runtime.h"
#include "framework/runtime/LoadTimeEntries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using CorvaneGames::Pellmark::LoadStage;
using CorvaneGames::Pellmark::LoadTimeEntries;

// The game's remote switches are registered once, through the game's initializer, before the first scene.
TEST(LoadTimeRegistrationsTest, TheGameSwitchesJoinRemoteConfigurationOnceThroughTheInitializer) {
    Engine::Runtime runtime;
    runtime.MakeCurrent();
    App::RegisterLoadTimeEntries();
    // Counting the names exposes a double entry, which IsRegistered's yes or no would hide.
    const auto before = LoadTimeEntries::Names(LoadStage::BeforeFirstScene);
    EXPECT_EQ(std::count(before.begin(), before.end(), "GameInitializer"), 1);
    EXPECT_FALSE(LoadTimeEntries::IsRegistered(LoadStage::BeforeFirstScene, "ManualRemoteConfigSettings"));
    EXPECT_FALSE(LoadTimeEntries::IsRegistered(LoadStage::AfterFirstScene, "GameInitializer"));
}

}  // namespace
