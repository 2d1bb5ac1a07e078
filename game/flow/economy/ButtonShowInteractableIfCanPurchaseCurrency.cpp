/*
 * Keeps a purchase button in step with its price and the player's currency. ShowButton works out
 * the whole state afresh, and runs at start, after each completed purchase and whenever the view
 * is shown. Changes of currency between those moments don't reach the button.
 */
#include "game/flow/economy/ButtonShowInteractableIfCanPurchaseCurrency.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/flow/interface/IPurchasable.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Data::Economy {

void ButtonShowInteractableIfCanPurchaseCurrency::Start() {
    purchasable_ = GetComponent<IPurchasable>();
    if (purchasable_ == nullptr) {
        return;
    }
    // The interface pointer can't tell whether its object still exists, so a component reference
    // is kept beside it for OnDestroy to test.
    purchasableComponent_ = Engine::ComponentOf(purchasable_);
    purchasedHandle_ = purchasable_->OnPurchaseCompleted().Add([this] { ShowButton(); });
    if (Engine::SceneObject* viewObject = view.Get()) {
        if (auto* window = viewObject->GetComponent<Views::IWindow>()) {
            window_ = Engine::ComponentOf(window);
            shownHandle_ = window->OnShow().Add([this] { ShowButton(); });
        } else {
            Engine::Log::Error("ButtonShowInteractableIfCanPurchaseCurrency on '" + gameObject().name +
                               "', field 'view': '" + viewObject->name + "' is not a view");
        }
    }
    ShowButton();
}

void ButtonShowInteractableIfCanPurchaseCurrency::OnDestroy() {
    // The handlers capture this, so they must be removed before the component goes. Each source is
    // checked first, as it may have been destroyed earlier.
    if (purchasable_ != nullptr && purchasableComponent_.Get() != nullptr) {
        purchasable_->OnPurchaseCompleted().Remove(purchasedHandle_);
    }
    if (Engine::Component* component = window_.Get()) {
        if (auto* window = dynamic_cast<Views::IWindow*>(component)) {
            window->OnShow().Remove(shownHandle_);
        }
    }
    purchasable_ = nullptr;
}

void ButtonShowInteractableIfCanPurchaseCurrency::ShowButton() {
    Engine::Button* target = button.Get();
    if (target == nullptr || purchasable_ == nullptr) {
        return;
    }
    const int price = purchasable_->CurrentPrice();
    // A price of 0 or less hides the button. At a price of 50 it is shown, and pressable just when
    // the economy reports at least that much currency.
    if (price <= 0) {
        target->interactable = false;
        target->gameObject().SetActive(false);
        return;
    }
    target->gameObject().SetActive(true);
    // Without an economy nothing counts as affordable: the button stays visible but disabled, in
    // the unaffordable colour.
    const bool affordable = economy != nullptr && economy->HasEnoughCurrency(currencyID, price);
    target->interactable = affordable;
    for (const Engine::Ref<Engine::Image>& image : images) {
        if (Engine::Image* shown = image.Get()) {
            shown->color = affordable ? kAffordable : kUnaffordable;
        }
    }
}

}  // namespace Zundrel::Data::Economy
