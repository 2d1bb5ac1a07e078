#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::EasterEggs {

// Confirms the typed name with the message popup: successText for a greeted channel, failText otherwise.
// It does not wait for the player to accept.
class ShowPopUpOnEasterEggIntroduceName final : public Engine::Component {
public:
    Engine::Ref<EasterEggsManager> easterEggsManager;
    std::string successText;  // localisation keys
    std::string failText;
    Views::ICanvasRoot* canvasRoot = nullptr;                                // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("easterEggsManager", &ShowPopUpOnEasterEggIntroduceName::easterEggsManager);
        f.Field("successText", &ShowPopUpOnEasterEggIntroduceName::successText);
        f.Field("failText", &ShowPopUpOnEasterEggIntroduceName::failText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowPopUpOnEasterEggIntroduceName::canvasRoot);
        f.Inject(&ShowPopUpOnEasterEggIntroduceName::cancellationTokenProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnSuccess(const std::string& name);
    void OnFail();
    void ShowPopup(const std::string& key);

    Engine::EventHandle success_;
    Engine::EventHandle fail_;
};

}  // namespace Zundrel::Game::EasterEggs
