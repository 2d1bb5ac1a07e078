/*
 * Gives two selectable variants their response to being selected: one swaps a material, the other
 * writes a log line.
 */
#include "game/interaction/selection/SelectableVariants.h"

#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

void SelectableChangeMaterial::ItemResponseToSelect() {
    ShowMaterial(highlightMaterial);
}

void SelectableChangeMaterial::ItemResponseToUnselect() {
    ShowMaterial(defaultMaterial);
}

void SelectableChangeMaterial::ShowMaterial(const std::shared_ptr<const Engine::Material>& material) {
    Engine::MeshRenderer* renderer = itemRenderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // Slot 0 alone is replaced: {wood, metal} becomes {highlight, metal}. Unselecting puts
    // defaultMaterial there, not the material found before, so that field must hold the normal
    // look.
    if (renderer->sharedMaterials.empty()) {
        renderer->sharedMaterials.push_back(material);
    } else {
        renderer->sharedMaterials.front() = material;
    }
}

void SelectableWithOutline::ItemResponseToSelect() {
    Engine::Log::Info("Outline");
}

void SelectableWithOutline::ItemResponseToUnselect() {
    Engine::Log::Info("Not outline");
}

}  // namespace Zundrel::Game::Interaction
