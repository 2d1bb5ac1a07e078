#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Character {

// What a background character does next (the patrolling character walks to a new destination).
// Header-only, because reactions of other areas start it.
class CharacterBehaviour : public Engine::Component {
public:
    virtual void BeginBehaviour() = 0;
};

}  // namespace Zundrel::Game::Character
