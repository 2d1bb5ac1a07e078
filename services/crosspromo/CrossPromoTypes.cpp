/*
 * Registers the cross-promotion and review components under the string names by which the type
 * registry knows them.
 */
#include "services/crosspromo/CrossPromoTypes.h"

#include "engine/di/Container.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/review/InAppReview.h"

namespace Zundrel::Services {

void RegisterCrossPromoTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<CrossPromoSdkService>(registry, "CrossPromoSdkService");
    Engine::RegisterInjectableComponent<TestCrossPromo>(registry, "TestCrossPromo");
    Engine::RegisterInjectableComponent<ShowCrossPromotionOnPlayMenu>(registry,
                                                                      "ShowCrossPromotionOnPlayMenu");
    // The starter declares no injections and finds the SDK through its world, so plain
    // registration is enough; types with DeclareInjections go through RegisterInjectableComponent,
    // which handles their dependencies.
    registry.RegisterComponent<CrossPromoSdkStarter>("CrossPromoSdkStarter");
    registry.RegisterComponent<InAppReviewManager>("InAppReviewManager");
    Engine::RegisterInjectableComponent<GPInAppReview>(registry, "GPInAppReview");
}

}  // namespace Zundrel::Services
