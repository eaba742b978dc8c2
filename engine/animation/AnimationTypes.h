#pragma once

namespace Engine {

// Registers the Animator component and the AnimatorController asset type so templates, scenes and asset
// references can name them. Idempotent; runs by itself as soon as the animator is linked into the program.
void RegisterAnimationTypes();

}  // namespace Engine
