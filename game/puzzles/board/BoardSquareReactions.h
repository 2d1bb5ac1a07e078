#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/ParticleEffect.h"
#include "game/puzzles/interface/IBoardSquare.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Puzzles::Board {

// Base of the reactions to the square on the same object: each binds its handlers when it starts and
// drops them when destroyed; without a square it does nothing.
class BoardSquareReaction : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    // Adds the reaction's handlers through Listen.
    virtual void Bind(IBoardSquare& square) = 0;
    template <class Handler>
    void Listen(Engine::Event<>& event, Handler handler) {
        subscriptions_.push_back({&event, event.Add(std::move(handler))});
    }
    // The uncheck the reactions with justEnemyUncheck follow: the enemy's or the player's, never both.
    static Engine::Event<>& UncheckEvent(IBoardSquare& square, bool justEnemyUncheck) {
        return justEnemyUncheck ? square.OnEnemyUncheck() : square.OnUncheck();
    }

private:
    struct Subscription {
        Engine::Event<>* event;
        Engine::EventHandle handle;
    };
    Engine::InterfaceRef<IBoardSquare> square_;
    std::vector<Subscription> subscriptions_;
};

// Achieves a checkable event when the square is unchecked.
class AchieveCheckableEventOnCheckBoardSquare : public BoardSquareReaction {
public:
    std::string eventName;
    bool justEnemyUncheck = false;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventName", &AchieveCheckableEventOnCheckBoardSquare::eventName);
        f.Field("justEnemyUncheck", &AchieveCheckableEventOnCheckBoardSquare::justEnemyUncheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnCheckBoardSquare::checkableEventsProvider);
    }

protected:
    void Bind(IBoardSquare& square) override;

private:
    void Achieve();
};

// On check one object of the set, drawn at random, is on and the others off; on uncheck all are off.
class ActiveObjectOnCheckBoardSquare : public BoardSquareReaction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToActive", &ActiveObjectOnCheckBoardSquare::objectsToActive);
    }

protected:
    void Bind(IBoardSquare& square) override;

private:
    void ActiveOne();
    void DisableAll();
};

// When the square is unchecked, the transport under transportsParent that carries the player lets him off.
class FreePlayerFromTransportOnCheckBoardSquare : public BoardSquareReaction {
public:
    Engine::Ref<Engine::SceneObject> transformWhereLeavePlayer;
    Engine::Ref<Engine::SceneObject> transportsParent;
    bool justEnemyUncheck = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereLeavePlayer",
                &FreePlayerFromTransportOnCheckBoardSquare::transformWhereLeavePlayer);
        f.Field("transportsParent", &FreePlayerFromTransportOnCheckBoardSquare::transportsParent);
        f.Field("justEnemyUncheck", &FreePlayerFromTransportOnCheckBoardSquare::justEnemyUncheck);
    }

protected:
    void Bind(IBoardSquare& square) override;

private:
    void FreePlayer();
};

// Starts a cutscene, without waiting for it, when the square is unchecked.
class PlayCutsceneOnUncheckSquare : public BoardSquareReaction {
public:
    std::string cutsceneName;
    bool keepCutsceneActive = false;
    bool showPlayerAndEnemies = true;
    bool justEnemyUncheck = false;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;   // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &PlayCutsceneOnUncheckSquare::cutsceneName);
        f.Field("keepCutsceneActive", &PlayCutsceneOnUncheckSquare::keepCutsceneActive);
        f.Field("showPlayerAndEnemies", &PlayCutsceneOnUncheckSquare::showPlayerAndEnemies);
        f.Field("justEnemyUncheck", &PlayCutsceneOnUncheckSquare::justEnemyUncheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnUncheckSquare::cutsceneManager);
        f.Inject(&PlayCutsceneOnUncheckSquare::ctProvider);
    }

protected:
    void Bind(IBoardSquare& square) override;

private:
    void Play();
};

// Plays particles when a check of the square is announced.
class PlayParticleSystemOnPreCheckBoardSquare : public BoardSquareReaction {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemOnPreCheckBoardSquare::ps);
    }

protected:
    void Bind(IBoardSquare& square) override;

private:
    void PlayParticles();
};

}  // namespace Zundrel::Game::Puzzles::Board
