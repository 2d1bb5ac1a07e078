#pragma once

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGame.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Tutorial {

// One step of the tutorial: it points at a control, waits for the player to use it once and returns
// true, or false when the step was ended (a kill, the tutorial quit). A cancelled token ends the step
// as cancelled.
class ControlsTutorial : public Engine::Component, public virtual IGame {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ControlsTutorial::player);
    }

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override = 0;
    // Leaves the kill and ends a pending step with false.
    void EndTutorial();
    void QuitTutorial() { EndTutorial(); }

    // A kill ends the step being played.
    void Start() override;
    void OnDestroy() override;

    // Awaits the step while `trigger` (an event of `owner`, when that is a component) completes it; the
    // handler is gone when this ends, also by a cancellation.
    static Engine::Task<bool> AwaitAction(Engine::Ref<ControlsTutorial> self, Engine::Event<>* trigger,
                                          Engine::Component* owner, Engine::Task<bool> step);

    Player::IPlayer* player = nullptr;  // injected

protected:
    // Makes the pending step and returns its task; the token's cancellation cancels it.
    Engine::Task<bool> NewStep(Engine::CancellationToken cancellationToken);
    // The player did the step's action.
    void CompleteStep();

private:
    void Finish(bool done);
    void LeaveKill();

    std::optional<Engine::TaskCompletionSource<bool>> tcs_;  // the pending step
    Engine::CancellationRegistration cancelRegistration_;    // of the pending step's token
    Engine::InterfaceRef<Player::IPlayer> killListened_;     // whose kill ends the step
};

}  // namespace Zundrel::Game::Tutorial
