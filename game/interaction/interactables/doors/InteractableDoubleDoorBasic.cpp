/*
 * Moves several doors as one: ItemResponseToInteraction runs the wings and the base response
 * together, then raises the open or close event according to the first wing. moving_ is the gate
 * against overlapping interactions, cleared at the end or, when an automatic close follows, by
 * CloseAutomatic. SetOpen and SetClosed bypass that gate and the start and end events, and pose
 * the wings one after another.
 */
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"

#include <exception>
#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/log/Log.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Game::Interaction {

namespace {
constexpr int kCloseAutomaticMilliseconds = 2000;
}  // namespace

void InteractableDoubleDoorBasic::Inject(Utils::ITimeAdapter* timeAdapter) {
    timeAdapter_ = timeAdapter;
}

bool InteractableDoubleDoorBasic::IsOpen() const {
    // An empty list and a destroyed first wing are handled alike.
    const InteractableOpenClose* first = doors.empty() ? nullptr : doors.front().Get();
    if (first == nullptr) {
        Engine::Log::Error("Esta puerta doble no tiene su referencia a la puerta");
        return false;
    }
    return first->IsOpen();
}

Engine::Task<> InteractableDoubleDoorBasic::InteractWings(Engine::CancellationToken cancellationToken) {
    std::vector<Engine::Task<bool>> wings;
    wings.reserve(doors.size());
    for (const Engine::Ref<InteractableOpenClose>& door : doors) {
        if (InteractableOpenClose* wing = door.Get()) {
            // The wings' results are not looked at: a refusing wing stays put, the others move.
            wings.push_back(wing->Interact(cancellationToken));
        }
    }
    Engine::Task<> response = Interactable::ItemResponseToInteraction(cancellationToken);
    // The inner WhenAll folds the wings into one task and the outer joins it with the response:
    // two live wings give one task for both, awaited beside the base response.
    return Engine::WhenAll(Engine::WhenAll(std::move(wings)), response);
}

Engine::Task<> InteractableDoubleDoorBasic::ItemResponseToInteraction(
    Engine::CancellationToken cancellationToken) {
    if (moving_) {
        co_return;
    }
    // Set before the event, so a listener that interacts again is refused.
    moving_ = true;
    onStartInteraction_.Invoke();
    try {
        co_await InteractWings(cancellationToken);
    } catch (...) {
        // A failed wing must not leave the double door refusing every later interaction.
        moving_ = false;
        throw;
    }
    // Read after the wings have finished. If the first wing refused and stayed closed while the
    // second opened, onClose_ is raised.
    const bool open = IsOpen();
    (open ? onOpen_ : onClose_).Invoke();
    if (open && openAndCloseAutomatic) {
        // moving_ stays true here and passes to CloseAutomatic, so the end event below is raised
        // while interactions are still refused.
        CloseAutomatic(cancellationToken).Forget();
    } else {
        moving_ = false;
    }
    onEndInteraction_.Invoke();
}

Engine::Task<> InteractableDoubleDoorBasic::CloseAutomatic(Engine::CancellationToken cancellationToken) {
    std::exception_ptr failure;
    try {
        if (timeAdapter_ != nullptr) {
            co_await timeAdapter_->Delay(kCloseAutomaticMilliseconds, cancellationToken);
        }
        // Asked again because SetClosed ignores moving_ and may have closed the wings during the
        // wait.
        if (IsOpen()) {
            co_await InteractWings(cancellationToken);
        }
    } catch (...) {
        // Kept and rethrown later, so that success and failure both pass the line that clears
        // moving_.
        failure = std::current_exception();
    }
    // Cleared also when the wait is cancelled (the wings stay open): else the double door would refuse
    // every interaction for the rest of the game.
    moving_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Engine::Task<> InteractableDoubleDoorBasic::SetOpen(bool, bool) {
    for (const Engine::Ref<InteractableOpenClose>& door : doors) {
        if (InteractableOpenClose* wing = door.Get()) {
            co_await wing->SetOpen(true, false);
        }
    }
    // Raised after the last wing has been posed, and also when there are no live wings.
    onOpen_.Invoke();
}

Engine::Task<> InteractableDoubleDoorBasic::SetClosed(bool, bool) {
    for (const Engine::Ref<InteractableOpenClose>& door : doors) {
        if (InteractableOpenClose* wing = door.Get()) {
            co_await wing->SetClosed(true, false);
        }
    }
    onClose_.Invoke();
}

void InteractableDoubleDoorBasic::SetClosed() {
    // The task is dropped, so callers such as CloseInteractableDoorOnEnable cannot wait for the
    // wings.
    SetClosed(true, false).Forget();
}

}  // namespace Zundrel::Game::Interaction
