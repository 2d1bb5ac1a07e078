#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/input/views/GameInputButtonView.h"

namespace Zundrel::Views::Input {

// Between the start and the end of a game, hides the listed hint buttons when a checkable event is
// achieved and shows them again when it is failed.
class ShowOrHideHintButtonOnAchieveCheckableEvent final : public Engine::Component {
public:
    std::vector<Engine::Ref<GameInputHintButtonView>> hintButtonsToShow;
    std::string eventToCheckName;

    void Start() override;
    void OnDestroy() override;
    void SubscribeEvents();
    void UnsubscribeEvents();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hintButtonsToShow", &ShowOrHideHintButtonOnAchieveCheckableEvent::hintButtonsToShow);
        f.Field("eventToCheckName", &ShowOrHideHintButtonOnAchieveCheckableEvent::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowOrHideHintButtonOnAchieveCheckableEvent::checkableEventsProvider);
        f.Inject(&ShowOrHideHintButtonOnAchieveCheckableEvent::ctProvider);
        f.Inject(&ShowOrHideHintButtonOnAchieveCheckableEvent::gameRestarter);
    }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                       // injected
    Game::IGameRestarter* gameRestarter = nullptr;                                 // injected

private:
    void HideButtons();
    void ShowButtons();

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;  // listened to during a game
    Engine::EventHandle achieveHandle_;
    Engine::EventHandle failHandle_;
    bool subscribedToRestarter_ = false;
};

}  // namespace Zundrel::Views::Input
