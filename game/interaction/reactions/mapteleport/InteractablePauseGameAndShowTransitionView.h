#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interactables/Interactable.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Vorn::Code::UISelection {

// A map point that covers the screen with the transition view, game time stopped during the fade in,
// while its reactions run (the teleport), then uncovers it.
class InteractablePauseGameAndShowTransitionView : public Zundrel::Game::Interaction::Interactable {
public:
    int waitingMiliseconds = 2000;
    std::string transitionViewMessage;                    // localisation key of the title
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;  // injected
    Zundrel::Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
    Zundrel::Game::IPauseController* pauseController = nullptr;                        // injected
    Zundrel::Views::ISceneTransitionView* sceneTransitionView = nullptr;               // injected

    static constexpr float kFadeInSeconds = 3.0f;
    static constexpr float kFadeOutSeconds = 1.5f;

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("waitingMiliseconds", &InteractablePauseGameAndShowTransitionView::waitingMiliseconds);
        f.Field("transitionViewMessage", &InteractablePauseGameAndShowTransitionView::transitionViewMessage);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractablePauseGameAndShowTransitionView::timeAdapter);
        f.Inject(&InteractablePauseGameAndShowTransitionView::localizationService);
        f.Inject(&InteractablePauseGameAndShowTransitionView::pauseController);
        f.Inject(&InteractablePauseGameAndShowTransitionView::sceneTransitionView);
    }

    // A registration list of its own, which nothing raises.
    Zundrel::Engine::Event<>& OnInteract() override { return ownOnInteract_; }
    Zundrel::Engine::Task<> ItemResponseToInteraction(Zundrel::Engine::CancellationToken token) override;
    // The same cover and uncover without the reactions.
    Zundrel::Engine::Task<> DoAction(Zundrel::Engine::CancellationToken token);

private:
    Zundrel::Engine::Task<> Cover(Zundrel::Engine::CancellationToken token);
    Zundrel::Engine::Task<> Uncover(Zundrel::Engine::CancellationToken token);

    Zundrel::Engine::Event<> ownOnInteract_;
};

}  // namespace Vorn::Code::UISelection
