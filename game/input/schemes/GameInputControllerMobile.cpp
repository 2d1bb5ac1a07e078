/*
 * Finds the touch scheme's movement and look views among its children and hands them out while
 * they live. Awake caches each as an interface pointer together with a component reference, and
 * the getters test the reference before returning the pointer. The item-information view is
 * instead resolved by a cast on each request.
 */
#include "game/input/schemes/GameInputControllerMobile.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Views::Input {

void GameInputControllerMobile::Awake() {
    View::Awake();
    SetVisible(true);
    gameMovementInputView_ = gameObject().GetComponentInChildren<IGameMovementInputView>(true);
    // The raw interface pointer cannot tell that its view was destroyed; this reference can.
    movementComponent_ = Engine::ComponentOf(gameMovementInputView_);
    gameLookInputView_ = gameObject().GetComponentInChildren<IGameLookInputView>(true);
    lookComponent_ = Engine::ComponentOf(gameLookInputView_);
}

IGameMovementInputView* GameInputControllerMobile::MovementInput() const {
    return movementComponent_ ? gameMovementInputView_ : nullptr;
}

IGameLookInputView* GameInputControllerMobile::LookInput() const {
    return lookComponent_ ? gameLookInputView_ : nullptr;
}

IItemInfoView* GameInputControllerMobile::ItemInfoView() const {
    // Gives null when the field is empty or its view lacks the interface.
    return dynamic_cast<IItemInfoView*>(itemInfoView.Get());
}

void GameInputControllerMobile::HideItemInfoView(Engine::CancellationToken token) {
    if (IItemInfoView* info = ItemInfoView()) {
        info->Hide(std::move(token)).Forget();
    }
}

}  // namespace Zundrel::Views::Input
