#pragma once

// The navigation module in one include: the mesh, its agents, obstacles, links and build markers.

#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/navigation/OffMeshLink.h"

namespace Zundrel::Engine {

class TypeRegistry;

// NavMeshAgent, NavMeshObstacle, OffMeshLink, NavMeshModifier and the NavMeshSettings asset.
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
