#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IPurchasable.h"

namespace Zundrel::Data::Economy {

// A resource bought with a currency. A game adds the concrete kinds: the price, whether it can be bought
// now, and what buying does.
class Purchasable : public Engine::Component, public IPurchasable {
public:
    Engine::Event<>& OnPurchaseCompleted() override { return onPurchaseCompleted_; }
    Engine::Event<>& OnPurchaseFailed() override { return onPurchaseFailed_; }

    virtual void SetCanPurchase(bool value) = 0;
    // DoPurchase and OnPurchaseCompleted when it can be bought; otherwise nothing.
    void Purchase() override;
    bool Purchase(Currency& amountToBuy) override;

protected:
    virtual void DoPurchase() = 0;

private:
    Engine::Event<> onPurchaseCompleted_;
    Engine::Event<> onPurchaseFailed_;  // nothing raises it
};

}  // namespace Zundrel::Data::Economy
