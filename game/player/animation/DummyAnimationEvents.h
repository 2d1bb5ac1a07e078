#pragma once

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Player {

// Relays the start and end action events of a dummy's clip to the action components of its object.
class DummyAnimationEvents final : public Engine::Component,
                                   public Engine::MethodTarget<DummyAnimationEvents> {
public:
    Engine::Event<> OnStartAction;
    Engine::Event<> OnEndAction;

    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("StartActionEvent", &DummyAnimationEvents::StartActionEvent);
        m.Add("EndActionEvent", &DummyAnimationEvents::EndActionEvent);
    }

    void StartActionEvent();
    void EndActionEvent();
};

}  // namespace Zundrel::Game::Player
