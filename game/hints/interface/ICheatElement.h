#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zundrel::Data::Progression::Cheat {

// A named target of the solve-it-for-me cheat and of the radars. Declared for the puzzles that choose among
// variants; its area adds the elements themselves.
class ICheatElement {
public:
    virtual ~ICheatElement() = default;
    virtual std::string Name() const = 0;
    virtual std::string TextToDisplay() const = 0;
    virtual Engine::Vector3 ElementPosition() const = 0;
    // The element's action: the cheat solves it.
    virtual Engine::Task<> DoCheat(Engine::CancellationToken cancellationToken) = 0;
};

// Answers the cheat element of the variant a puzzle chose for this game.
class ICheatElementSelector {
public:
    virtual ~ICheatElementSelector() = default;
    // Null before the choice, or when the chosen variant has no element.
    virtual ICheatElement* CheatElementSelected() const = 0;
};

// The base of the puzzles' selectors that the cheat asks which variant to solve.
class CheatElementSelector : public Engine::Component, public ICheatElementSelector {};

}  // namespace Zundrel::Data::Progression::Cheat
