/*
 * Registers the advert service as an injectable component, so that its declared injections are
 * filled in.
 */
#include "services/ads/AdsTypes.h"

#include "engine/di/Container.h"
#include "services/ads/MediationAdsService.h"

namespace Zundrel::Services {

void RegisterAdsTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<MediationAdsService>(registry, "MediationAdsService");
}

}  // namespace Zundrel::Services
