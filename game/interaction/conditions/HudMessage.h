#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Views {
class ICanvasRoot;
}
namespace Zundrel::Game::Localization {
class ILocalizationService;
}

namespace Zundrel::Game::Interaction {

// Shows the localised text on the HUD message line (the canvas's first message view) in the view's
// own colour and time; ends when the message has gone, or at once when there is no message view.
Engine::Task<> ShowHudMessage(Views::ICanvasRoot* canvasRoot,
                              Localization::ILocalizationService* localization, const std::string& key,
                              Engine::CancellationToken cancellationToken);

}  // namespace Zundrel::Game::Interaction
