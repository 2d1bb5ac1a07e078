#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/ui/UiAssets.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Game::Input {

// Keeps the interaction controls in step with what the player looks at and holds: the name of the
// selection, the interact button with its icon, the drop button while a droppable item is in the hand.
class PlayerInteractionInputController final : public Engine::Component {
public:
    // The interact button's icon for a selection without one of its own.
    Engine::AssetRef<Engine::Sprite> interactionDefaultIcon;

    // Stores the player and the token; subscribes to the player's parts on the first call only.
    void Init(Player::IPlayer* player, Engine::CancellationToken cancellationToken);
    // Ends as soon as the interact button is gone; the item name fades out on its own.
    Engine::Task<> HideItemInfoView(Engine::CancellationToken token);

    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactionDefaultIcon", &PlayerInteractionInputController::interactionDefaultIcon);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerInteractionInputController::gameInputControllerManager);
    }

    IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected

private:
    void OnItemSelected() { ItemSelected().Forget(); }
    Engine::Task<> ItemSelected();
    void OnItemUnselected();
    void OnItemGrabbed(Interaction::IGrabbable* grabbable);
    void OnItemDropped();
    void OnCatched();
    IGameInputController* Scheme() const;

    Engine::CancellationToken ct_;
    Engine::InterfaceRef<Player::IPlayer> player_;
    // The parts subscribed to at the first Init.
    Engine::InterfaceRef<Player::IPlayer> subscribedPlayer_;
    Engine::InterfaceRef<Player::IItemsGrabber> grabber_;
    Engine::InterfaceRef<Player::IItemsSelector> selector_;
};

}  // namespace Zundrel::Game::Input
