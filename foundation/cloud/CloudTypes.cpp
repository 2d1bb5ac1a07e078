/*
 * Registers the cloud components under fixed names: the two listeners as injectable, because they
 * declare an optional cloud service, and the two empty readers, which declare no injections, as
 * plain components.
 */
#include "foundation/cloud/CloudTypes.h"

#include "engine/di/Container.h"
#include "foundation/cloud/CloudListeners.h"

namespace Zundrel::Data::Persistence {

void RegisterFoundationCloudTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<CloudMergerListener>(registry, "CloudMergerListener");
    Engine::RegisterInjectableComponent<CloudRegisterListener>(registry, "CloudRegisterListener");
    registry.RegisterComponent<ServerReaderService>("ServerReaderService");
    registry.RegisterComponent<FirestoreReaderService>("FirestoreReaderService");
}

}  // namespace Zundrel::Data::Persistence
