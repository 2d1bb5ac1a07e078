#pragma once

#include <memory>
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

    // The renderer's own copy of its first material, made on first use and put in its place, so a
    // change to it (a colour) shows on this renderer only.
    Material& material() {
        if (instance_ == nullptr) {
            instance_ = sharedMaterials.empty() || sharedMaterials.front() == nullptr
                            ? std::make_shared<Material>()
                            : std::make_shared<Material>(*sharedMaterials.front());
            if (sharedMaterials.empty()) {
                sharedMaterials.push_back(instance_);
            } else {
                sharedMaterials.front() = instance_;
            }
        }
        return *instance_;
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sharedMaterials", &MeshRenderer::sharedMaterials);
    }

private:
    std::shared_ptr<Material> instance_;  // the own copy, once asked for
};

}  // namespace Zundrel::Engine
