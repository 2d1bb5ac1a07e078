#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ISaveLoadService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/CharacterBehaviour.h"
#include "game/flow/interface/GameTimer.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Interaction reactions that steer the level's flow: characters, timers, mini games, tutorial steps and
// the premium trap skin.
namespace Zundrel::Game::Interaction {

// Begins a background character's behaviour after a delay on the app-wide token; with doJustOnce,
// only the first interaction goes ahead.
class BeginCharacterBehaviourWithDelayOnInteract final : public OnInteract {
public:
    Engine::Ref<Character::CharacterBehaviour> characterBehaviour;
    float secondsDelay = 1.0f;
    bool doJustOnce = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterBehaviour", &BeginCharacterBehaviourWithDelayOnInteract::characterBehaviour);
        f.Field("secondsDelay", &BeginCharacterBehaviourWithDelayOnInteract::secondsDelay);
        f.Field("doJustOnce", &BeginCharacterBehaviourWithDelayOnInteract::doJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&BeginCharacterBehaviourWithDelayOnInteract::timeAdapter);
        f.Inject(&BeginCharacterBehaviourWithDelayOnInteract::ctProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    bool done_ = false;  // an interaction went ahead; never cleared
};

// Runs the level's game timer for the current difficulty's seconds and lasts as long as the run.
class InitGameTimerOnInteract final : public OnInteract {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;
    Engine::Ref<Utils::ByDifficultyFloatProvider> timerSeconds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &InitGameTimerOnInteract::gameTimer);
        f.Field("timerSeconds", &InitGameTimerOnInteract::timerSeconds);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

class CancelGameTimerOnInteract final : public OnInteract {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &CancelGameTimerOnInteract::gameTimer);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Plays the mini game on the referenced object (its IMiniGame) and lasts as long as it.
class PlayMiniGameOnInteract final : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> miniGame;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("miniGame", &PlayMiniGameOnInteract::miniGame);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Plays the tutorial step on the referenced object (its IGame) and lasts as long as it.
class PlayControlsTutorialOnInteract final : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> controlsTutorial;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("controlsTutorial", &PlayControlsTutorialOnInteract::controlsTutorial);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Unlocks the premium trap skin: saved first, then the setting, then a popup the player need not
// answer for the interaction to end.
class UnlockTrapSkinOnInteract final : public OnInteract {
public:
    static constexpr const char* kSkinUnlockedMessageKey = "popup_trap_skin_unlocked";

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&UnlockTrapSkinOnInteract::settings);
        f.Inject(&UnlockTrapSkinOnInteract::canvasRoot);
        f.Inject(&UnlockTrapSkinOnInteract::saveLoadService);
        f.Inject(&UnlockTrapSkinOnInteract::ctProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    Zundrel::Data::ISettings* settings = nullptr;                // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                    // injected
    Zundrel::Data::ISaveLoadService* saveLoadService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;     // injected
};

}  // namespace Zundrel::Game::Interaction
