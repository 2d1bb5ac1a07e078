#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/player/interface/IExternalMovesReceiver.h"

namespace Zundrel::Game::Player {

class IPlayer;

// Lets the level push the player back along a direction (a scripted move with the controls blocked).
class ExternalMovesReceiver final : public Engine::Component, public IExternalMovesReceiver {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ExternalMovesReceiver::ctProvider);
    }

    void Start() override;

    // Moves the player by distance against the direction over duration along the curve.
    Engine::Task<> ApplyMoveByDirection(float distance, float duration,
                                        Engine::Vector3 externalMoveEffectDirection,
                                        Engine::AnimationCurve curve) override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    IPlayer* player = nullptr;                                // found among the parents at start
};

}  // namespace Zundrel::Game::Player
