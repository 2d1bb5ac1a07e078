/*
 * Answers each name the manager handles with a popup. Start subscribes to the manager's success
 * and fail events, both handlers pass their text key to ShowPopup, and that opens the first
 * accept-message view among the canvas root's views. OnDestroy takes both handlers off again.
 */
#include "foundation/easter_eggs/ShowPopUpOnEasterEggIntroduceName.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::EasterEggs {

void ShowPopUpOnEasterEggIntroduceName::Start() {
    // With no manager set, nothing is subscribed and the component stays idle.
    if (auto* manager = easterEggsManager.Get()) {
        success_ =
            manager->OnActivateYoutuberSuccess.Add(this, &ShowPopUpOnEasterEggIntroduceName::OnSuccess);
        fail_ = manager->OnActivateYoutuberFail.Add(this, &ShowPopUpOnEasterEggIntroduceName::OnFail);
    }
}

void ShowPopUpOnEasterEggIntroduceName::OnDestroy() {
    if (auto* manager = easterEggsManager.Get()) {
        manager->OnActivateYoutuberSuccess.Remove(success_);
        manager->OnActivateYoutuberFail.Remove(fail_);
    }
    success_ = {};
    fail_ = {};
}

// The name is not used: the success text is the same for every channel.
void ShowPopUpOnEasterEggIntroduceName::OnSuccess(const std::string&) {
    ShowPopup(successText);
}

void ShowPopUpOnEasterEggIntroduceName::OnFail() {
    ShowPopup(failText);
}

void ShowPopUpOnEasterEggIntroduceName::ShowPopup(const std::string& key) {
    if (canvasRoot == nullptr) {
        Engine::Log::Error("ShowPopUpOnEasterEggIntroduceName on '" + gameObject().name +
                           "': no canvas root was injected; no popup is shown");
        return;
    }
    auto* popup = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IPopupAcceptMessageView>(
        canvasRoot->GameViews());
    // A canvas without such a view is passed over silently, while a missing canvas root is logged.
    if (popup == nullptr) {
        return;
    }
    // The provider is optional; a default token stands in for it.
    const Engine::CancellationToken token = cancellationTokenProvider != nullptr
                                                ? cancellationTokenProvider->GetToken()
                                                : Engine::CancellationToken{};
    popup->ShowAndWaitToAccept(key, token).Forget();
}

}  // namespace Zundrel::Game::EasterEggs
