#pragma once

#include <memory>

#include "engine/core/Fields.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "game/interaction/selection/Selectable.h"

namespace Zundrel::Game::Interaction {

// A selectable that shows a highlight material on its renderer while it is selected.
class SelectableChangeMaterial : public Selectable {
public:
    Engine::Ref<Engine::MeshRenderer> itemRenderer;
    std::shared_ptr<const Engine::Material> defaultMaterial;
    std::shared_ptr<const Engine::Material> highlightMaterial;

    template <class F>
    static void DeclareFields(F& f) {
        Selectable::DeclareFields(f);
        f.Field("itemRenderer", &SelectableChangeMaterial::itemRenderer);
        f.Field("defaultMaterial", &SelectableChangeMaterial::defaultMaterial);
        f.Field("highlightMaterial", &SelectableChangeMaterial::highlightMaterial);
    }

protected:
    void ItemResponseToSelect() override;
    void ItemResponseToUnselect() override;

private:
    void ShowMaterial(const std::shared_ptr<const Engine::Material>& material);
};

// A selectable meant to draw an outline; the outline itself is not drawn, only logged.
class SelectableWithOutline : public Selectable {
protected:
    void ItemResponseToSelect() override;
    void ItemResponseToUnselect() override;
};

}  // namespace Zundrel::Game::Interaction
