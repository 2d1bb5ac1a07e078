/*
 * Runs a puzzle whose interactables must be used in a given order, and gives the verdict only
 * after as many uses as there are listed objects. Each use raises a running count and is compared
 * with the turn stored for that object; one mismatch spoils the whole round. The verdict selects a
 * feedback component on the same object, and after a wrong round the puzzle resets once that
 * feedback has ended. A randomizer can draw the order, handing the turns to the password beside it
 * and placing the keys to match.
 */
#include "game/puzzles/order/OrderPuzzle.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/ListExtensions.h"
#include "game/interaction/interface/IInteractable.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Puzzles {

namespace {

// Replaces only the first material and leaves further slots alone; a renderer with no slots gets
// one, since front() needs a non-empty vector.
void SetMaterial(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers,
                 const Engine::AssetRef<Engine::Material>& material) {
    for (const Engine::Ref<Engine::MeshRenderer>& entry : renderers) {
        if (Engine::MeshRenderer* renderer = entry.Get()) {
            if (renderer->sharedMaterials.empty()) {
                renderer->sharedMaterials.push_back(material);
            } else {
                renderer->sharedMaterials.front() = material;
            }
        }
    }
}

}  // namespace

void PasswordOfInteractables::Start() {
    rightPasswordFeedback_ = gameObject().GetComponent<IRightPasswordFeedback>();
    wrongPasswordFeedback_ = gameObject().GetComponent<IWrongPasswordFeedback>();
    if (!rightPasswordFeedback_ || !wrongPasswordFeedback_) {
        Engine::Log::Error("PasswordOfInteractables on '" + gameObject().name +
                           "': a right and a wrong password feedback are needed on the same object");
    }
    interactables_.clear();
    handles_.clear();
    for (size_t i = 0; i < interactableObjects.size(); ++i) {
        const Engine::SceneObject* object = interactableObjects[i].Get();
        auto* interactable = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
        if (interactable == nullptr) {
            Engine::Log::Error("PasswordOfInteractables on '" + gameObject().name +
                               "': field 'interactableObjects[" + std::to_string(i) +
                               "]' carries no interactable");
        }
        // Added even when null, so that one index fits interactableObjects, interactables_,
        // handles_ and password alike.
        interactables_.emplace_back(interactable);
        handles_.push_back(interactable != nullptr
                               ? interactable->OnInteract().Add([this, i] { HandleUse(i).Forget(); })
                               : Engine::EventHandle{});
    }
}

// The handlers capture this, so they must be gone before the component is. Interactables that no
// longer exist are skipped.
void PasswordOfInteractables::OnDestroy() {
    for (size_t i = 0; i < interactables_.size(); ++i) {
        if (Interaction::IInteractable* interactable = interactables_[i].Get()) {
            interactable->OnInteract().Remove(handles_[i]);
        }
    }
}

void PasswordOfInteractables::SetPassword(const std::vector<int>& newPassword) {
    // A list of another length is ignored and the old password stays. The check uses the declared
    // field, so it also works before Start has filled interactables_.
    if (newPassword.size() == interactableObjects.size()) {
        password = newPassword;
    }
}

// password[i] is the turn, counted from 1, on which object i is due. With {2, 3, 1} the right
// order of rows is 2, 0, 1: the first use makes count_ 1 and matches password[2]. Starting with
// row 0 compares 1 with 2 and fails, but the verdict still waits for the third use.
Engine::Task<> PasswordOfInteractables::HandleUse(size_t row) {
    Interaction::IInteractable* used = interactables_[row].Get();
    if (used != nullptr) {
        used->SetEnabled(false);
    }
    ++count_;
    // The same interactable listed twice counts at its first place.
    auto first = std::find_if(interactables_.begin(), interactables_.end(),
                              [&](const auto& entry) { return entry.Get() == used; });
    const auto place = static_cast<size_t>(first - interactables_.begin());
    if (place >= password.size() || password[place] != count_) {
        rightPassword_ = false;
    }
    if (count_ != static_cast<int>(interactableObjects.size())) {
        co_return;
    }
    // The puzzle's lifetime bounds the feedback: nothing of it runs on once the puzzle is gone.
    const Engine::CancellationToken lifetime = LifetimeToken();
    if (rightPassword_) {
        if (IRightPasswordFeedback* feedback = rightPasswordFeedback_.Get()) {
            co_await feedback->ShowRightPasswordFeedback(lifetime);
        }
        co_return;
    }
    if (IWrongPasswordFeedback* feedback = wrongPasswordFeedback_.Get()) {
        co_await feedback->ShowWrongPasswordFeedback(lifetime);
    }
    // Stops here if the puzzle went away during the feedback, before the members below are
    // touched.
    lifetime.ThrowIfCancellationRequested();
    count_ = 0;
    rightPassword_ = true;
    for (const auto& entry : interactables_) {
        if (Interaction::IInteractable* interactable = entry.Get()) {
            interactable->SetEnabled(true);
        }
    }
}

Engine::Task<> RightPasswordFeedbackMaterials::ShowRightPasswordFeedback(
    Engine::CancellationToken cancellationToken) {
    co_await timeAdapter->Delay(1000, cancellationToken);
    SetMaterial(renderers, rightMaterial);
    // Achieved last, so its listeners find the right material already applied.
    checkableEventsProvider->GetCheckableEvent(eventToAchieveName)->Achieve();
}

Engine::Task<> WrongPasswordFeedbackMaterials::ShowWrongPasswordFeedback(
    Engine::CancellationToken cancellationToken) {
    // After the first wait the neutral material shows twice, for 200 and then 400, and the
    // renderers end on the initial one. The message is awaited too, so the caller resumes only
    // when it is done.
    co_await timeAdapter->Delay(1000, cancellationToken);
    SetMaterial(renderers, initialMaterial);
    co_await timeAdapter->Delay(200, cancellationToken);
    SetMaterial(renderers, neutralMaterial);
    co_await timeAdapter->Delay(200, cancellationToken);
    SetMaterial(renderers, initialMaterial);
    co_await timeAdapter->Delay(200, cancellationToken);
    SetMaterial(renderers, neutralMaterial);
    co_await timeAdapter->Delay(400, cancellationToken);
    SetMaterial(renderers, initialMaterial);
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        Engine::Log::Error("WrongPasswordFeedbackMaterials on '" + gameObject().name +
                           "': no message view to show the wrong order on");
        co_return;
    }
    co_await view->ShowMessage(wrongText, cancellationToken, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void PuzzleRandomizer::Awake() {
    // Must come first, as GeneratePassword hands its order to this reference.
    passwordTerminal_ = gameObject().GetComponent<IPassword>();
    GeneratePassword();
}

void PuzzleRandomizer::GeneratePassword() {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 1);
    Utils::Extensions::Shuffle(order);
    if (IPassword* terminal = passwordTerminal_.Get()) {
        terminal->SetPassword(order);
    } else {
        Engine::Log::Error("PuzzleRandomizer on '" + gameObject().name + "': no password on the same object");
    }
    // order[slot] is both the turn of that slot and the 1-based number of the key put there. With
    // {2, 3, 1}, slot 0 receives keys[1], slot 1 keys[2] and slot 2 keys[0]. Keys left over when
    // there are fewer places are not moved.
    for (size_t slot = 0; slot < order.size() && slot < keysTransforms.size(); ++slot) {
        Engine::SceneObject* key = keys[static_cast<size_t>(order[slot] - 1)].Get();
        Engine::SceneObject* place = keysTransforms[slot].Get();
        if (key == nullptr || place == nullptr) {
            continue;
        }
        key->transform().SetParent(&place->transform());
        key->transform().SetLocalPosition(Engine::Vector3(0.0f));
        key->transform().SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace Zundrel::Game::Puzzles
