/*
 * Turns two items into a third by looking up a recipe, obtaining an instance of the result and
 * only then using up the ingredients. OnCraft drives this: FindRecipe picks the recipe by item
 * names, the items controller supplies the instance, and ConsumeIngredient does the using up. Each
 * failure before that last step returns null with both ingredients untouched.
 */
#include "game/player/items/ItemsCrafter.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/items/GrabbableObjects.h"

namespace Zundrel::Game::Player {

namespace {

using Scriptables::Items::ItemDataAsset;

// An unset ingredient matches nothing, so a recipe with an empty slot is never chosen. Names must
// be equal to the letter, including case.
bool Matches(const Engine::AssetRef<ItemDataAsset>& ingredient, const std::string& identifier) {
    return ingredient != nullptr && ingredient->itemName == identifier;
}

// Uses the ingredient up with its object; an ingredient without a consumable stays as it is.
void ConsumeIngredient(Interaction::IGrabbable& ingredient) {
    Engine::SceneObject* object = GrabbableObject(&ingredient);
    auto* consumable = object != nullptr ? object->GetComponent<Interaction::IConsumable>() : nullptr;
    if (consumable == nullptr) {
        Engine::Log::Warning("ItemsCrafter: the ingredient " + ingredient.ItemIdentifier() +
                             " has no consumable and is not used up");
        return;
    }
    consumable->Consume(true);
}

}  // namespace

// The order of the two items does not matter: a recipe A + B also fits B in the hand and A
// selected, through the swapped test. Two A items need a recipe with A in both slots. The first
// fitting recipe wins, so an earlier entry hides a later one for the same pair. The returned
// pointer leads into craftings and holds only while that list is unchanged.
const ItemsCrafter::CraftResult* ItemsCrafter::FindRecipe(const Interaction::IGrabbable& grabbed,
                                                          const Interaction::IGrabbable& selected) const {
    const std::string first = grabbed.ItemIdentifier();
    const std::string second = selected.ItemIdentifier();
    for (const CraftResult& recipe : craftings) {
        if ((Matches(recipe.grabbable1, first) && Matches(recipe.grabbable2, second)) ||
            (Matches(recipe.grabbable1, second) && Matches(recipe.grabbable2, first))) {
            return &recipe;
        }
    }
    return nullptr;
}

Interaction::IGrabbable* ItemsCrafter::OnCraft(Interaction::IGrabbable* grabbed,
                                               Interaction::IGrabbable* selected) {
    if (grabbed == nullptr || selected == nullptr) {
        Engine::Log::Error("ItemsCrafter on '" + gameObject().name + "': crafting needs two items");
        return nullptr;
    }
    const CraftResult* recipe = FindRecipe(*grabbed, *selected);
    const std::string pair = grabbed->ItemIdentifier() + " y " + selected->ItemIdentifier();
    Engine::Log::Info("Intentar craftear " + pair);
    if (recipe == nullptr) {
        Engine::Log::Error("No hay resultado para craftear estos 2 objetos");
        return nullptr;
    }
    // Checked before the name is read through it below.
    if (recipe->grabbableResult == nullptr) {
        Engine::Log::Error("ItemsCrafter on '" + gameObject().name + "': the recipe for " + pair +
                           " has no 'grabbableResult'; nothing is crafted");
        return nullptr;
    }
    const std::string& resultName = recipe->grabbableResult->itemName;
    Engine::Log::Info("El resultado de craftear " + pair + " es " + resultName);

    // Without a result to hand out the ingredients are kept, so nothing is lost.
    Engine::SceneObject* instance =
        itemsController != nullptr ? itemsController->GetGameplayItem(resultName, true, false) : nullptr;
    // A null controller, a null instance and an instance without a grabbable all end as a null
    // result, handled once below.
    auto* result =
        instance != nullptr ? instance->GetComponentInChildren<Interaction::IGrabbable>(true) : nullptr;
    if (result == nullptr) {
        Engine::Log::Error("ItemsCrafter on '" + gameObject().name + "': no instance of " + resultName +
                           " to hand out; the ingredients are kept");
        return nullptr;
    }
    // The controller may hand back one of the ingredients. If A + B gives A and the instance is
    // the held A, only B is used up; consuming A would spend the very item being returned.
    if (result != grabbed) {
        ConsumeIngredient(*grabbed);
    }
    if (result != selected) {
        ConsumeIngredient(*selected);
    }
    return result;
}

}  // namespace Zundrel::Game::Player
