/*
 * Writes a resource's current price into a text at Start and after each completed purchase.
 * Without a resource on the object it does nothing.
 */
#include "game/flow/economy/ShowTextCurrencyNeededOnResource.h"

#include "engine/core/InterfaceRef.h"
#include "game/flow/interface/IPurchasable.h"

namespace Zundrel::Data::Economy {

void ShowTextCurrencyNeededOnResource::Start() {
    purchasable_ = GetComponent<IPurchasable>();
    if (purchasable_ == nullptr) {
        return;
    }
    purchasableComponent_ = Engine::ComponentOf(purchasable_);
    purchasedHandle_ = purchasable_->OnPurchaseCompleted().Add([this] { ShowPrice(); });
    ShowPrice();
}

void ShowTextCurrencyNeededOnResource::OnDestroy() {
    // purchasable_ is a plain pointer that cannot tell whether its component still exists; the Ref
    // beside it is checked before the pointer is used.
    if (purchasable_ != nullptr && purchasableComponent_.Get() != nullptr) {
        purchasable_->OnPurchaseCompleted().Remove(purchasedHandle_);
    }
    purchasable_ = nullptr;
}

void ShowTextCurrencyNeededOnResource::ShowPrice() {
    if (Engine::Text* text = textMesh.Get(); text != nullptr && purchasable_ != nullptr) {
        text->text = std::to_string(purchasable_->CurrentPrice());
    }
}

}  // namespace Zundrel::Data::Economy
