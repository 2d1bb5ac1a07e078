#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Character {

// Counts a background character dead or alive. Electrocutions and projectile hits kill it and their
// restores recover it; a second kill while it is down swallows the next recovery. Header-only, because the
// world's reactions of other areas kill and recover it.
class CharacterDeathManager : public Engine::Component {
public:
    Engine::Event<>& OnDead() { return onDead_; }
    Engine::Event<>& OnRecover() { return onRecover_; }
    bool Dead() const { return dead_; }

    // Raises OnDead unless the character is down already; then the next recovery is swallowed instead.
    void Kill() {
        if (dead_) {
            rekill_ = true;
            return;
        }
        dead_ = true;
        onDead_.Invoke();
    }
    // Raises OnRecover for a dead character, unless a second kill swallows this recovery.
    void Recover() {
        if (!dead_) {
            return;
        }
        if (rekill_) {
            rekill_ = false;
            return;
        }
        dead_ = false;
        onRecover_.Invoke();
    }

private:
    Engine::Event<> onDead_;
    Engine::Event<> onRecover_;
    bool dead_ = false;
    bool rekill_ = false;  // a kill arrived while already dead
};

}  // namespace Zundrel::Game::Character
