#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/interaction/interface/InteractableByCheckableEvent.h"
#include "game/puzzles/interface/IFirstPuzzleManager.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Puzzles {

// Before a new day's set-up is chosen, uses once more every listed interactable whose event the player
// has achieved, so solved parts of the starting room stay solved.
class FirstPuzzlesStateChecker : public Engine::Component, public IFirstPuzzlesStateChecker {
public:
    std::vector<Interaction::InteractableByCheckableEvent> interactables;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;        // injected

    // Starts each interaction without waiting; the interactable's own conditions still apply.
    void CheckCompletedPuzles() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &FirstPuzzlesStateChecker::interactables);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FirstPuzzlesStateChecker::checkableEventsProvider);
        f.Inject(&FirstPuzzlesStateChecker::cancellationTokenProvider);
    }
};

}  // namespace Zundrel::Game::Puzzles
