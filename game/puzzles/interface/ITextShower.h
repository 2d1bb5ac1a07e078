#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// Something that puts a text on the HUD; raised just before each showing.
class ITextShower {
public:
    virtual ~ITextShower() = default;
    virtual Engine::Event<>& OnShowText() = 0;
};

}  // namespace Zundrel::Game::Interaction
