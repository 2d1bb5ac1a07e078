/*
 * Copies a template on request and tells listeners on the same object about it. MakeCopy
 * instantiates through the injected factory, may launch the copy with a force and schedule its
 * destruction, and then fires its event. Reactions subscribe to that event in Start and run
 * DoOnCopied for each copy until they are destroyed.
 */
#include "game/flow/pools/Copies.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"

namespace Zundrel::Utils {

namespace {
// Compared with a squared length, so it equals a force of length 0.00001; (0, 0, 0.001) squares to
// 0.000001 and counts as a force.
constexpr float kZeroForceSquared = 1e-10f;
}

Engine::SceneObject* CopyMaker::MakeCopy() {
    if (objectToCopy == nullptr || factory == nullptr) {
        Engine::Log::Error("CopyMaker on '" + gameObject().name +
                           "': field 'objectToCopy' is not set or no IZundrelFactory was injected; no copy");
        return nullptr;
    }
    Engine::SceneObject* copy = nullptr;
    try {
        copy = &factory->InstantiateTemplate(*objectToCopy);
    } catch (const std::exception& e) {
        Engine::Log::Error("CopyMaker on '" + gameObject().name + "': field 'objectToCopy' ('" +
                           objectToCopy->path + "') could not be copied: " + e.what());
        return nullptr;
    }
    // Only a launched copy takes the maker's pose and gets a body here; otherwise it stays as the
    // factory made it.
    if (glm::dot(addForce, addForce) >= kZeroForceSquared) {
        copy->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        auto& body = copy->AddComponent<Engine::Rigidbody>();
        if (auto* collider = copy->GetComponent<Engine::Collider>()) {
            collider->SetEnabled(true);
        }
        body.isKinematic = false;
        body.collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
        if (freezeRotation) {
            body.constraints |= Engine::kFreezeRotation;
        }
        body.AddForce(addForce);
    }
    // Exactly -1 keeps the copy; other values are passed on as the delay.
    if (destroyCopyOnSeconds != -1.0f) {
        world().Destroy(*copy, destroyCopyOnSeconds);
    }
    // Failures return earlier, so listeners hear only of copies that were made.
    onCopied_.Invoke();
    return copy;
}

void OnCopied::Start() {
    copyMaker_ = GetComponent<ICopyMaker>();
    if (copyMaker_ == nullptr) {
        return;
    }
    // Lets OnDestroy find out whether the maker still exists, which the interface pointer cannot
    // show.
    copyMakerAlive_ = dynamic_cast<Engine::Object*>(copyMaker_);
    copyMaker_->OnCopied().Add(this, &OnCopied::DoOnCopied);
}

void OnCopied::OnDestroy() {
    if (copyMaker_ != nullptr && copyMakerAlive_.Get() != nullptr) {
        copyMaker_->OnCopied().Remove(this, &OnCopied::DoOnCopied);
    }
    copyMaker_ = nullptr;
}

void HideMeshesOnCopied::DoOnCopied() {
    for (const auto& filter : meshFilters) {
        if (Engine::MeshFilter* f = filter.Get()) {
            // The old mesh is not remembered, so this class cannot bring it back.
            f->sharedMesh = nullptr;
        }
    }
}

}  // namespace Zundrel::Utils
