#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Capture {

// Capture devices, capturables and the reactions on either side.
void RegisterCaptureTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Capture
