/*
 * Puts one bone's rigid body under physics or takes it back, returning the bone to the local pose
 * recorded by Initialize.
 */
#include "game/enemy/body/ragdoll/RagdollBone.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Character {

void RagdollBone::Awake() {
    rb_ = GetComponent<Engine::Rigidbody>();
}

void RagdollBone::Initialize() {
    // Looked up again, so Initialize does not depend on Awake having run.
    rb_ = GetComponent<Engine::Rigidbody>();
    if (!rb_) {
        Engine::Log::Error("RagdollBone on '" + gameObject().name + "': no Rigidbody on the object");
    }
    // Whatever pose the bone has now becomes the one RestoreBone returns to, so Initialize must
    // not run while the body lies fallen.
    originalPosition_ = transform().localPosition();
    originalEuler_ = transform().localEulerAngles();
    SetKinematic(true);
    gameObject().tag = "Body";
    const int layer = Engine::Layers::NameToLayer("Ragdoll");
    // A negative index means the name is unknown; the bone then keeps its layer.
    if (layer >= 0) {
        gameObject().SetLayer(layer);
    } else {
        Engine::Log::Error("RagdollBone on '" + gameObject().name +
                           "': the project names no layer 'Ragdoll'");
    }
}

void RagdollBone::RestoreBone() {
    // Kinematic first, so physics no longer drives the bone when its pose is set.
    SetKinematic(true);
    transform().SetLocalPosition(originalPosition_);
    transform().SetLocalEulerAngles(originalEuler_);
}

void RagdollBone::PushForce(Engine::Vector3 force, Engine::ForceMode forceMode) {
    if (Engine::Rigidbody* body = rb_.Get()) {
        body->AddForce(force, forceMode);
    }
}

bool RagdollBone::Kinematic() const {
    const Engine::Rigidbody* body = rb_.Get();
    return body == nullptr || body->isKinematic;
}

void RagdollBone::SetKinematic(bool value) {
    if (Engine::Rigidbody* body = rb_.Get()) {
        body->isKinematic = value;
    }
}

}  // namespace Zundrel::Game::Character
