/*
 * Keeps one process-wide table of layer names, indexed by layer number and filled with defaults on
 * first use; lookups, renames and resets all go through it. An empty string marks an unnamed slot.
 */
#include "engine/core/Layers.h"

namespace Zundrel::Engine {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // Without the empty check, looking up "" would return the first unnamed slot, 3 by
        // default. When two layers share a name, the lower index wins.
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) {
        return {};
    }
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer > 0 && layer < kCount) {
        Names()[static_cast<size_t>(layer)] = std::move(name);
    }
}

void Layers::ResetToDefaults() {
    auto& names = Names();
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace Zundrel::Engine
