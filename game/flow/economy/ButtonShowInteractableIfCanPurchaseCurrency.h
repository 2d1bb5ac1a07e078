#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/interface/IEconomy.h"

namespace Zundrel::Data::Economy {

class IPurchasable;

// Shows the purchase button of the resource on its object: hidden when the resource costs nothing,
// greyed out and not interactable while the currency does not hold the price. Refreshed after each
// purchase and whenever the view shows.
class ButtonShowInteractableIfCanPurchaseCurrency final : public Engine::Component {
public:
    void Inject(IEconomy* economyService) { economy = economyService; }

    void Start() override;
    void OnDestroy() override;
    void ShowButton();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &ButtonShowInteractableIfCanPurchaseCurrency::button);
        f.Field("images", &ButtonShowInteractableIfCanPurchaseCurrency::images);
        f.Field("currencyID", &ButtonShowInteractableIfCanPurchaseCurrency::currencyID);
        f.Field("view", &ButtonShowInteractableIfCanPurchaseCurrency::view);
    }

    static constexpr Engine::Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color kUnaffordable{0.5f, 0.5f, 0.5f, 1.0f};

    Engine::Ref<Engine::Button> button;              // editor-set
    std::vector<Engine::Ref<Engine::Image>> images;  // editor-set: tinted with the state
    std::string currencyID;                          // editor-set: the currency's save name
    Engine::Ref<Engine::SceneObject> view;  // editor-set: the view (a window) whose showing refreshes

private:
    IEconomy* economy = nullptr;           // injected
    IPurchasable* purchasable_ = nullptr;  // found at start on this object
    Engine::Ref<Engine::Component> purchasableComponent_;
    Engine::Ref<Engine::Component> window_;  // the view's window component, while subscribed
    Engine::EventHandle purchasedHandle_;
    Engine::EventHandle shownHandle_;
};

}  // namespace Zundrel::Data::Economy
