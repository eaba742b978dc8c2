#pragma once

namespace App {

// Registers every load-time entry of the game and its modules with the framework's registry, in the system's
// start-up order: the framework's own entries first (global events, connectivity; the pause-state monitor after
// the first scene), the item database, the modules' configuration and service registrations and auto starts,
// then the game's own remote-setting registration; after the first scene, the modules that start there.
// The registry orders entries by their slot, so this list only has to name every entry once.
void RegisterLoadTimeEntries();

}  // namespace App
