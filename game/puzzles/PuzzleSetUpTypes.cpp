/*
 * Enters the puzzle components in the type registry, each under its class name without the
 * namespace. Two routes are used: the registry's own RegisterComponent, and
 * Engine::RegisterInjectableComponent for types that get services injected, as the board reactions
 * show. RegisterPuzzleSetUpTypes is the one entry point and keeps no state of its own; its whole
 * effect lands in the registry passed in. BoardSquareReactions.h only forward-declares its service
 * interfaces, and the interface includes here bring in the full definitions.
 */
#include "game/puzzles/PuzzleSetUpTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/board/Board.h"
#include "game/puzzles/board/BoardSquareReactions.h"
#include "game/puzzles/interface/BoardSquare.h"
#include "game/puzzles/interface/PlayerSwapper.h"
#include "game/puzzles/order/OrderPuzzle.h"
#include "game/puzzles/startingroom/FirstPuzzle.h"
#include "game/puzzles/startingroom/FirstPuzzleManager.h"
#include "game/puzzles/startingroom/FirstPuzzleManager2Players.h"
#include "game/puzzles/startingroom/FirstPuzzlesStateChecker.h"
#include "game/puzzles/startingroom/ItemPositionRestorer.h"
#include "game/puzzles/startingroom/PlayCutsceneOnPuzzleShown.h"
#include "game/puzzles/startingroom/PuzzleListProvider.h"
#include "game/puzzles/swap/PlayerSwapperComponents.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Puzzles {

// The route has to match the class: one that has DeclareInjections goes through
// RegisterInjectableComponent, because its service pointers start as nullptr and are filled from
// outside. When a class gains its first injected pointer, its line here has to change as well.
void RegisterPuzzleSetUpTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<FirstPuzzle>(registry, "FirstPuzzle");
    registry.RegisterComponent<FirstPuzzleManager>("FirstPuzzleManager");
    registry.RegisterComponent<FirstPuzzleManagerUsingProvider>("FirstPuzzleManagerUsingProvider");
    registry.RegisterComponent<PuzzleListProvider>("PuzzleListProvider");
    registry.RegisterComponent<SetPuzzlesProviderOnInteract>("SetPuzzlesProviderOnInteract");
    registry.RegisterComponent<FirstPuzzleManager2Players>("FirstPuzzleManager2Players");
    Engine::RegisterInjectableComponent<FirstPuzzlesStateChecker>(registry, "FirstPuzzlesStateChecker");
    Engine::RegisterInjectableComponent<PlayCutsceneOnPuzzleShown>(registry, "PlayCutsceneOnPuzzleShown");
    registry.RegisterComponent<ItemPositionRestorer>("ItemPositionRestorer");

    registry.RegisterComponent<PasswordOfInteractables>("PasswordOfInteractables");
    Engine::RegisterInjectableComponent<RightPasswordFeedbackMaterials>(registry,
                                                                        "RightPasswordFeedbackMaterials");
    Engine::RegisterInjectableComponent<WrongPasswordFeedbackMaterials>(registry,
                                                                        "WrongPasswordFeedbackMaterials");
    registry.RegisterComponent<PuzzleRandomizer>("PuzzleRandomizer");

    // The strings carry no namespace, so Board::BoardSquare becomes "BoardSquare" and a class of
    // the same name in another namespace would give the same string.
    registry.RegisterComponent<Board::BoardSquare>("BoardSquare");
    registry.RegisterComponent<Board::Board>("Board");
    // The base BoardSquareReaction has no entry of its own: Bind is pure virtual there, so only
    // the concrete reactions can be created. This one is injectable because its handler works
    // through checkableEventsProvider.
    Engine::RegisterInjectableComponent<Board::AchieveCheckableEventOnCheckBoardSquare>(
        registry, "AchieveCheckableEventOnCheckBoardSquare");
    // Plain route: the reaction works only on the objects listed in its fields and declares no
    // injections.
    registry.RegisterComponent<Board::ActiveObjectOnCheckBoardSquare>("ActiveObjectOnCheckBoardSquare");
    registry.RegisterComponent<Board::FreePlayerFromTransportOnCheckBoardSquare>(
        "FreePlayerFromTransportOnCheckBoardSquare");
    // Needs both the cutscene manager and the token provider injected before its handler can run.
    Engine::RegisterInjectableComponent<Board::PlayCutsceneOnUncheckSquare>(registry,
                                                                            "PlayCutsceneOnUncheckSquare");
    registry.RegisterComponent<Board::PlayParticleSystemOnPreCheckBoardSquare>(
        "PlayParticleSystemOnPreCheckBoardSquare");

    registry.RegisterComponent<PlayerSwapper>("PlayerSwapper");
    Engine::RegisterInjectableComponent<PlayerSwapperItemsManager>(registry, "PlayerSwapperItemsManager");
    Engine::RegisterInjectableComponent<PlayerSwapperTrapSpawner>(registry, "PlayerSwapperTrapSpawner");
    Engine::RegisterInjectableComponent<ChangeCharacterIconOnSwapPlayer>(registry,
                                                                         "ChangeCharacterIconOnSwapPlayer");
}

}  // namespace Zundrel::Game::Puzzles
