#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Interaction {

// Containers and the metal detector, the several-hits interactable, and the item, cutscene, hold,
// interaction-begin and hit reactions.
void RegisterItemReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
