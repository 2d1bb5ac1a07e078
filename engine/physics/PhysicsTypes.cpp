/*
 * Ties each physics component and asset class to the name it has in a TypeRegistry, in one
 * function that takes the registry to fill.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The name is separate text, so renaming a class leaves its registered name unchanged until
    // the string is edited too.
    registry.RegisterComponent<BoxCollider>("BoxCollider");
    registry.RegisterComponent<SphereCollider>("SphereCollider");
    registry.RegisterComponent<CapsuleCollider>("CapsuleCollider");
    registry.RegisterComponent<MeshCollider>("MeshCollider");
    registry.RegisterComponent<Rigidbody>("Rigidbody");
    registry.RegisterComponent<CharacterController>("CharacterController");
    registry.RegisterAsset<CollisionMesh>("CollisionMesh");
    registry.RegisterAsset<PhysicsSettings>("PhysicsSettings");
}

}  // namespace Zundrel::Engine
