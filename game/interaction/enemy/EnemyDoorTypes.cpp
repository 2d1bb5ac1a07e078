/*
 * Makes the enemy door and interactable components known to the engine's type registry, each under
 * the string name passed here. The two open/close doors go through RegisterInjectableComponent
 * because their class declares an injection, the player.
 */
#include "game/interaction/enemy/EnemyDoorTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/enemy/EnemyDoorTrigger.h"
#include "game/interaction/enemy/InteractableByEnemy.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

void RegisterEnemyDoorTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<EnemyToInteractTransform>("EnemyToInteractTransform");
    registry.RegisterComponent<InteractableByEnemy>("InteractableByEnemy");
    Engine::RegisterInjectableComponent<InteractableByEnemyOpenClose>(registry,
                                                                      "InteractableByEnemyOpenClose");
    // This kind has no DeclareInjections of its own; it inherits the one from
    // InteractableByEnemyOpenClose, which fills the same player field.
    Engine::RegisterInjectableComponent<InteractableByEnemyOpenCloseBidirectional>(
        registry, "InteractableByEnemyOpenCloseBidirectional");
    registry.RegisterComponent<EnemyDoorTrigger>("EnemyDoorTrigger");
    registry.RegisterComponent<EnemyDoubleDoorTrigger>("EnemyDoubleDoorTrigger");
    registry.RegisterComponent<DoorTrigger>("DoorTrigger");
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction
