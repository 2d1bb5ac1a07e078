/*
 * Answers a greeted channel with a message on the HUD. Start finds the manager in the world and
 * subscribes; OnSuccess receives only the name, asks the manager for the channel, puts its display
 * name into the localised text and hands that to the first game message view. If the manager,
 * channel, canvas root or view is missing, the handler ends without a message or a log entry.
 */
#include "foundation/easter_eggs/ShowYoutuberTextOnAchieveCheckableEvent.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/interface/TextReplace.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {

void ShowYoutuberTextOnAchieveCheckableEvent::Start() {
    // Looked up once, so a manager that appears later is not heard.
    manager_ = world().FindObjectOfType<EasterEggs::EasterEggsManager>();
    if (auto* manager = manager_.Get()) {
        success_ =
            manager->OnActivateYoutuberSuccess.Add(this, &ShowYoutuberTextOnAchieveCheckableEvent::OnSuccess);
        fail_ = manager->OnActivateYoutuberFail.Add(this, &ShowYoutuberTextOnAchieveCheckableEvent::OnFail);
    }
}

void ShowYoutuberTextOnAchieveCheckableEvent::OnDestroy() {
    if (auto* manager = manager_.Get()) {
        manager->OnActivateYoutuberSuccess.Remove(success_);
        manager->OnActivateYoutuberFail.Remove(fail_);
    }
    success_ = {};
    fail_ = {};
}

void ShowYoutuberTextOnAchieveCheckableEvent::OnSuccess(const std::string& name) {
    auto* manager = manager_.Get();
    const EasterEggs::EasterEggData* channel = manager != nullptr ? manager->GetChannelByName(name) : nullptr;
    if (channel == nullptr || canvasRoot == nullptr) {
        return;
    }
    // Despite its name, this holds the text to fill in; it is the bare key only when there is no
    // localisation service.
    const std::string key =
        localizationService != nullptr ? localizationService->GetLocalizedText(msg_key) : msg_key;
    // With the text "Hi {0}" and the channelName "Abc", the message is "Hi Abc".
    const std::string text = Utils::ReplaceAll(key, "{0}", channel->channelName);
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    Engine::CancellationToken token = cancellationTokenProvider != nullptr
                                          ? cancellationTokenProvider->GetToken()
                                          : Engine::CancellationToken();
    view->ShowMessage(text, std::move(token), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Forget();
}

}  // namespace Zundrel::Game::Environment
