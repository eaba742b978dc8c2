#pragma once

namespace Velden {

// Registers the screen framework's component types (the UI module and the common widgets) so scenes and
// templates can name them. Idempotent; it also runs by itself when the game layer is linked.
void RegisterVeldenTypes();

}  // namespace Velden
