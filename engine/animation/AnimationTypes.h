#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// Animator, AnimationClip, AnimatorController and AnimatorOverrideController.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
