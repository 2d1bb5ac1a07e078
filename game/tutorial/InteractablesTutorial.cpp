/*
 * Takes the player through a list of interactions, giving each object a tutorial name and label
 * while it is waited for and putting the names back at the end. Each entry gets its own NewStep
 * and waits in AwaitAction for the object's OnInteract, while the objects in selectableHuds stay
 * active and labelled throughout. The component can be destroyed during a wait, so its reference
 * is tested before members are used again. Cancellation goes through the same clean-up before it
 * reaches the caller.
 */
#include "game/tutorial/InteractablesTutorial.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IHUD.h"
#include "game/player/interface/IInteractableHUD.h"

namespace Zundrel::Game::Tutorial {

namespace {

// Gives null for an empty reference as well as for an object without that component, so callers
// test once.
template <class I>
I* On(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* target = object.Get();
    return target != nullptr ? target->GetComponent<I>() : nullptr;
}

}  // namespace

Engine::Task<bool> InteractablesTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    const Engine::Ref<ControlsTutorial> self(this);
    // Nothing awaits this task; the first entry of the loop replaces the step with its own.
    NewStep(cancellationToken).Forget();
    // Takes the handler off the button of an earlier play before interactInputView_ is
    // overwritten; afterwards that button could no longer be reached.
    LeaveInteractButton();
    Input::IGameInputController* scheme =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    interactInputView_.Reset(scheme != nullptr ? scheme->InteractInputView() : nullptr);
    if (Views::Input::IGameInputView* button = interactInputView_.Get()) {
        button->OnShow().Add(this, &InteractablesTutorial::HighLightInteractInputView);
    }

    for (const SelectableHud& hud : selectableHuds) {
        if (Engine::SceneObject* object = hud.Selectable.Get()) {
            object->SetActive(true);
            if (auto* interactable = object->GetComponent<Interaction::IInteractable>()) {
                interactable->SetEnabled(true);
            }
            SetLabel(object, localizationService->GetLocalizedText(hud.TutorialHudText));
        }
    }

    bool last = false;
    std::exception_ptr fault;
    try {
        for (InteractableTutorialMode& mode : interactablesTutorial) {
            // A settled step cannot be waited on again, so each entry needs a fresh one. After a
            // kill has ended entry 1 with false, entry 2 still waits for its own interaction.
            Engine::Task<bool> step = NewStep(cancellationToken);
            if (auto* selectable = On<Interaction::ISelectable>(mode.Selectable)) {
                // Read before the tutorial name is set and stored in the entry itself, for the
                // restoring loop below.
                mode.OriginalItemName = selectable->ItemName();
                selectable->SetLocalizedName(localizationService->GetLocalizedText(mode.TutorialItemName));
            }
            auto* interactable = On<Interaction::IInteractable>(mode.Interactable);
            if (interactable == nullptr) {
                Engine::Log::Error(
                    "InteractablesTutorial on '" + gameObject().name +
                    "': an entry of 'interactablesTutorial' has no interactable; it is skipped");
                // A skipped entry counts as not done: if entry 1 returned true and entry 2, the
                // last, has no interactable, the result is false.
                last = false;
                continue;
            }
            interactable->SetEnabled(true);
            SetLabel(mode.Selectable.Get(), localizationService->GetLocalizedText(mode.TutorialHudText));
            // The raw pointer may dangle after the wait, so the interactable is disabled through
            // this reference.
            const Engine::InterfaceRef<Interaction::IInteractable> waited(interactable);
            last = co_await AwaitAction(self, &interactable->OnInteract(), Engine::ComponentOf(interactable),
                                        std::move(step));
            // The loop's list and the label lookup belong to this component, so nothing more can
            // be done without it.
            if (self.Get() == nullptr) {
                co_return last;
            }
            SetLabel(mode.Selectable.Get(), "");
            if (waited) {
                waited->SetEnabled(false);
            }
        }
    } catch (...) {
        fault = std::current_exception();
    }
    // Needed besides the test in the loop, because an exception from the wait jumps past that one.
    if (self.Get() == nullptr) {
        co_return last;
    }

    // Runs over the whole list, including entries that were skipped. An empty stored name is not
    // written back.
    for (const InteractableTutorialMode& mode : interactablesTutorial) {
        if (auto* selectable = On<Interaction::ISelectable>(mode.Selectable);
            selectable != nullptr && !mode.OriginalItemName.empty()) {
            selectable->SetItemName(mode.OriginalItemName);
            selectable->SetLocalizedName(localizationService->GetLocalizedText(mode.OriginalItemName));
        }
    }
    for (const SelectableHud& hud : selectableHuds) {
        if (Engine::SceneObject* object = hud.Selectable.Get()) {
            SetLabel(object, "");
            object->SetActive(false);
        }
    }
    LeaveInteractButton();
    // Thrown on only now, with names, labels and the button handler already cleaned up.
    if (fault != nullptr) {
        std::rethrow_exception(fault);
    }
    co_return last;
}

void InteractablesTutorial::OnDestroy() {
    LeaveInteractButton();
    ControlsTutorial::OnDestroy();
}

void InteractablesTutorial::HighLightInteractInputView() {
    if (Views::Input::IGameInputView* button = interactInputView_.Get()) {
        button->SetHighLight(true);
    }
}

void InteractablesTutorial::LeaveInteractButton() {
    if (Views::Input::IGameInputView* button = interactInputView_.Get()) {
        button->OnShow().Remove(this, &InteractablesTutorial::HighLightInteractInputView);
    }
    interactInputView_.Reset();
}

Engine::Text* InteractablesTutorial::LabelOf(Engine::SceneObject* object) const {
    auto* selectable = object != nullptr ? object->GetComponent<Interaction::ISelectable>() : nullptr;
    if (selectable == nullptr || itemsInteractorPreview == nullptr) {
        return nullptr;
    }
    // Labels are matched by the identity of their selectable, and the first match that has a HUD
    // wins; one without a HUD is passed over.
    for (Player::IInteractableHUD* label : itemsInteractorPreview->AllInteractableHuds()) {
        if (label != nullptr && label->Selectable() == selectable && label->Hud() != nullptr) {
            return label->Hud()->IconText();
        }
    }
    return nullptr;
}

// An object without a label is ignored, so callers can set or clear text without checking first.
void InteractablesTutorial::SetLabel(Engine::SceneObject* object, const std::string& text) const {
    if (Engine::Text* label = LabelOf(object)) {
        label->text = text;
    }
}

}  // namespace Zundrel::Game::Tutorial
