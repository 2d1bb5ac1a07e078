/*
 * Runs a scripted push on the player as a coroutine. Start finds the player; each push then
 * resolves the movement and its character controller anew, blocks moving and looking, awaits
 * MoveTo and gives both controls back. If any link of that chain is null, it logs an error and
 * ends before touching the controls.
 */
#include "game/player/movement/ExternalMovesReceiver.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

void ExternalMovesReceiver::Start() {
    player = GetComponentInParent<IPlayer>();
}

Engine::Task<> ExternalMovesReceiver::ApplyMoveByDirection(float distance, float duration,
                                                           Engine::Vector3 externalMoveEffectDirection,
                                                           Engine::AnimationCurve curve) {
    IPlayer* target = player;
    IPlayerMovement* movement = target != nullptr ? target->PlayerMovement() : nullptr;
    Engine::CharacterController* controller = movement != nullptr ? movement->CharacterController() : nullptr;
    if (controller == nullptr) {
        Engine::Log::Error("ExternalMovesReceiver on '" + gameObject().name +
                           "': no player with a character controller among its parents; the push is skipped");
        co_return;
    }
    target->SetCanMove(false);
    target->SetCanLook(false);
    // The direction is not normalized, so its length scales the push: from (0, 0, 5) with
    // direction (0, 0, 1) and distance 2 the goal is (0, 0, 3).
    const Engine::Vector3 goal = controller->transform().position() - externalMoveEffectDirection * distance;
    const Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
    co_await target->MoveTo(goal, duration, std::move(curve), token);
    target->SetCanMove(true);
    target->SetCanLook(true);
}

}  // namespace Zundrel::Game::Player
