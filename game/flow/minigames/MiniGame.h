#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IMiniGame.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game {

// The base of the challenges a level adds: the item in the player's hand is dropped and hidden while
// the challenge runs and taken back into the hand afterwards, also when the challenge fails or is
// cancelled (the failure still reaches the caller).
class MiniGame : public Engine::Component, public IMiniGame {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MiniGame::player);
    }

    Engine::Event<>& OnSaveObjectInHand() override { return onSaveObjectInHand_; }
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override;
    // The challenge itself: true when won.
    virtual Engine::Task<bool> PlayMinigameSequence(Engine::CancellationToken token) = 0;

    Player::IPlayer* player = nullptr;                 // injected
    Interaction::IGrabbable* itemGrabbable = nullptr;  // the item put aside, while it is

private:
    void SaveObjectInHand();
    Engine::Task<> RecoverObjectInHand(Engine::CancellationToken token);
    // Puts the item back into the world after a failed challenge and tries to take it into the hand.
    Engine::Task<> RecoverObjectAfterFailure(Engine::CancellationToken token);
    Player::IItemsGrabber* Grabber() const;
    // The item put aside, or null when there is none or its object is gone.
    Interaction::IGrabbable* ItemAside() const;

    Engine::Event<> onSaveObjectInHand_;
    Engine::Ref<Engine::SceneObject> itemObject_;  // the object of itemGrabbable, to see it die
};

// Tells the player, on the HUD's message line, that the item in the hand was put aside for a mini-game.
class ShowTextOnMinigameSaveObjectInHand final : public Engine::Component {
public:
    std::string text;  // localisation key

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextOnMinigameSaveObjectInHand::text);
    }
    void Inject(Views::ICanvasRoot* root, Localization::ILocalizationService* locService,
                Utils::ICancellationTokenProvider* cancellationTokenProvider) {
        canvasRoot = root;
        localizationService = locService;
        ctProvider = cancellationTokenProvider;
    }

    void Start() override;
    void OnDestroy() override;

    Localization::ILocalizationService* localizationService = nullptr;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;
    IMiniGame* miniGame = nullptr;  // found on the object at start
    Views::ICanvasRoot* canvasRoot = nullptr;

private:
    void OnSaveObjectInHand();

    Engine::Ref<Engine::Component> miniGameOwner_;  // the component behind miniGame
};

}  // namespace Zundrel::Game
