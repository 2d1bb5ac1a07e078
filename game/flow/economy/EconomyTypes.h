#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Data::Economy {

// The economy, the currency save listeners, the purchase buttons and texts, the premium skin switch and
// the economy installer, for scene files; also the scene-data hooks Economy.TestAdd and Economy.TestSpend.
void RegisterGameFlowEconomyTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data::Economy
