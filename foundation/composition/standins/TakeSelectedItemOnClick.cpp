/*
 * Listens to the button from Start to OnDestroy, and each click starts the player's interaction
 * without waiting for it to end.
 */
#include "foundation/composition/standins/TakeSelectedItemOnClick.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/player/interface/IItemsInteractor.h"

namespace Zundrel::Composition {

void TakeSelectedItemOnClick::Start() {
    if (!button) {
        Engine::Log::Error("TakeSelectedItemOnClick on '" + gameObject().name +
                           "': field 'button' names no contextual button; a click takes nothing");
        return;
    }
    clickHandle_ = button->OnClickView().Add([this] { OnClick(); });
}

void TakeSelectedItemOnClick::OnDestroy() {
    // Start leaves the button unset after its error, so there may be nothing to unsubscribe from.
    if (button) {
        button->OnClickView().Remove(clickHandle_);
    }
}

void TakeSelectedItemOnClick::OnClick() {
    // Asked for at each click; with no player or no interactor the click does nothing and logs
    // nothing.
    Game::Player::IItemsInteractor* interactor = player != nullptr ? player->ItemsInteractor() : nullptr;
    if (interactor == nullptr) {
        return;
    }
    Engine::Log::Info("Action button: take '" + gameObject().name + "'");
    // Without a provider the interaction runs with a default token.
    interactor->DoInteract(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{}).Forget();
}

}  // namespace Zundrel::Composition
