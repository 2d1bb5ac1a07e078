/*
 * Binds the avatar's component classes to the type names under which the registry knows them. Two
 * routes are used: RegisterInjectableComponent for types that also take injected services, and the
 * registry's own RegisterComponent for the rest. The function keeps no state of its own;
 * everything goes into the registry passed in.
 */
#include "game/player/avatar/PlayerTypes.h"

#include "engine/di/Container.h"
#include "game/player/animation/BasicTeleportAnimation.h"
#include "game/player/animation/DummyAnimation.h"
#include "game/player/animation/DummyAnimationAction.h"
#include "game/player/animation/DummyAnimationEvents.h"
#include "game/player/animation/PlayerAnimator.h"
#include "game/player/animation/PlayerRagDoll.h"
#include "game/player/animation/PlayerSoundEvents.h"
#include "game/player/avatar/Player.h"
#include "game/player/avatar/PlayerPoseTracer.h"
#include "game/player/camera/CameraParameters.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/camera/PlayerCameraMovement.h"
#include "game/player/movement/ClimbAreasDetector.h"
#include "game/player/movement/ExternalMovesReceiver.h"
#include "game/player/movement/FloorDetector.h"
#include "game/player/movement/PlayerFallDetector.h"
#include "game/player/movement/PlayerMovement.h"
#include "game/player/movement/PlayerMovementClimb.h"
#include "game/player/movement/PlayerPushRigidbodies.h"

namespace Zundrel::Game::Player {

void RegisterGamePlayerTypes(Engine::TypeRegistry& registry) {
    // The string is the type's key for scene files and is separate from the C++ name, so renaming
    // a class must leave its string alone or existing scenes no longer match.
    Engine::RegisterInjectableComponent<Player>(registry, "Player");
    // Injectable because the tracer declares an optional player; its Update returns early while
    // that pointer is null.
    Engine::RegisterInjectableComponent<PlayerPoseTracer>(registry, "PlayerPoseTracer");
    registry.RegisterComponent<PlayerMovement>("PlayerMovement");
    registry.RegisterComponent<PlayerMovementClimb>("PlayerMovementClimb");
    registry.RegisterComponent<PlayerFallDetector>("PlayerFallDetector");
    registry.RegisterComponent<FloorDetector>("FloorDetector");
    registry.RegisterComponent<PlayerPushRigidbodies>("PlayerPushRigidbodies");
    Engine::RegisterInjectableComponent<ExternalMovesReceiver>(registry, "ExternalMovesReceiver");
    registry.RegisterComponent<ClimbAreasDetector>("ClimbAreasDetector");
    // The injected settings decide between normal and darker rendering, so this type needs the
    // injectable route.
    Engine::RegisterInjectableComponent<PlayerCamera>(registry, "PlayerCamera");
    // Declares fields but no injections, so plain registration is enough; adding a
    // DeclareInjections to it means changing this call as well.
    registry.RegisterComponent<PlayerCameraMovement>("PlayerCameraMovement");
    Engine::RegisterInjectableComponent<CameraParameters>(registry, "CameraParameters");
    registry.RegisterComponent<PlayerAnimator>("PlayerAnimator");
    Engine::RegisterInjectableComponent<PlayerSoundEvents>(registry, "PlayerSoundEvents");
    registry.RegisterComponent<PlayerRagDoll>("PlayerRagDoll");
    // The class lives in the nested Interaction namespace, but its registered name carries no
    // namespace.
    Engine::RegisterInjectableComponent<Interaction::BasicTeleportAnimation>(registry,
                                                                             "BasicTeleportAnimation");
    Engine::RegisterInjectableComponent<DummyAnimation>(registry, "DummyAnimation");
    registry.RegisterComponent<DummyAnimationEvents>("DummyAnimationEvents");
    Engine::RegisterInjectableComponent<DummyAnimationApplyForceAction>(registry,
                                                                        "DummyAnimationApplyForceAction");
    Engine::RegisterInjectableComponent<DummyAnimationMoveAction>(registry, "DummyAnimationMoveAction");
}

}  // namespace Zundrel::Game::Player
