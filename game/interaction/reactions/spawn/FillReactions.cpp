/*
 * Colours renderers when a container is filled or emptied. One reaction uses the fillable on its
 * own object and searches that fillable's entries for the event name. The other two ask the items
 * facade in Start for the item named by an asset, subscribe to its fillable and unsubscribe in
 * OnDestroy. All of them hold the fillable through a reference that is tested before each use.
 */
#include "game/interaction/reactions/spawn/FillReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

namespace {

// The fillable of the live instance of the item, or null (with the reason logged).
IFillable* FillableOfItem(const Engine::Component& self, Scene::Spawn::IItemsFacade& facade,
                          const Scriptables::Items::ItemDataAsset* asset, bool activated) {
    // Must come first, because the lookup and the second message both read the asset's itemName.
    if (asset == nullptr) {
        Engine::Log::Error("'" + self.gameObject().name + "': field 'fillableAsset' is empty");
        return nullptr;
    }
    Engine::SceneObject* item = facade.GetGameplayItem(asset->itemName, activated, false);
    IFillable* fillable = item != nullptr ? item->GetComponent<IFillable>() : nullptr;
    if (fillable == nullptr) {
        Engine::Log::Error("'" + self.gameObject().name + "': item '" + asset->itemName +
                           "' has no live instance with a fillable");
    }
    return fillable;
}

void Tint(const Engine::Ref<Engine::MeshRenderer>& renderer, Engine::Color color) {
    if (Engine::MeshRenderer* target = renderer.Get()) {
        target->materialColor = color;
    }
}

}  // namespace

void AddColorToMaterialOnFill::DoOnFill(const std::string& eventName) {
    IFillable* fillable = fillable_.Get();
    if (fillable == nullptr) {
        return;
    }
    // The first entry with the name wins: if a red and a blue entry share one name, the renderer
    // turns red. Without a match it keeps its colour.
    for (const FillItem& entry : fillable->FillEvents()) {
        if (entry.fillEventName == eventName) {
            Tint(addColorRenderer, entry.color);
            return;
        }
    }
}

void AddColorToMaterialOnFillAsset::Start() {
    // The facade is an optional injection, so its absence is no error and is not logged. fillable_
    // then stays null, and OnDestroy has nothing to remove.
    if (itemsFacade == nullptr) {
        return;
    }
    fillable_ = FillableOfItem(*this, *itemsFacade, fillableAsset.get(), false);
    if (IFillable* fillable = fillable_.Get()) {
        fillable->OnFill().Add(this, &AddColorToMaterialOnFillAsset::OnFilled);
    }
}

void AddColorToMaterialOnFillAsset::OnDestroy() {
    if (IFillable* fillable = fillable_.Get()) {
        fillable->OnFill().Remove(this, &AddColorToMaterialOnFillAsset::OnFilled);
    }
    // With the reference cleared, a further call finds no fillable and removes nothing.
    fillable_ = nullptr;
}

void AddColorToMaterialOnFillAsset::OnFilled(const std::string& /*eventName*/) {
    Engine::Log::Info("On FIll " + gameObject().name);
    if (IFillable* fillable = fillable_.Get()) {
        // Reads the fillable's own colour, so the event name is not needed, unlike in
        // AddColorToMaterialOnFill.
        Tint(addColorRenderer, fillable->GetColor());
    }
}

void ChangeColorToMaterialOnUnFillAsset::Start() {
    if (itemsFacade == nullptr) {
        return;
    }
    // Passes true for activated, where the fill reaction passes false; the rest of the lookup is
    // the same.
    fillable_ = FillableOfItem(*this, *itemsFacade, fillableAsset.get(), true);
    if (IFillable* fillable = fillable_.Get()) {
        fillable->OnUnFill().Add(this, &ChangeColorToMaterialOnUnFillAsset::OnUnFilled);
    }
}

void ChangeColorToMaterialOnUnFillAsset::OnDestroy() {
    if (IFillable* fillable = fillable_.Get()) {
        fillable->OnUnFill().Remove(this, &ChangeColorToMaterialOnUnFillAsset::OnUnFilled);
    }
    fillable_ = nullptr;
}

void ChangeColorToMaterialOnUnFillAsset::OnUnFilled() {
    if (IFillable* fillable = fillable_.Get()) {
        // Read from the fillable at each emptying instead of being remembered in Start.
        Tint(changeColorRenderer, fillable->StartColor());
    }
}

}  // namespace Zundrel::Game::Interaction
