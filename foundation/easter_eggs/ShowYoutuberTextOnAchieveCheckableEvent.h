#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Environment {

// Greets the video creator whose channel the player typed, on the HUD message line. It listens to the
// scene's easter-egg manager, not to a checkable event; without a manager it stays inert.
class ShowYoutuberTextOnAchieveCheckableEvent final : public Engine::Component {
public:
    std::string msg_key;                       // localisation key; "{0}" becomes the channel's name
    Views::ICanvasRoot* canvasRoot = nullptr;  // injected
    Localization::ILocalizationService* localizationService = nullptr;       // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("msg_key", &ShowYoutuberTextOnAchieveCheckableEvent::msg_key);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowYoutuberTextOnAchieveCheckableEvent::canvasRoot);
        f.Inject(&ShowYoutuberTextOnAchieveCheckableEvent::localizationService);
        f.Inject(&ShowYoutuberTextOnAchieveCheckableEvent::cancellationTokenProvider);
    }

    void Start() override;
    // Takes its handlers off, so a manager that outlives it never calls into a dead component.
    void OnDestroy() override;

private:
    void OnSuccess(const std::string& name);
    void OnFail() {}

    Engine::Ref<EasterEggs::EasterEggsManager> manager_;  // found when started
    Engine::EventHandle success_;
    Engine::EventHandle fail_;
};

}  // namespace Zundrel::Game::Environment
