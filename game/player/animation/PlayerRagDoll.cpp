/*
 * Switches the player's ragdoll between a hidden, stored state and physics. Initialize must come
 * first: it records the rest position and collects the bones that the other methods walk through.
 * EnableRagdoll then frees those bones, and RestoreRagdoll puts them and this object back and
 * hides the ragdoll again.
 */
#include "game/player/animation/PlayerRagDoll.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"

using Zundrel::Engine::Component;
using Zundrel::Engine::Ref;
using Zundrel::Game::Character::IBone;

void PlayerRagDoll::Initialize() {
    startPosition = transform().localPosition();
    if (Zundrel::Engine::SceneObject* body = ragdoll.Get()) {
        body->SetActive(false);
    }
    bones_.clear();
    // The ragdoll object was just switched off: its bones are found among the inactive children too.
    for (IBone* bone : gameObject().GetComponentsInChildren<IBone>(true)) {
        // The component behind the interface is kept as a Ref, so Bones can drop entries whose
        // component is gone instead of returning dangling pointers.
        if (auto* component = Zundrel::Engine::ComponentOf(bone)) {
            bones_.emplace_back(component);
        }
        bone->Initialize();
    }
}

std::vector<IBone*> PlayerRagDoll::Bones() const {
    std::vector<IBone*> bones;
    for (const Ref<Component>& ref : bones_) {
        if (auto* bone = dynamic_cast<IBone*>(ref.Get())) {
            bones.push_back(bone);
        }
    }
    return bones;
}

void PlayerRagDoll::EnableRagdoll(Zundrel::DieReason reason) {
    if (Zundrel::Engine::SceneObject* body = ragdoll.Get()) {
        body->SetActive(true);
    }
    const bool push = reason == Zundrel::DieReason::GENERAL && addForceToRagdoll;
    // With up (0, 1, 0) and forward (0, 0, 1) the impulse is (0, -5, -5). Each bone gets the full
    // impulse; it is not shared out among them.
    const Zundrel::Engine::Vector3 impulse = -kPush * transform().up() - kPush * transform().forward();
    for (IBone* bone : Bones()) {
        bone->SetKinematic(false);
        if (push) {
            bone->PushForce(impulse, Zundrel::Engine::ForceMode::Impulse);
        }
    }
}

// Frees the bones only: unlike the overload with a reason, it neither activates the ragdoll object
// nor pushes.
void PlayerRagDoll::EnableRagdoll() {
    for (IBone* bone : Bones()) {
        bone->SetKinematic(false);
    }
}

void PlayerRagDoll::RestoreRagdoll() {
    for (IBone* bone : Bones()) {
        bone->RestoreBone();
    }
    transform().SetLocalPosition(startPosition);
    if (Zundrel::Engine::SceneObject* body = ragdoll.Get()) {
        body->SetActive(false);
    }
}
