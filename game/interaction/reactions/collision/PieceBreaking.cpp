/*
 * Turns the parts of a scene hierarchy into loose physics bodies. One function gathers the active
 * objects into a flat list, the other walks such a list and detaches its pieces. Working from a
 * list keeps the walk unaffected by the parent changes it makes.
 */
#include "game/interaction/reactions/collision/PieceBreaking.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Game::Interaction {
namespace {

// An inactive object ends its whole branch: for root A with children B (inactive, holding C) and
// D, the list is A, D.
void CollectActive(Engine::SceneObject& object, std::vector<Engine::Ref<Engine::SceneObject>>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    out.emplace_back(&object);
    for (Engine::Transform* child : object.transform().children()) {
        CollectActive(child->Owner(), out);
    }
}

}  // namespace

std::vector<Engine::Ref<Engine::SceneObject>> ActiveObjectsOfHierarchy(Engine::SceneObject& root) {
    std::vector<Engine::Ref<Engine::SceneObject>> out;
    CollectActive(root, out);
    return out;
}

void ReleasePieces(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces,
                   const Engine::Vector3* explosionPoint, float explosionForce) {
    for (const auto& ref : pieces) {
        Engine::SceneObject* piece = ref.Get();
        if (piece == nullptr) {
            continue;
        }
        auto* body = piece->GetComponent<Engine::Rigidbody>();
        if (body == nullptr) {
            continue;
        }
        if (auto* collider = piece->GetComponent<Engine::Collider>()) {
            collider->SetEnabled(true);
        }
        piece->SetActive(true);
        piece->transform().SetParent(nullptr, true);
        // Must come before the push below, as forces do not move a kinematic body.
        body->isKinematic = false;
        if (explosionPoint != nullptr) {
            body->AddExplosionForce(explosionForce, *explosionPoint, 1.0f);
        }
    }
}

}  // namespace Zundrel::Game::Interaction
