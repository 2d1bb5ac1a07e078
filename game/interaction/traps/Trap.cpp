/*
 * Turns trigger contacts and electricity into trap events. A living trappable, or ForceTrap with a
 * null one, leads to Spring, which tells the listeners first and then breaks or hides the trap as
 * configured; player contacts just raise their own events.
 */
#include "game/interaction/traps/Trap.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/interaction/support/TriggerBodies.h"

namespace Zundrel::Game::Interaction::Weapons {

using IA::Enemy::IKillable;
using IA::Enemy::HitEnemy::ITrappable;

void Trap::OnTriggerEnter(Engine::Collider& other) {
    if (broken_) {
        return;
    }
    Engine::SceneObject& body = other.gameObject();
    if (auto* trappable = body.GetComponent<ITrappable>()) {
        // A trappable without IKillable counts as alive. A dead one ends the call here.
        const IKillable* killable = body.GetComponent<IKillable>();
        if (killable != nullptr && !killable->IsAlive()) {
            return;
        }
        Spring(trappable);
    }
    if (PlayerOfCollider(other) != nullptr) {
        onPlayerEnter_.Invoke();
    }
}

void Trap::OnTriggerExit(Engine::Collider& other) {
    if (!broken_ && PlayerOfCollider(other) != nullptr) {
        onPlayerExit_.Invoke();
    }
}

void Trap::Spring(ITrappable* trappable) {
    onTrappableEnter_.Invoke(trappable);
    // Set after the listeners have been called, so during the springing they still see Broken() as
    // it was before.
    if (brokeTrapWhenTrap) {
        broken_ = true;
    }
    if (hideObjectWhenTrap) {
        for (const Engine::Ref<Engine::SceneObject>& graphic : graphics) {
            if (Engine::SceneObject* object = graphic.Get()) {
                object->SetActive(false);
            }
        }
        if (auto* collider = GetComponent<Engine::Collider>()) {
            collider->SetEnabled(false);
        }
    }
}

Engine::Task<> TrappableTrap::FallIntoTrap(Engine::Vector3 /*trapPosition*/) {
    // Without a time adapter the object goes off at once.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(200);
    }
    gameObject().SetActive(false);
}

Engine::Task<> ElectrocutableTrap::Electrocute() {
    electrocuted_ = true;
    onElectrocuted_.Invoke();
    // The trap is looked up on this same object; without one, only the flag and the event remain.
    if (auto* trap = GetComponent<ITrap>()) {
        trap->ForceTrap();
    }
    co_return;
}

Engine::Task<> ElectrocutableTrap::Electrocute(float /*disableTime*/) {
    return Electrocute();
}

}  // namespace Zundrel::Game::Interaction::Weapons
