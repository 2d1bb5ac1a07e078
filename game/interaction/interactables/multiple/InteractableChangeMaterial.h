#pragma once

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "game/interaction/interactables/Interactable.h"

namespace Zundrel::Game::Interaction {

// An interactable whose renderer takes another material once it is used (a switched-on panel).
class InteractableChangeMaterial : public Interactable {
public:
    Engine::Ref<Engine::MeshRenderer> itemRenderer;
    Engine::AssetRef<Engine::Material> interactedMaterial;

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("itemRenderer", &InteractableChangeMaterial::itemRenderer);
        f.Field("interactedMaterial", &InteractableChangeMaterial::interactedMaterial);
    }

    // The material changes even when the base response is skipped because one is running.
    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Interaction
