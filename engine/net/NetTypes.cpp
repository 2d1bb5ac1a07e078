#include "engine/net/NetTypes.h"

#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/Texture2D.h"

namespace Zundrel::Engine {

void RegisterEngineNetTypes(TypeRegistry& registry) {
    registry.RegisterAsset<Texture2D>("Texture2D");
    registry.RegisterAsset<Material>("Material");
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
}

}  // namespace Zundrel::Engine
