#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/player/interface/IItemsCrafter.h"

namespace Zundrel::Game::Player {

// Combines the item in the hand with the selected one by the level's recipes. Both ingredients are used up
// through their consumables, except an ingredient that is itself the result.
class ItemsCrafter final : public Engine::Component, public IItemsCrafter {
public:
    struct CraftResult {
        Engine::AssetRef<Scriptables::Items::ItemDataAsset> grabbable1;
        Engine::AssetRef<Scriptables::Items::ItemDataAsset> grabbable2;
        Engine::AssetRef<Scriptables::Items::ItemDataAsset> grabbableResult;

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("grabbable1", &CraftResult::grabbable1);
            f.Field("grabbable2", &CraftResult::grabbable2);
            f.Field("grabbableResult", &CraftResult::grabbableResult);
        }
    };

    // Searched in list order.
    std::vector<CraftResult> craftings;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("craftings", &ItemsCrafter::craftings);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ItemsCrafter::itemsController);
    }

    Interaction::IGrabbable* OnCraft(Interaction::IGrabbable* grabbed,
                                     Interaction::IGrabbable* selected) override;

    Game::Scene::Spawn::IItemsFacade* itemsController = nullptr;  // injected

private:
    const CraftResult* FindRecipe(const Interaction::IGrabbable& grabbed,
                                  const Interaction::IGrabbable& selected) const;
};

}  // namespace Zundrel::Game::Player
