#include "foundation/composition/FactoryDI.h"

namespace Zundrel::Utils {

Engine::SceneObject& FactoryDI::InstantiateTemplate(const Engine::Template& source) {
    return diContainer->InstantiatePrefab(source);
}

}  // namespace Zundrel::Utils
