#pragma once

#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"

namespace Zundrel::Engine {

class Scene;
class World;

// The build input of a scene (every loaded scene when null): the solid box and mesh colliders of its
// static, active objects, in hierarchy order, with the area their NavMeshModifier gives (Walkable
// without one); objects whose modifier says ignoreFromBuild are left out.
std::vector<NavMeshBuildSource> CollectNavMeshSources(const World& world, const Scene* scene = nullptr);

}  // namespace Zundrel::Engine
