#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Player {

// Registers the components of the items in hand (selector, interactor, grabber and hand animators,
// crafter, recharger, interaction preview, HUD icons) for scene files and injection.
void RegisterGamePlayerItemsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Player
