/*
 * Declares the single call that registers the cutscene components.
 */
#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Cutscenes {

void RegisterCutsceneTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Cutscenes
