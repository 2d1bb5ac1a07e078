/*
 * Prepares the resource views from the loot and then hands over to the inherited accept-or-cancel
 * wait, whose answer it returns. Null loot, or loot without "Stickers", still shows the popup,
 * just with no resource view active.
 */
#include "ui/framework/variants/PopupAcceptCancelContinueEndlessView.h"

#include <utility>

#include "engine/log/Log.h"
#include "ui/framework/variants/CurrencyIcons.h"
#include "ui/hud/interface/IResourceItemView.h"

namespace Zundrel::Views {

Engine::Task<bool> PopupAcceptCancelContinueEndlessView::ShowAndWait(const Loot* loot,
                                                                     Engine::CancellationToken ct) {
    // Hiding all of them first clears what an earlier call left active, since the loop below only
    // ever activates.
    for (const Engine::Ref<Engine::SceneObject>& view : resourceViews) {
        if (Engine::SceneObject* object = view.Get()) {
            object->SetActive(false);
        }
    }
    if (loot != nullptr) {
        size_t next = 0;
        for (const auto& [currencyName, amount] : *loot) {
            // Loot of 5 of some other currency and 3 "Stickers" fills one view, with the amount 3.
            if (currencyName != "Stickers") {
                continue;
            }
            if (next >= resourceViews.size()) {
                break;
            }
            // The index advances even when the slot is unset, so that entry is dropped and not
            // retried in the next slot.
            Engine::SceneObject* object = resourceViews[next++].Get();
            if (object == nullptr) {
                continue;
            }
            object->SetActive(true);
            auto* view = object->GetComponent<IResourceItemView>();
            if (view == nullptr) {
                Engine::Log::Error("Popup '" + gameObject().name + "': resource view '" + object->name +
                                   "' (field 'resourceViews') has no resource item view component");
                continue;
            }
            view->SetAmount(amount);
            bool found = false;
            Engine::AssetRef<Engine::Sprite> icon = CurrencyIcon(economy_, currencyName, found);
            // With no economy or an unknown currency the view keeps its present icon; the amount
            // is set either way.
            if (found) {
                view->SetIcon(std::move(icon));
            }
        }
    }
    co_return co_await PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel(std::move(ct));
}

}  // namespace Zundrel::Views
