#pragma once

#include <optional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IInteractableHoldTime.h"

namespace Zundrel::Views {
class ICanvasRoot;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
}

namespace Zundrel::Game::Interaction {

// An interactable the player must keep looking at while the HUD's hold image fills; the ordinary
// response runs when the fill completes. Unselecting stops the hold and raises OnCancelHoldInteraction.
class InteractableHoldTime : public Interactable, public IInteractableHoldTime {
public:
    // Seconds from an empty to a full fill.
    float holdingTime = 5.0f;
    // Sound group played at the object while filling; absent: no sound.
    std::optional<std::string> audioName;

    void Inject(Views::ICanvasRoot* canvasRoot, Game::Audio::IAudioProvider* aProvider);
    void Start() override;

    Engine::Event<>& OnCancelHoldInteraction() override { return onCancelHoldInteraction_; }
    float HoldingTime() const override { return holdingTime; }
    IInteractable& AsInteractable() override { return *this; }

    // Starts the fill; ends when the hold completed or was stopped.
    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;
    // Completes the hold at once: no fill, no sound, no interaction-begin event.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken cancellationToken) override;
    // Kills the fill, empties the image, stops the sound and raises OnCancelHoldInteraction.
    void StopInteraction() override;
    // The filled hold: empties the image, runs the base response, then applies the disable flags again.
    virtual Engine::Task<> InteractionCompleted(Engine::CancellationToken cancellationToken);

    // True from the start of a fill until the next StopInteraction (a completed hold stays held).
    bool HoldingFill() const { return fillHeld_; }

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("holdingTime", &InteractableHoldTime::holdingTime);
        f.Field("audioName", &InteractableHoldTime::audioName);
    }

private:
    // The completion started from the fill's end, which nobody awaits: a failing reaction is logged here,
    // naming this interactable, instead of only as an anonymous dropped task.
    Engine::Task<> CompleteUnawaited(Engine::CancellationToken cancellationToken);
    void SetFill(float value);
    float Fill() const;

    Game::Audio::IAudioProvider* audioProvider_ = nullptr;
    Engine::Ref<Engine::Image> holdingImage_;  // the HUD image shared by every hold of the level
    Engine::Tween fillTween_;                  // inert once it completed or was killed
    bool fillHeld_ = false;                    // the fill handle is held: no new hold starts
    Engine::Event<> onCancelHoldInteraction_;
};

}  // namespace Zundrel::Game::Interaction
