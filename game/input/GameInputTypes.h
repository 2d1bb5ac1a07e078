#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Input {

// Registers the input area's components (actions, views, joysticks, schemes, manager, controllers)
// for scene files and injection.
void RegisterGameInputTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Input
