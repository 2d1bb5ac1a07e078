/*
 * Adds this area's component and asset types to the type registry under fixed string names, so
 * that scene data can refer to them by name. Components go in through one of two calls, a plain
 * one and an injectable one. The last two entries belong to other areas and go in only when a
 * lookup by type finds nothing, so running after another registration of the same type does no
 * harm.
 */
#include "game/flow/loop/GameFlowLoopTypes.h"

#include <typeindex>

#include "engine/di/Container.h"
#include "game/cutscenes/interface/DisableOnCutscenes.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "game/flow/loop/CutScenesProvider.h"
#include "game/flow/loop/EnemiesStarter.h"
#include "game/flow/loop/GameFlowReactions.h"
#include "game/flow/loop/GameLoopTracer.h"
#include "game/flow/loop/GameRestarter.h"
#include "game/flow/loop/GameSelector.h"
#include "game/flow/loop/VornGameServices.h"
#include "game/flow/progress/GameProgressService.h"
#include "game/flow/progress/RouteManager.h"

namespace Zundrel::Game {

void RegisterGameFlowLoopTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<VornGame>(registry, "VornGame");
    // Plain registration is enough here because GameRestarter declares no injections. A type with
    // a DeclareInjections function, such as GameSelector or GameLoopTracer, goes through
    // RegisterInjectableComponent instead.
    registry.RegisterComponent<GameRestarter>("GameRestarter");
    Engine::RegisterInjectableComponent<EnemiesStarter>(registry, "EnemiesStarter");
    Engine::RegisterInjectableComponent<GameLoopTracer>(registry, "GameLoopTracer");
    Engine::RegisterInjectableComponent<Vorn::Code::Providers::CutScenesProvider>(registry,
                                                                                  "CutScenesProvider");
    Engine::RegisterInjectableComponent<GameSelector>(registry, "GameSelector");
    registry.RegisterComponent<SetFogOnGameBackToMenu>("SetFogOnGameBackToMenu");
    Engine::RegisterInjectableComponent<RouteController>(registry, "RouteController");
    registry.RegisterComponent<RouteManager>("RouteManager");
    Engine::RegisterInjectableComponent<Zundrel::Data::Progression::GameProgressServiceOneMission>(
        registry, "GameProgressServiceOneMission");
    Engine::RegisterInjectableComponent<Zundrel::Data::Progression::GameProgressServiceSeveralMissions>(
        registry, "GameProgressServiceSeveralMissions");
    // Types of areas that have no registration of their own yet.
    if (registry.FindAsset(std::type_index(typeid(Vorn::Game::Configuration::RouteConfiguration))) ==
        nullptr) {
        registry.RegisterAsset<Vorn::Game::Configuration::RouteConfiguration>("RouteConfiguration");
    }
    // The lookup is by C++ type and not by name, so an earlier registration under a different name
    // also counts.
    if (registry.FindComponent(std::type_index(typeid(Cutscenes::DisableOnCutscenes))) == nullptr) {
        registry.RegisterComponent<Cutscenes::DisableOnCutscenes>("DisableOnCutscenes");
    }
}

}  // namespace Zundrel::Game
