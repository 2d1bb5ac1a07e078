/*
 * Registers the asset and component types used for drawing with a TypeRegistry, each under a
 * string equal to its class name. Assets and components go through separate registry calls, so the
 * call chosen here fixes the kind a type is known as.
 */
#include "engine/net/NetTypes.h"

#include "engine/net/LineRenderer.h"
#include "engine/net/Material.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/SkinnedMeshRenderer.h"
#include "engine/net/Texture2D.h"

namespace Zundrel::Engine {

void RegisterEngineNetTypes(TypeRegistry& registry) {
    registry.RegisterAsset<Texture2D>("Texture2D");
    registry.RegisterAsset<Material>("Material");
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
    registry.RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.RegisterAsset<Mesh>("Mesh");
    registry.RegisterComponent<MeshFilter>("MeshFilter");
    registry.RegisterComponent<LineRenderer>("LineRenderer");
}

}  // namespace Zundrel::Engine
