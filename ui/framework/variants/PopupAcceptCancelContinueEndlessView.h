#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/flow/interface/IEconomy.h"
#include "ui/framework/interface/IPopupAcceptCancelContinueEndlessView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

namespace Zundrel::Views {

// Asks whether to go on, showing the "Stickers" of the loot in the first resource view.
// Each resource view is an object carrying a component that implements IResourceItemView.
class PopupAcceptCancelContinueEndlessView : public PopupAcceptCancelView,
                                             public virtual IPopupAcceptCancelContinueEndlessView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> resourceViews;

    Engine::Task<bool> ShowAndWait(const Loot* loot, Engine::CancellationToken ct) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupAcceptCancelView::DeclareFields(f);
        f.Field("resourceViews", &PopupAcceptCancelContinueEndlessView::resourceViews);
    }
    // The game binds no economy; a scene that uses one provides it.
    template <class F>
    static void DeclareInjections(F& f) {
        PopupAcceptCancelView::DeclareInjections(f);
        f.InjectOptional(&PopupAcceptCancelContinueEndlessView::economy_);
    }

private:
    Data::Economy::IEconomy* economy_ = nullptr;
};

}  // namespace Zundrel::Views
