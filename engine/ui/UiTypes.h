#pragma once

namespace Engine::UI {

// Registers every UI component type (and the Material asset type) so templates and scenes can name them.
// Idempotent. It also runs by itself as soon as any UI type is linked into the program; hosts that load
// UI only from assets call it at start-up.
void RegisterUiTypes();

}  // namespace Engine::UI
