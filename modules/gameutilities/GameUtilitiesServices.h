#pragma once

namespace CorvaneGames::Pellmark::GameUtilities {

// Connects the framework's game utilities to the analytics registry a layer above them: the level-timing
// tracker sends "level_timing" through the Firebase analytics adapter, and the level helpers send their
// events through the Adjust, Firebase and engine adapters. A level event whose adapter is not registered is
// logged and dropped; a level timing without its adapter stays with the tracker for a later try.
class GameUtilitiesServices {
public:
    static void Install();
    // Registers Install as a load-time entry before the first scene (with the level-timing tracker).
    static void RegisterLoadTimeEntries();
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
