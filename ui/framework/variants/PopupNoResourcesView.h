#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/flow/interface/IEconomy.h"
#include "ui/framework/interface/IPopupNoResourcesView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

namespace Zundrel::Views {

// Tells the player a currency is short, with that currency's icon.
class PopupNoResourcesView : public PopupAcceptCancelView, public virtual IPopupNoResourcesView {
public:
    Engine::Ref<Engine::Image> resourceIcon;

    // A currency the economy does not know leaves the icon as it is.
    Engine::Task<bool> ShowAndWaitForAcceptOrCancelNoResource(
        const std::string& currencyName, Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupAcceptCancelView::DeclareFields(f);
        f.Field("resourceIcon", &PopupNoResourcesView::resourceIcon);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PopupAcceptCancelView::DeclareInjections(f);
        f.InjectOptional(&PopupNoResourcesView::economy_);
    }

private:
    Data::Economy::IEconomy* economy_ = nullptr;
};

// The same popup for coins, found by its own interface.
class PopupNoCoinsView : public PopupNoResourcesView, public virtual IPopupNoCoinsView {};

}  // namespace Zundrel::Views
