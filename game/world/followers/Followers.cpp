/*
 * Moves and turns the objects of the player's camera rig after a target. SmoothTransformFollower
 * damps its position towards currentTransformToFollow_ in LateUpdate; the attach calls go through
 * BeginAttach, which switches that target and starts a tween, and they set attached_ once the
 * tween has been awaited. Disattach goes back to the default target. RagdollFollower copies a
 * bone's pose without smoothing, and TransformLookAt only turns. Targets are looked up at each
 * use, and an unset one leaves the object as it is.
 */
#include "game/world/followers/Followers.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kLockDistance = 0.3f;
constexpr float kRagdollMoveSeconds = 0.1f;

// Can be null, so each caller tests the result before starting a tween.
Engine::TweenManager* Tweens() {
    return Engine::TweenManager::Current();
}

}  // namespace

Engine::Transform* SmoothTransformFollower::CurrentTransformToFollow() const {
    Engine::SceneObject* target = currentTransformToFollow_.Get();
    return target != nullptr ? &target->transform() : nullptr;
}

// Has to run before an attach: BeginAttach stores its target in the same field, which this line
// would overwrite.
void SmoothTransformFollower::Start() {
    currentTransformToFollow_ = transformToFollow;
}

void SmoothTransformFollower::LateUpdate() {
    Engine::Transform* target = CurrentTransformToFollow();
    if (target == nullptr) {
        return;
    }
    const float dt = world().clock.deltaTime;
    Engine::Transform& own = transform();
    if (!attached_) {
        own.SetPosition(
            Engine::Math::SmoothDamp(own.position(), target->position(), velocity_, smoothTime, dt));
        return;
    }
    // A fresh turn each frame, on top of the earlier ones still running.
    if (Engine::TweenManager* tweens = Tweens()) {
        // With the default smoothTime of 0.1 a turn lasts 0.2 s, so at 60 frames a second about
        // twelve overlap.
        tweens->Rotate(own, target->eulerAngles(), 2.0f * smoothTime, Engine::RotateMode::Fast);
    }
    const float distance = glm::distance(own.position(), target->position());
    // At a distance of 0.2 the damping gets a time of 0, at 0.5 the full smoothTime.
    const float frameSmoothTime = distance > kLockDistance ? smoothTime : 0.0f;
    own.SetPosition(Engine::Math::SmoothDamp(own.position(), target->position() + followOffset_, velocity_,
                                             frameSmoothTime, dt));
}

Engine::Tween SmoothTransformFollower::BeginAttach(Engine::Transform& target, Engine::Vector3 offset,
                                                   float attachTime, bool copyRotation) {
    // Set before the tween manager is checked: without one no tween starts, yet LateUpdate already
    // heads for the new target.
    currentTransformToFollow_ = &target.Owner();
    followOffset_ = offset;
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return {};
    }
    // The end point is computed once, so the tween does not chase a moving target.
    Engine::Tween move = tweens->Move(transform(), target.position() + offset, attachTime);
    if (!copyRotation) {
        return move;
    }
    Engine::Tween sequence = tweens->Sequence();
    sequence.Append(move);
    sequence.Join(tweens->Rotate(transform(), target.eulerAngles(), attachTime, Engine::RotateMode::Fast));
    return sequence;
}

Engine::Task<> SmoothTransformFollower::AttachToTransform(Engine::Transform& transformToAttach,
                                                          Engine::Vector3 offset, float attachTime,
                                                          Engine::CancellationToken cancellationToken) {
    Engine::Tween tween = BeginAttach(transformToAttach, offset, attachTime, false);
    co_await Utils::Extensions::DOAsync(tween, std::move(cancellationToken));
    // Set after the await, so LateUpdate applies the offset and the turning only from then on. If
    // the await throws, attached_ keeps its old value.
    attached_ = true;
}

Engine::Task<> SmoothTransformFollower::AttachToTransformAndCopy(
    Engine::Transform& transformToAttach, Engine::Vector3 offset, float attachTime,
    Engine::CancellationToken cancellationToken) {
    Engine::Tween tween = BeginAttach(transformToAttach, offset, attachTime, true);
    co_await Utils::Extensions::DOAsync(tween, std::move(cancellationToken));
    attached_ = true;
}

// When already attached, LateUpdate uses the new target and offset at once. When not attached, it
// ignores the offset, which then shapes only the tween's end point.
Engine::Task<> SmoothTransformFollower::SetTransformToFollow(Engine::Transform& transformToAttach,
                                                             Engine::Vector3 offset, float attachTime,
                                                             Engine::CancellationToken cancellationToken) {
    Engine::Tween tween = BeginAttach(transformToAttach, offset, attachTime, false);
    co_await Utils::Extensions::DOAsync(tween, std::move(cancellationToken));
}

void SmoothTransformFollower::Disattach() {
    currentTransformToFollow_ = transformToFollow;
    attached_ = false;
}

void SmoothTransformFollower::JumpToTarget() {
    if (Engine::Transform* target = CurrentTransformToFollow()) {
        transform().SetPosition(target->position());
        transform().SetForward(target->forward());
    }
}

// Moves the default target, not the current one, so while attached elsewhere the change shows only
// after Disattach.
void SmoothTransformFollower::SetTransformToFollowPosition(Engine::Vector3 pos) {
    if (Engine::SceneObject* target = transformToFollow.Get()) {
        target->transform().SetLocalPosition(pos);
    }
}

void RagdollFollower::StartCamera() {
    Engine::SceneObject* bone = transformToFollow.Get();
    if (bone == nullptr) {
        return;
    }
    transform().SetForward(bone->transform().forward());
    if (Engine::TweenManager* tweens = Tweens()) {
        tweens->Move(transform(), bone->transform().position(), kRagdollMoveSeconds);
    }
}

void RagdollFollower::FixedUpdate() {
    if (Engine::SceneObject* bone = transformToFollow.Get()) {
        transform().SetPosition(bone->transform().position());
        transform().SetEulerAngles(bone->transform().eulerAngles());
    }
}

// Null clears the target, after which LateUpdate leaves the rotation alone.
void TransformLookAt::SetTransformToFollow(Engine::Transform* t) {
    transformToFollow = t != nullptr ? &t->Owner() : nullptr;
}

void TransformLookAt::LateUpdate() {
    if (Engine::SceneObject* target = transformToFollow.Get()) {
        transform().LookAt(target->transform().position(), Engine::Math::kUp);
    }
}

}  // namespace Zundrel::Game::Environment
