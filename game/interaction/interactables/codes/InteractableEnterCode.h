#pragma once

#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/IEnterCodeView.h"
#include "game/puzzles/interface/IPasswordsProvider.h"

namespace Zundrel::Game::Interaction {

// A lock that opens with a level code: interacting opens the digit-wheel screen, and the right code
// closes it and runs the lock's reactions. Cancelling, or being killed meanwhile, closes it without effect.
class InteractableEnterCode final : public Interactable {
public:
    std::string passwordID;

    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("passwordID", &InteractableEnterCode::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableEnterCode::gameInputControllerManager);
        f.Inject(&InteractableEnterCode::player);
        f.Inject(&InteractableEnterCode::passwordsProvider);
    }

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Player::IPlayer* player = nullptr;                                         // injected
    IPasswordsProvider* passwordsProvider = nullptr;                           // injected

private:
    void OnCancel();
    void OnCode(const std::string& code);
    Engine::Task<> Cancel();
    Engine::Task<> Enter(std::string code);

    std::optional<Engine::TaskCompletionSource<bool>> entry_;  // the open entry's result
    Engine::InterfaceRef<Puzzles::IEnterCodeView> view_;       // the wheels of the open entry
    Engine::CancellationToken token_;                          // the open entry's interaction token
};

}  // namespace Zundrel::Game::Interaction
