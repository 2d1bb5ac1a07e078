/*
 * Ends scene objects, or switches them off, in answer to a collision, a delay, a creation or
 * enabling, or a game-loop event. The two projectile handlers stop the body first, may then leave
 * an impact effect, and last destroy their own object. The classes built on GameLoopBound share
 * one subscription, made in Awake and dropped in OnDestroy; the subclass picks the event through
 * Raiser and acts in OnRaised. InactiveOnStartLevel keeps its own two handles, because it moves
 * from one event to another.
 */
#include "game/world/lifetimes/Lifetimes.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/interface/IWater.h"

namespace Zundrel::Game::Environment {

namespace {

// Distance along the contact normal: a hit at height 2 on a level floor puts the effect at 2.1,
// clear of the surface.
constexpr float kEffectLift = 0.1f;

// The projectile stops taking part in physics before it goes, so it cannot hit twice on its way out.
void StopBody(Engine::Component& self) {
    if (auto* body = self.GetComponent<Engine::Rigidbody>()) {
        body->isKinematic = true;
    }
    if (auto* collider = self.GetComponent<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

// Needs a non-null collision.collider, which both callers check first.
void LeaveImpactEffect(Engine::Component& self, const Engine::Template& effect,
                       const Engine::Collision& collision, float destroyOnSeconds) {
    Engine::World& world = self.world();
    Engine::SceneObject& made = Engine::Instantiate(world, effect);
    Engine::SceneObject& other = collision.collider->gameObject();
    // An object that can move carries the effect along as its child; a static one needs no parent
    // link.
    if (!other.isStatic) {
        made.transform().SetParent(&collision.collider->transform(), true);
    }
    // Without a contact point the effect keeps the pose it was instantiated with.
    if (collision.contactCount > 0) {
        const Engine::ContactPoint& contact = collision.GetContact(0);
        made.transform().SetPositionAndRotation(contact.point + contact.normal * kEffectLift,
                                                Engine::Math::LookRotation(-contact.normal));
    }
    // The delay runs on the world, so the effect outlives the projectile that made it.
    world.Destroy(made, destroyOnSeconds);
}

}  // namespace

void DestroyOnCollision::OnCollisionEnter(const Engine::Collision& collision) {
    StopBody(*this);
    // A missing effect or collider, or a matching tag, skips only the effect; the projectile is
    // destroyed either way.
    if (impactEffect != nullptr && collision.collider != nullptr &&
        !collision.collider->CompareTag(otherTag)) {
        LeaveImpactEffect(*this, *impactEffect, collision, destroyOnSeconds);
    }
    world().Destroy(gameObject());
}

void DestroyOnCollisionIgnoreTags::OnCollisionEnter(const Engine::Collision& collision) {
    StopBody(*this);
    if (impactEffect != nullptr && collision.collider != nullptr &&
        std::find(ignoreTags.begin(), ignoreTags.end(), collision.collider->tag()) == ignoreTags.end()) {
        LeaveImpactEffect(*this, *impactEffect, collision, destroyOnSeconds);
    }
    world().Destroy(gameObject());
}

void DestroyOnCollisionWater::DoOnCollision(const Engine::Collision& collision) {
    if (collision.collider != nullptr && collision.collider->gameObject().GetComponent<IWater>() != nullptr) {
        world().Destroy(gameObject());
    }
}

void DestroyOnStart::Awake() {
    // Freeing the object inside its own Awake would pull it from under the loader that is waking it;
    // switched off here, nothing else on it ever starts, and it is freed at the end of the frame.
    gameObject().SetActive(false);
    world().Destroy(gameObject());
}

void DestroyOnTime::Start() {
    DestroyGameObjectOnTime(timeToDestroy);
}

void DestroyOnTime::DestroyGameObjectOnTime(float time) {
    world().Destroy(gameObject(), time);
}

void DestroyOnTimeAfterActive::OnEnable() {
    world().Destroy(gameObject(), timeToDestroy);
}

void DestroyOnFinalMission::SelfDestroyOnFinalMission() {
    world().Destroy(gameObject());
}

void GameLoopBound::Awake() {
    if (gameRestarter != nullptr) {
        handle_ = Raiser(*gameRestarter).Add([this] { OnRaised(); });
    }
}

// Raiser must return the same event here as in Awake, or the handler, which captures this, would
// stay behind.
void GameLoopBound::OnDestroy() {
    if (gameRestarter != nullptr) {
        Raiser(*gameRestarter).Remove(handle_);
    }
}

void DestroyOnEndGame::OnRaised() {
    world().Destroy(gameObject());
}

void DestroyOnEndLevel::OnRaised() {
    world().Destroy(gameObject());
}

void InactiveOnEndLevel::OnRaised() {
    gameObject().SetActive(false);
}

void InactiveOnStartLevel::Awake() {
    if (gameRestarter != nullptr) {
        endLevel_ = gameRestarter->OnEndLevel().Add(this, &InactiveOnStartLevel::OnEndLevel);
    }
}

void InactiveOnStartLevel::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndLevel().Remove(endLevel_);
        gameRestarter->OnStartLevel().Remove(startLevel_);
    }
}

// Runs once: it swaps the end-level subscription for a start-level one. If it stayed subscribed, a
// second end of level would add another start handler and overwrite startLevel_, leaving the
// earlier one out of OnDestroy's reach.
void InactiveOnStartLevel::OnEndLevel() {
    gameRestarter->OnEndLevel().Remove(endLevel_);
    endLevel_ = {};
    startLevel_ = gameRestarter->OnStartLevel().Add(this, &InactiveOnStartLevel::OnStartLevel);
}

void InactiveOnStartLevel::OnStartLevel() {
    gameObject().SetActive(false);
}

}  // namespace Zundrel::Game::Environment
