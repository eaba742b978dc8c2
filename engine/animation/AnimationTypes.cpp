/*
 * Enters the animator component and its controller asset type in their registries; Animator.cpp
 * calls it during static initialisation.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {
    ComponentRegistry::Register<Animator>();
    AssetRegistry::Register<AnimatorController>();
}

}  // namespace Engine
