#include "ui/framework/UiFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/UiEvent.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/messages/PopupAcceptMessageView.h"
#include "ui/framework/messages/PopupMessageActivator.h"
#include "ui/framework/messages/PopupUIView.h"
#include "ui/framework/popups/PopupAcceptCancelMessageView.h"
#include "ui/framework/popups/PopupAcceptCancelPauseView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"
#include "ui/framework/popups/PopupAcceptView.h"
#include "ui/framework/popups/PopupPresenter.h"
#include "ui/framework/variants/MarkerPopups.h"
#include "ui/framework/variants/PopUpDoubleRewardsView.h"
#include "ui/framework/variants/PopupAcceptCancelContinueEndlessView.h"
#include "ui/framework/variants/PopupAcceptCancelSpendCurrencyView.h"
#include "ui/framework/variants/PopupNoResourcesView.h"
#include "ui/framework/variants/Popup_Accept_EnterAge.h"
#include "ui/framework/views/CanvasRoot.h"

namespace Zundrel::Views {

void RegisterUiFrameworkTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<GameView>(registry, "GameView");
    RegisterInjectableComponent<CanvasRoot>(registry, "CanvasRoot");

    RegisterInjectableComponent<PopupAcceptView>(registry, "PopupAcceptView");
    RegisterInjectableComponent<PopupAcceptCancelView>(registry, "PopupAcceptCancelView");
    RegisterInjectableComponent<::PopupAcceptCancelPauseView>(registry, "PopupAcceptCancelPauseView");
    RegisterInjectableComponent<Vorn::UI::Views::PopupAcceptCancelMessageView>(
        registry, "PopupAcceptCancelMessageView");
    RegisterInjectableComponent<PopupAcceptPresenter>(registry, "PopupAcceptPresenter");
    RegisterInjectableComponent<PopupAcceptCancelPresenter>(registry, "PopupAcceptCancelPresenter");

    RegisterInjectableComponent<PopupAcceptMessageView>(registry, "PopupAcceptMessageView");
    RegisterInjectableComponent<PopupUIView>(registry, "PopupUIView");
    RegisterInjectableComponent<Vorn::UI::Views::PopupMessageActivator>(registry, "PopupMessageActivator");
    Engine::PersistentMethods::Register<PopupAcceptMessageView>("PopupAcceptMessageView.Test",
                                                                &PopupAcceptMessageView::Test);

    RegisterInjectableComponent<Popup_Accept_EnterAge>(registry, "Popup_Accept_EnterAge");
    RegisterInjectableComponent<PopUpDoubleRewardsView>(registry, "PopUpDoubleRewardsView");
    RegisterInjectableComponent<PopupAcceptCancelContinueEndlessView>(registry,
                                                                      "PopupAcceptCancelContinueEndlessView");
    RegisterInjectableComponent<PopupAcceptCancelSpendCurrencyView>(registry,
                                                                    "PopupAcceptCancelSpendCurrencyView");
    RegisterInjectableComponent<PopupNoResourcesView>(registry, "PopupNoResourcesView");
    RegisterInjectableComponent<PopupNoCoinsView>(registry, "PopupNoCoinsView");
    RegisterInjectableComponent<PopUpRespawnView>(registry, "PopUpRespawnView");
    RegisterInjectableComponent<Vorn::UI::Views::PopupAcceptNoSkinAvailable>(registry,
                                                                             "PopupAcceptNoSkinAvailable");
    RegisterInjectableComponent<Tolvar::Views::Popup_AcceptCancel_EnterRecessModeView>(
        registry, "Popup_AcceptCancel_EnterRecessModeView");
    RegisterInjectableComponent<::ResourceItemRewardView>(registry, "ResourceItemRewardView");
}

}  // namespace Zundrel::Views
