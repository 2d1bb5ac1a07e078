/*
 * Enters the gadget, voice, reaction and vibration components into the type registry, each under a
 * string equal to its class name. Components that declare injections go through
 * RegisterInjectableComponent, while those that find what they need themselves use the registry
 * directly. A component moved from one way to the other needs its line here changed too.
 */
#include "game/player/gadgets/GadgetsTypes.h"

#include "engine/di/Container.h"
#include "game/player/gadgets/ChaseAudioBehaviour.h"
#include "game/player/gadgets/PlayerAttackReactions.h"
#include "game/player/gadgets/PlayerTrapMaker.h"
#include "game/player/gadgets/PlayerVoicesOnJumpscare.h"
#include "game/player/gadgets/PlayerVoicesOnStartNewDay.h"
#include "game/player/gadgets/TaserManager.h"
#include "game/player/gadgets/TrapSpawner.h"
#include "game/player/gadgets/Vibration.h"

namespace Zundrel::Game::Player {

void RegisterGamePlayerGadgetsTypes(Engine::TypeRegistry& registry) {
    using namespace Vorn::Code::Game::Interaction::Vibration;
    Engine::RegisterInjectableComponent<TaserManager>(registry, "TaserManager");
    Engine::RegisterInjectableComponent<TrapSpawner>(registry, "TrapSpawner");
    Engine::RegisterInjectableComponent<PlayerTrapMaker>(registry, "PlayerTrapMaker");
    Engine::RegisterInjectableComponent<ChaseAudioBehaviour>(registry, "ChaseAudioBehaviour");
    // The base PlayerBasicVoiceOnJumpscare has a pure virtual PlayVoice and cannot be created, so
    // only its derived classes are entered.
    Engine::RegisterInjectableComponent<PlayVoiceOnJumpscare>(registry, "PlayVoiceOnJumpscare");
    // Declares no injections of its own, but inherits the base's injection of the player and so
    // must be registered as injectable.
    Engine::RegisterInjectableComponent<PlayerVoicesOnJumpscare>(registry, "PlayerVoicesOnJumpscare");
    Engine::RegisterInjectableComponent<PlayerSeveralCharactersVoicesOnJumpscare>(
        registry, "PlayerSeveralCharactersVoicesOnJumpscare");
    Engine::RegisterInjectableComponent<PlayerVoicesOnStartNewDay>(registry, "PlayerVoicesOnStartNewDay");
    Engine::RegisterInjectableComponent<PlayerSeveralCharactersVoicesOnStartNewDay>(
        registry, "PlayerSeveralCharactersVoicesOnStartNewDay");
    Engine::RegisterInjectableComponent<PlayerVoiceOnGetHit>(registry, "PlayerVoiceOnGetHit");
    // This reaction and the respawn one below look up the player on their own object in Start, so
    // they need no injection.
    registry.RegisterComponent<ActivateObjectOnPlayerAttacked>("ActivateObjectOnPlayerAttacked");
    registry.RegisterComponent<DeactivateObjectOnPlayerRespawn>("DeactivateObjectOnPlayerRespawn");
    registry.RegisterComponent<VibrateDuringCutscene>("VibrateDuringCutscene");
    Engine::RegisterInjectableComponent<VibrateOnAchieveCheckableEvent>(registry,
                                                                        "VibrateOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<VibrateOnPlayerJumpscare>(registry, "VibrateOnPlayerJumpscare");
    Engine::RegisterInjectableComponent<VibrateOnPlayerStunt>(registry, "VibrateOnPlayerStunt");
    registry.RegisterComponent<VibrateOnPlayerFalling>("VibrateOnPlayerFalling");
    registry.RegisterComponent<VibrateOnUseTaser>("VibrateOnUseTaser");
    Engine::RegisterInjectableComponent<VibrateOnPlayerAttacked>(registry, "VibrateOnPlayerAttacked");
}

}  // namespace Zundrel::Game::Player
