#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Data::Progression::Cheat {

// A reaction on a cheat element's object: it puts the level into the state the solved step needs before
// the element acts. The element starts every one of them in component order and awaits them together.
class IOnCheat {
public:
    virtual ~IOnCheat() = default;
    virtual Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Data::Progression::Cheat
