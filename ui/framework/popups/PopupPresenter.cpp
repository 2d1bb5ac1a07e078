/*
 * Ties a presenter's UpdatePopup to its popup's show event from Awake until OnDestroy.
 */
#include "ui/framework/popups/PopupPresenter.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void PopupPresenter::Awake() {
    IPopupUIView* popup = View();
    auto* component = Engine::ComponentOf(popup);
    if (popup == nullptr || component == nullptr) {
        Engine::Log::Warning("Popup presenter on '" + gameObject().name + "': field 'view' is not set");
        return;
    }
    // Kept as a component reference, not an interface pointer, so OnDestroy can tell whether the
    // popup still exists before it touches the event.
    subscribed_ = component;
    listener_ = popup->OnShow().Add(this, &PopupPresenter::UpdatePopup);
}

void PopupPresenter::OnDestroy() {
    if (auto* popup = dynamic_cast<IPopupUIView*>(subscribed_.Get())) {
        popup->OnShow().Remove(listener_);
    }
    subscribed_ = nullptr;
}

}  // namespace Zundrel::Views
