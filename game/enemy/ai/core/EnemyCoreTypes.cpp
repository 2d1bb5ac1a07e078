/*
 * Fills the caller's type registry with enemy AI classes, each bound to a fixed string. Plain
 * components go through RegisterComponent, the one data asset through RegisterAsset, and a third
 * group through the container's RegisterInjectableComponent. Nothing is stored here, so the
 * registry holds the whole result. The classes come from several nested namespaces, but their
 * strings carry no namespace prefix.
 */
#include "game/enemy/ai/core/EnemyCoreTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/BehaviourFromStateProvider.h"
#include "game/enemy/ai/behaviours/EnemyInitialStatePosition.h"
#include "game/enemy/ai/core/BasicAI.h"
#include "game/enemy/ai/interface/FaceToTargetRotationModifier.h"
#include "game/enemy/ai/interface/PlayChaseMusicAbility.h"
#include "game/enemy/ai/senses/EnemyListenNoiseAbility.h"
#include "game/enemy/ai/senses/SeeMultiTargetAbility.h"
#include "game/enemy/ai/senses/SeeTargetAbility.h"
#include "game/enemy/ai/senses/SenseMarkers.h"
#include "game/enemy/ai/stats/EnemyDataAsset.h"
#include "game/enemy/ai/stats/EnemyLevelProvider.h"
#include "game/enemy/ai/stats/EnemyProperties.h"
#include "game/enemy/ai/targets/AITargetBehaviour.h"
#include "game/enemy/ai/targets/PlayerTargetBehaviour.h"
#include "game/enemy/body/interface/EnemyDisabler.h"

namespace Zundrel::Game::IA {

void RegisterEnemyCoreTypes(Engine::TypeRegistry& registry) {
    // The string is independent of the C++ name: the class can be renamed or moved to another
    // namespace as long as this text stays the same.
    registry.RegisterComponent<Enemy::MainEnemyAI>("MainEnemyAI");
    registry.RegisterComponent<Enemy::Behaviour::BehaviourFromStateProvider>("BehaviourFromStateProvider");
    registry.RegisterComponent<Enemy::EnemyInitialStatePosition>("EnemyInitialStatePosition");
    // This is an asset type and not a component, so it has its own registration call.
    registry.RegisterAsset<EnemyDataAsset>("EnemyDataAsset");
    // This helper is a free function that takes the registry as an argument; it is the route for
    // classes whose services the container injects.
    Engine::RegisterInjectableComponent<EnemyProperties>(registry, "EnemyProperties");
    Engine::RegisterInjectableComponent<EnemyLevelProvider>(registry, "EnemyLevelProvider");
    // Registered beside its AI and player counterparts, so data can name any of the three
    // directly.
    registry.RegisterComponent<TargetBehaviour>("TargetBehaviour");
    registry.RegisterComponent<AITargetBehaviour>("AITargetBehaviour");
    registry.RegisterComponent<PlayerTargetBehaviour>("PlayerTargetBehaviour");
    Engine::RegisterInjectableComponent<Enemy::Abilities::SeeTargetAbility>(registry, "SeeTargetAbility");
    Engine::RegisterInjectableComponent<Enemy::Abilities::SeeTargetCanMoveAbility>(registry,
                                                                                   "SeeTargetCanMoveAbility");
    Engine::RegisterInjectableComponent<Enemy::Abilities::NPCAlwaysSeeTargetAbility>(
        registry, "NPCAlwaysSeeTargetAbility");
    Engine::RegisterInjectableComponent<Enemy::Abilities::SeeMultiTargetAbility>(registry,
                                                                                 "SeeMultiTargetAbility");
    Engine::RegisterInjectableComponent<Enemy::Abilities::EnemyListenNoiseAbility>(registry,
                                                                                   "EnemyListenNoiseAbility");
    registry.RegisterComponent<Enemy::Abilities::EnemyEyesReference>("EnemyEyesReference");
    registry.RegisterComponent<Enemy::PlayChaseMusicAbility>("PlayChaseMusicAbility");
    // This class declares fields but no injections, so the plain call is enough.
    registry.RegisterComponent<Enemy::Abilities::FaceToTargetRotationModifier>(
        "FaceToTargetRotationModifier");
    registry.RegisterComponent<Enemy::Abilities::EnemyDisabler>("EnemyDisabler");
}

}  // namespace Zundrel::Game::IA
