/*
 * Guards a purchase with CanPurchase and leaves its effect to DoPurchase; completion is announced
 * afterwards, so handlers see the resource as already bought.
 */
#include "game/flow/economy/Purchasable.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Data::Economy {

void Purchasable::Purchase() {
    if (!CanPurchase()) {
        return;
    }
    DoPurchase();
    onPurchaseCompleted_.Invoke();
}

bool Purchasable::Purchase(Currency&) {
    Engine::Log::Error("Purchasable on '" + gameObject().name +
                       "': buying an amount of a currency is not supported");
    return false;
}

}  // namespace Zundrel::Data::Economy
