#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// An interaction that opens the device's on-screen keyboard and, once the keyboard has closed (accepted,
// cancelled or focus lost), hands its text to whoever listens, once per opening.
class ShowDeviceKeyboardOnInteract : public Engine::Component {
public:
    Engine::Event<const std::string&> OnIntroduceTextInKeyboard;
};

}  // namespace Zundrel::Game::Interaction
