/*
 * Drives a ragdoll through the engine's RagdollAnimator, switching it between a limp fall and a
 * get-up led by animation. Initialize ties both directions to the events of the killable on the
 * same object and ends in the restored state. The side the body lies on is kept in canGetUp_,
 * which Update refreshes and RestoreRagdoll uses to place the root and choose the get-up state.
 */
#include "game/enemy/body/ragdoll/RagDollAnimatorAbility.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

using Engine::RagdollGetUpType;

namespace {

constexpr float kAnimatorOffDelay = 0.15f;
constexpr float kTestAnimationFade = 0.15f;
constexpr float kFollowSeconds = 0.75f;
constexpr float kFollowFullFrom = 0.2f;
constexpr float kGetUpMuscles = 0.85f;
// With the 0.05 second delay the muscle fade ends at 1.05 seconds, before the 1.25 second
// blend-out does.
constexpr float kGetUpMusclesSeconds = 1.0f;
constexpr float kGetUpMusclesDelay = 0.05f;
constexpr float kBlendOutSeconds = 1.25f;

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

void RagDollAnimatorAbility::Start() {
    // Off by default, in which case Initialize has to be called from elsewhere before any event is
    // heard.
    if (autoInitialize) {
        Initialize();
    }
}

void RagDollAnimatorAbility::Update() {
    if (Engine::RagdollAnimator* r = ragdoll.Get()) {
        canGetUp_ = r->CanGetUp(Engine::Math::kUp, false);
    }
}

void RagDollAnimatorAbility::Unbind() {
    if (IKillable* killable = killableEnemy_.Get()) {
        killable->OnActiveRagdoll().Remove(
            this, static_cast<void (RagDollAnimatorAbility::*)()>(&RagDollAnimatorAbility::EnableRagdoll));
        killable->OnRestoreRagdoll().Remove(this, &RagDollAnimatorAbility::RestoreRagdoll);
    }
    killableEnemy_.Reset();
}

void RagDollAnimatorAbility::OnDestroy() {
    Unbind();
}

void RagDollAnimatorAbility::Initialize() {
    // Drops an earlier subscription, so a repeated Initialize does not make one event act twice.
    Unbind();
    killableEnemy_.Reset(GetComponent<IKillable>());
    if (IKillable* killable = killableEnemy_.Get()) {
        killable->OnActiveRagdoll().Add(
            this, static_cast<void (RagDollAnimatorAbility::*)()>(&RagDollAnimatorAbility::EnableRagdoll));
        killable->OnRestoreRagdoll().Add(this, &RagDollAnimatorAbility::RestoreRagdoll);
    } else {
        Engine::Log::Error("RagDollAnimatorAbility on '" + gameObject().name +
                           "': no killable on the object; the body never falls");
    }
    RestoreRagdoll();
}

void RagDollAnimatorAbility::EnableRagdoll(DieReason /*reason*/) {
    EnableRagdoll();
}

void RagDollAnimatorAbility::EnableRagdoll() {
    // Done before the ragdoll check, so these objects go off even when no ragdoll is set.
    SetAllActive(disableObjectsOnRagdoll, false);
    Engine::RagdollAnimator* r = ragdoll.Get();
    if (r == nullptr) {
        return;
    }
    // Fades begun by an earlier RestoreRagdoll would otherwise go on pulling the blend to 0 and
    // the muscles to 0.85 during the fall.
    r->StopAllFades();
    r->SetBonesKinematic(false);
    r->SetFreeFall(true);
    r->SetRagdollBlend(1.0f);
    r->SwitchAnimator(false, kAnimatorOffDelay);
    // By default the muscles fade to 0.01 over 0.75 seconds; a target of 1 or more skips the fade.
    if (FadeMusclesTo < 1.0f) {
        r->FadeMusclePower(FadeMusclesTo, FadeMusclesDuration, 0.0f);
    }
    if (!TestPlayAnimOnRagdoll.empty()) {
        r->CrossFadeAnimated(TestPlayAnimOnRagdoll, kTestAnimationFade);
    }
}

void RagDollAnimatorAbility::RestoreRagdoll() {
    if (Engine::RagdollAnimator* r = ragdoll.Get()) {
        r->StopAllFades();
        r->SwitchAnimator(true, 0.0f);
        r->FollowAnimation(kFollowSeconds, kFollowFullFrom);
        r->SetFreeFall(false);
        r->FadeMusclePower(kGetUpMuscles, kGetUpMusclesSeconds, kGetUpMusclesDelay);
        r->FadeRagdollBlend(0.0f, kBlendOutSeconds, 0.0f);
        // Uses the side stored before the root moves; it is asked for again below, once the root
        // is in its new place.
        r->RepositionRootToBody(canGetUp_, snapToGroundLayer);
        if (auto* animator = GetComponent<Engine::Animator>()) {
            canGetUp_ = r->CanGetUp(Engine::Math::kUp, false);
            // Any answer but FromBack, None included, plays GetUpFace.
            const char* state = canGetUp_ == RagdollGetUpType::FromBack ? "GetUpBack" : "GetUpFace";
            animator->Play(state, 0, 0.0f);
            Engine::Log::Info(std::string("Ragdoll on '") + gameObject().name + "' gets up: " + state);
        }
    }
    // Not the inverse of the fall: an object switched off by disableObjectsOnRagdoll comes back
    // only if it is in this list too.
    SetAllActive(enableObjectsOnRestored, true);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
