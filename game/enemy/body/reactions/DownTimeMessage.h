#pragma once

#include <string>

namespace Zundrel::Views {
class ICanvasRoot;
}
namespace Zundrel::Game::Localization {
class ILocalizationService;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::IA::Enemy {

// Seconds in the number format "0": the nearest whole number, halves away from zero.
std::string WholeSeconds(float seconds);

// How long an enemy stays down, on the first message view of the game's views: the localised text of `key`
// with every "{0}" replaced by the whole seconds, shown with the app-wide token and the view's default
// colour, not awaited. Nothing without a canvas or a message view.
void ShowDownTimeMessage(Views::ICanvasRoot* canvasRoot, Localization::ILocalizationService* localization,
                         Utils::ICancellationTokenProvider* ctProvider, const std::string& key,
                         float seconds);

}  // namespace Zundrel::Game::IA::Enemy
