#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/net/Material.h"

namespace Zundrel::Engine {

// Draws its object's mesh with shared materials; the runner does the drawing, the game and its tools
// read and change the materials.
class MeshRenderer final : public Component {
public:
    std::vector<AssetRef<Material>> sharedMaterials;
    // The colour of the renderer's own material: tinting one renderer leaves the shared materials as
    // they are. Set at run time.
    Color materialColor;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sharedMaterials", &MeshRenderer::sharedMaterials);
    }
};

}  // namespace Zundrel::Engine
