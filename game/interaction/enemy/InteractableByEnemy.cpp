/*
 * Lets enemies operate interactables in two ways: InteractableByEnemy forwards the push to another
 * interactable, while the door kinds run their own open/close interaction. Both find the place to
 * stand through ClosestMarker. The doors note the push normal and whether to make noise before the
 * base interaction starts, and the bidirectional door picks its open rotation from that normal.
 */
#include "game/interaction/enemy/InteractableByEnemy.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Interaction {
namespace {

// The engine's vector equality: closer than 0.00001.
constexpr float kNormalTolerance = 0.00001f;

// The marker nearest to the walker among the object's and its children's; the earlier one on a tie.
Engine::Vector3 ClosestMarker(const Engine::SceneObject* root, IEnemyWalker& walker) {
    const Engine::Vector3 from = walker.Position();
    if (root == nullptr) {
        return from;
    }
    const std::vector<EnemyToInteractTransform*> markers =
        root->GetComponentsInChildren<EnemyToInteractTransform>();
    // A null best makes the first marker win unconditionally, since no distance could be below the
    // initial 0. With markers 3, 1.5 and 1.5 units away, the second is returned.
    const EnemyToInteractTransform* best = nullptr;
    float bestDistance = 0.0f;
    for (const EnemyToInteractTransform* marker : markers) {
        const float distance = glm::distance(marker->transform().position(), from);
        if (best == nullptr || distance < bestDistance) {
            best = marker;
            bestDistance = distance;
        }
    }
    return best != nullptr ? best->transform().position() : from;
}

}  // namespace

Engine::Task<> InteractableByEnemy::InteractByEnemy(Engine::Vector3,
                                                    Engine::CancellationToken cancellationToken) {
    // This is the forwarding component's own flag; the target's flag is a separate one, tested by
    // the base Interact.
    if (!Enabled()) {
        co_return;
    }
    Game::Interaction::Interactable* target = interactable.Get();
    if (target == nullptr) {
        co_return;
    }
    if (checkInteractableContidions) {
        co_await target->Interact(cancellationToken);
    } else {
        // In the base Interactable this route skips the target's enabled flag and its
        // OnInteractionBegin event as well as the conditions.
        co_await target->InteractWithoutCondition(cancellationToken);
    }
}

Engine::Vector3 InteractableByEnemy::GetClosestPositionToInteract(IEnemyWalker& enemyWalker) {
    const Game::Interaction::Interactable* target = interactable.Get();
    return ClosestMarker(target != nullptr ? &target->gameObject() : nullptr, enemyWalker);
}

Engine::Task<bool> InteractableByEnemyOpenClose::Interact(Engine::CancellationToken cancellationToken) {
    DoNoise = true;
    const Player::IItemsSelector* selector = player != nullptr ? player->ItemsSelector() : nullptr;
    // Without a selector the normal of the previous push stays, whoever made it.
    if (selector != nullptr) {
        LastInteractionNormal = selector->LastHit().normal;
    }
    const bool done = co_await InteractableOpenClose::Interact(cancellationToken);
    co_return done;
}

Engine::Task<> InteractableByEnemyOpenClose::InteractByEnemy(Engine::Vector3 normalVectorInteraction,
                                                             Engine::CancellationToken cancellationToken) {
    DoNoise = false;
    LastInteractionNormal = normalVectorInteraction;
    // The qualified call matters: a plain Interact would reach the override above, which turns the
    // noise back on and may replace the normal with the player's.
    co_await InteractableOpenClose::Interact(cancellationToken);
}

Engine::Vector3 InteractableByEnemyOpenClose::GetClosestPositionToInteract(IEnemyWalker& enemyWalker) {
    // Searching from the parent also finds markers that are siblings of the door; a door without a
    // parent searches itself and its children.
    const Engine::Transform* parent = transform().parent();
    return ClosestMarker(parent != nullptr ? &parent->Owner() : &gameObject(), enemyWalker);
}

Engine::Vector3 InteractableByEnemyOpenCloseBidirectional::RotationOpen() const {
    for (const DoorRotationConfiguration& entry : doorRotations) {
        // The normals are compared by distance as they are, not normalized first: (0, 0, 1)
        // against (0, 0.001, 1) differs by 0.001 and does not match.
        if (glm::distance(entry.normal, LastInteractionNormal) < kNormalTolerance) {
            return entry.rotation;
        }
    }
    return Engine::Vector3(0.0f);
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction
