#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zundrel::Game::Interaction {

class IInteractable;

// Base of the reactions to an interaction attempt that passed its conditions: it subscribes itself to
// the interactable on its own object when it starts. Interactions without conditions do not reach it.
// Subclasses that wait run their work as unawaited tasks.
class OnInteractionBegin : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnInteractionBegin() = 0;

private:
    IInteractable* Interactable() const;

    // The interactable found at start, kept to unsubscribe; null when the object has none.
    Engine::Ref<Engine::Component> interactable_;
};

}  // namespace Zundrel::Game::Interaction
