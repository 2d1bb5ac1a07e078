#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// An item that can be crafted; it shows the crafted variant its checkable events choose.
class ICrafteable {
public:
    virtual ~ICrafteable() = default;

    virtual Engine::Event<>& OnCraft() = 0;
    virtual void Craft() = 0;
};

}  // namespace Zundrel::Game::Interaction
