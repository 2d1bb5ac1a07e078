#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/net/MeshRenderer.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/reactions/ReactionBases.h"

// Reactions that tint a renderer with what a container holds.
namespace Zundrel::Game::Interaction {

// Tints the renderer with the colour of the content its own fillable was filled with.
class AddColorToMaterialOnFill : public OnFill {
public:
    Engine::Ref<Engine::MeshRenderer> addColorRenderer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("addColorRenderer", &AddColorToMaterialOnFill::addColorRenderer);
    }

    void Awake() override { fillable_ = GetComponent<IFillable>(); }
    void DoOnFill(const std::string& eventName) override;

private:
    Engine::InterfaceRef<IFillable> fillable_;
};

// Tints the renderer with the liquid of a fillable item elsewhere each time that item is filled.
class AddColorToMaterialOnFillAsset : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> addColorRenderer;
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> fillableAsset;
    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected when the level has items

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("addColorRenderer", &AddColorToMaterialOnFillAsset::addColorRenderer);
        f.Field("fillableAsset", &AddColorToMaterialOnFillAsset::fillableAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&AddColorToMaterialOnFillAsset::itemsFacade);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnFilled(const std::string& eventName);

    Engine::InterfaceRef<IFillable> fillable_;
};

// Gives the renderer the empty colour of a fillable item elsewhere each time that item is emptied.
class ChangeColorToMaterialOnUnFillAsset : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> changeColorRenderer;
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> fillableAsset;
    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected when the level has items

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("changeColorRenderer", &ChangeColorToMaterialOnUnFillAsset::changeColorRenderer);
        f.Field("fillableAsset", &ChangeColorToMaterialOnUnFillAsset::fillableAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ChangeColorToMaterialOnUnFillAsset::itemsFacade);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnUnFilled();

    Engine::InterfaceRef<IFillable> fillable_;
};

}  // namespace Zundrel::Game::Interaction
