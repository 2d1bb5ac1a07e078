#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zundrel::Game::Interaction {

class InteractableHoldTime;

// Base of the reactions to a hold being stopped. Each interaction begin of the hold-to-interact
// interactable on its own object arms it once; the next stop of the hold runs it and disarms it.
class OnCancelHoldInteractionConsequence : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Arms the reaction for the next stop (one more time per call).
    void DoOnInteractionBegin();
    // The armed handler: disarms one arming, then reacts.
    void CancelHoldInteractionConsequence();

protected:
    virtual void DoOnCancelHoldInteraction() = 0;

private:
    // The hold interactable found at start; null when the object has none.
    Engine::Ref<InteractableHoldTime> interactableHoldTime_;
};

}  // namespace Zundrel::Game::Interaction
