/*
 * Carries out the reactions that enable, disable, start or unselect other elements, and the two
 * that pick a target by level code. References that resolve to nothing are skipped without a log
 * entry, whereas a bad level code throws. Both code-driven reactions get their index from
 * PositionByPassword, which checks it against the size of the very list they then index.
 */
#include "game/interaction/reactions/flow/InteractableReactions.h"

#include <charconv>
#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

namespace {

// The single place where an empty or destroyed reference is passed over, so callers need no check
// of their own.
void SetInteractableEnabled(const Engine::Ref<Interactable>& interactable, bool value) {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(value);
    }
}

// The position the level code names in a list of `count`; throws, naming the reaction, when the code
// is missing, is not a whole number or is not a position of the list.
size_t PositionByPassword(const Engine::Component& reaction, const char* type,
                          const IPasswordsProvider* passwords, const std::string& passwordID,
                          size_t count) {
    const std::string where = std::string(type) + " on '" + reaction.gameObject().name + "'";
    if (passwords == nullptr) {
        throw std::runtime_error(where + ": no level codes are bound");
    }
    const std::optional<std::string> code = passwords->GetPassword(passwordID);
    if (!code.has_value()) {
        throw std::runtime_error(where + ": no level code '" + passwordID + "'");
    }
    long long value = 0;
    const char* end = code->data() + code->size();
    // from_chars skips no leading spaces and takes no plus sign, so " 3" and "+3" fail here. "12a"
    // parses as 12 but leaves rest short of end, and a number too large for long long comes back
    // as an error.
    const auto [rest, error] = std::from_chars(code->data(), end, value);
    if (error != std::errc() || rest != end || code->empty()) {
        throw std::runtime_error(where + ": level code '" + passwordID + "' is not a whole number");
    }
    // The sign is tested first, so the cast only sees values from 0 up. With a count of 3, codes
    // "0" to "2" pass, while "3" and "-1" throw; an empty list rejects every code.
    if (value < 0 || static_cast<unsigned long long>(value) >= count) {
        throw std::runtime_error(where + ": level code '" + passwordID + "' = " + *code +
                                 " is not a position of the list");
    }
    return static_cast<size_t>(value);
}

}  // namespace

Engine::Task<> EnableInteractableOnInteract::DoOnInteract(Engine::CancellationToken) {
    SetInteractableEnabled(interactable, true);
    return Engine::CompletedTask();
}

Engine::Task<> DisableInteractableOnInteract::DoOnInteract(Engine::CancellationToken) {
    SetInteractableEnabled(interactable, false);
    return Engine::CompletedTask();
}

Engine::Task<> EnableMultipleInteractableOnInteract::DoOnInteract(Engine::CancellationToken) {
    for (const Engine::Ref<Interactable>& each : interactables) {
        SetInteractableEnabled(each, true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> InteractInteractableOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (Interactable* target = interactable.Get()) {
        target->Interact(cancellationToken).Forget();
    }
    return Engine::CompletedTask();
}

void UnselectOnInteract::Awake() {
    // A selectable set in the scene wins; the lookup on the component's own object is only the
    // fallback.
    if (!selectable) {
        selectable = gameObject().GetComponent<Selectable>();
    }
}

Engine::Task<> UnselectOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (Selectable* target = selectable.Get()) {
        target->Unselect();
    }
    return Engine::CompletedTask();
}

Engine::Task<> ActiveGameObjectByPasswordOnInteract::DoOnInteract(Engine::CancellationToken) {
    const size_t position = PositionByPassword(*this, "ActiveGameObjectByPasswordOnInteract",
                                               passwordsProvider, passwordID, gameObjects.size());
    // The position is already known to be below gameObjects.size(), so the index needs no further
    // check.
    for (const Engine::Ref<Engine::SceneObject>& object : gameObjects[position].objects) {
        if (Engine::SceneObject* target = object.Get()) {
            target->SetActive(true);
        }
    }
    // Makes this a coroutine, so an exception from PositionByPassword goes through the task's
    // promise.
    co_return;
}

Engine::Task<> ActiveInteractableByPasswordOnInteract::DoOnInteract(Engine::CancellationToken) {
    const size_t position = PositionByPassword(*this, "ActiveInteractableByPasswordOnInteract",
                                               passwordsProvider, passwordID, interactables.size());
    SetInteractableEnabled(interactables[position], true);
    co_return;
}

}  // namespace Zundrel::Game::Interaction
