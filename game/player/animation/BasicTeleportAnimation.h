#pragma once

#include "game/player/animation/PlayAnimation.h"

namespace Zundrel::Game::Interaction {

// A scripted animation that plays nothing: it prepares the player and puts it at its end pose (the
// player's own pose, or this object's).
class BasicTeleportAnimation final : public Player::PlayAnimation {
public:
    bool usePlayerPosition = true;

    template <class F>
    static void DeclareFields(F& f) {
        PlayAnimation::DeclareFields(f);
        f.Field("usePlayerPosition", &BasicTeleportAnimation::usePlayerPosition);
    }

    Engine::Task<> Play(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Interaction
