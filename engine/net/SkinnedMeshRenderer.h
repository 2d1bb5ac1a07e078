#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/net/Material.h"

namespace Zundrel::Engine {

// Draws a mesh bent by a skeleton (a character, a creature) with shared materials. There is no skinning:
// the runner draws the mesh as it stands, the game reads and changes the materials.
class SkinnedMeshRenderer final : public Component {
public:
    std::vector<AssetRef<Material>> sharedMaterials;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sharedMaterials", &SkinnedMeshRenderer::sharedMaterials);
    }
};

}  // namespace Zundrel::Engine
