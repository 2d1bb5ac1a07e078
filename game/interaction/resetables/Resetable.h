#pragma once

#include "engine/core/Component.h"
#include "game/interaction/interface/IOnReset.h"
#include "game/interaction/interface/IResetable.h"

namespace Zundrel::Game::Interaction::Resetables {

// The root of a group of objects that can be put back into their starting state: each thing to
// restore carries an IOnReset member below it.
class Resetable : public Engine::Component, public IResetable {
public:
    // Resets every member on its object and its descendants, inactive ones included, in hierarchy
    // order; where two touch the same thing the later one wins.
    void Reset() override;
};

// Base of the reset members of this area.
class OnReset : public Engine::Component, public IOnReset {
public:
    void DOReset() override = 0;
};

}  // namespace Zundrel::Game::Interaction::Resetables
