/*
 * Registers the physics-driven ragdoll component with the type registry under its scene name.
 */
#include "engine/ragdoll/RagdollTypes.h"

#include "engine/ragdoll/PhysicsRagdollAnimator.h"

namespace Zundrel::Engine {

void RegisterRagdollTypes(TypeRegistry& registry) {
    registry.RegisterComponent<PhysicsRagdollAnimator>("PhysicsRagdollAnimator");
}

}  // namespace Zundrel::Engine
