/*
 * Binds the easter-egg classes to the string names by which scene files refer to them: components,
 * the channel-list asset, and manager methods that can be called by name. Components that declare
 * injections go through RegisterInjectableComponent. The texture painters find their manager and
 * downloader through the world, so the plain registry call is enough for them. A string changed
 * here must also change wherever scene data uses it.
 */
#include "foundation/easter_eggs/EasterEggTypes.h"

#include "engine/di/Container.h"
#include "engine/ui/UiEvent.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/easter_eggs/ShowPopUpOnEasterEggIntroduceName.h"
#include "foundation/easter_eggs/ShowYoutuberTextOnAchieveCheckableEvent.h"
#include "foundation/easter_eggs/UpdateTextOnActivateEasterEgg.h"
#include "foundation/easter_eggs/UpdateTexturesOnActivateEasterEgg.h"
#include "foundation/easter_eggs/YoutubersParseableSC.h"

namespace Zundrel::Game::EasterEggs {

void RegisterFoundationEasterEggTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EasterEggsManager>(registry, "EasterEggsManager");
    // Declares no injections of its own: DeclareInjections is inherited, so the settings and the
    // events provider are filled in as for the base manager.
    Engine::RegisterInjectableComponent<VornEasterEggsManager>(registry, "VornEasterEggsManager");
    Engine::RegisterInjectableComponent<ShowPopUpOnEasterEggIntroduceName>(
        registry, "ShowPopUpOnEasterEggIntroduceName");
    Engine::RegisterInjectableComponent<UpdateTextOnActivateEasterEgg>(registry,
                                                                       "UpdateTextOnActivateEasterEgg");
    registry.RegisterComponent<UpdateTexturesOnActivateEasterEgg>("UpdateTexturesOnActivateEasterEgg");
    registry.RegisterComponent<UpdateTexturesOnActivateEasterEggBrolle>(
        "UpdateTexturesOnActivateEasterEggBrolle");
    registry.RegisterComponent<UpdateTexturesOnActivateEasterEggTolvar>(
        "UpdateTexturesOnActivateEasterEggTolvar");
    // The class lives in the Environment namespace, but its registered name carries no namespace.
    Engine::RegisterInjectableComponent<Environment::ShowYoutuberTextOnAchieveCheckableEvent>(
        registry, "ShowYoutuberTextOnAchieveCheckableEvent");
    registry.RegisterAsset<YoutubersParseableSC>("YoutubersParseableSC");

    // For buttons and editor commands of test scenes: greet the test name, list the channel keys.
    Engine::PersistentMethods::Register<EasterEggsManager>("EasterEggsManager.IntroduceTestName",
                                                           &EasterEggsManager::IntroduceTestName);
    // PrintEasterEggs is virtual, so on a VornEasterEggsManager this lists the keys of the shared
    // asset, not those of the easterEggs field.
    Engine::PersistentMethods::Register<EasterEggsManager>("EasterEggsManager.PrintEasterEggs",
                                                           &EasterEggsManager::PrintEasterEggs);
}

}  // namespace Zundrel::Game::EasterEggs
