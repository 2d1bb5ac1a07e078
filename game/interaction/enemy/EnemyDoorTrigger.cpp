/*
 * Counts enemies through trigger enter and exit and sizes the doorway box from that count. Both
 * trigger components delegate to a DoorwayCount, whose Start must record the empty size before the
 * first enemy changes it.
 */
#include "game/interaction/enemy/EnemyDoorTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Interaction {
namespace {

const Engine::Vector3 kGrowthPerEnemy{0.5f, 0.0f, 0.5f};

bool IsEnemy(const Engine::Collider& other) {
    // The AI component must be on the collider's own object; parents are not searched.
    return other.gameObject().GetComponent<IAI>() != nullptr;
}

}  // namespace

void DoorwayCount::Start(Engine::BoxCollider* box) {
    box_ = box;
    if (box != nullptr) {
        emptySize_ = box->size;
    }
    count_ = 0;
}

void DoorwayCount::Enter(Engine::Collider& other) {
    if (!IsEnemy(other)) {
        return;
    }
    ++count_;
    ApplySize();
}

// An enemy that entered before the last reset leaves without having been counted: the count stays at 0.
void DoorwayCount::Exit(Engine::Collider& other) {
    if (!IsEnemy(other) || count_ == 0) {
        return;
    }
    --count_;
    ApplySize();
}

void DoorwayCount::Reset() {
    count_ = 0;
    ApplySize();
}

void DoorwayCount::ApplySize() {
    if (Engine::BoxCollider* box = box_.Get()) {
        // Computed from the empty size each time, so changes never accumulate: a 2 x 2 x 1 box
        // with three enemies becomes 3.5 x 2 x 2.5.
        box->size = emptySize_ + kGrowthPerEnemy * static_cast<float>(count_);
    }
}

void EnemyDoorTrigger::Start() {
    doorway_.Start(GetComponent<Engine::BoxCollider>());
}

void DoorTrigger::Start() {
    doorway_.Start(GetComponent<Engine::BoxCollider>());
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction
