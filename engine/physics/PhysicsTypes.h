#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// Registers the physics components (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// Rigidbody, CharacterController) and assets (CollisionMesh, PhysicsSettings).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
