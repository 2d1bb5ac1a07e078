/*
 * Registers the animator component and three animation asset types, clip, controller and override
 * controller, with the given type registry, each under its own class name.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Animator>("Animator");
    registry.RegisterAsset<AnimationClip>("AnimationClip");
    registry.RegisterAsset<AnimatorController>("AnimatorController");
    registry.RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
}

}  // namespace Zundrel::Engine
