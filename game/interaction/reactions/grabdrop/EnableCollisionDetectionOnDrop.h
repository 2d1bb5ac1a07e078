#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interface/IOnDrop.h"

namespace Zundrel::Game::Interaction {

// A thrown item starts raising collision reactions only once it has left the hand, after a delay.
class EnableCollisionDetectionOnDrop : public Engine::Component, public IOnDrop {
public:
    // Seconds of game time.
    float detectCollisionsDelay = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("detectCollisionsDelay", &EnableCollisionDetectionOnDrop::detectCollisionsDelay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnableCollisionDetectionOnDrop::timeAdapter);
    }

    void DoOnDrop() override { EnableAfterDelay().Forget(); }

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

private:
    Engine::Task<> EnableAfterDelay();
};

}  // namespace Zundrel::Game::Interaction
