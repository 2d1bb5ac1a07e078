/*
 * Reactions that pass a game event on to another component: an achieved checkable event, a killed
 * enemy, or the start or end of a game. Most look up their target when the event comes and quietly
 * do nothing if it is absent. Two also manage subscriptions of their own, added in Start and
 * removed in OnDestroy with the stored handles.
 */
#include "game/world/reactions/BehaviourReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/ICancellableSequence.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/world/interface/IEnvironmentBehaviour.h"
#include "game/world/interface/IFloatSetter.h"
#include "game/world/reactions/ReactionSupport.h"

namespace Zundrel::Game::Environment {

namespace {

// Shared by the achieve and the enemy-killed reactions; it looks for the sequence on the caller's
// own object.
void CancelSequenceOn(const Engine::Component& self) {
    if (auto* sequence = self.GetComponent<Interaction::ICancellableSequence>()) {
        sequence->CancelSequence();
    }
}

}  // namespace

void SetFloatOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* setter = GetComponent<IFloatSetter>()) {
        setter->SetFloatValue(valueToSet);
    }
}

void BeginEnvironmentBehaviourOnAchieveCheckableEvent::BeginEnvironmentBehaviour() {
    if (auto* behaviour = GetComponent<IEnvironmentBehaviour>()) {
        behaviour->BeginEnvironmentBehaviour();
    }
}

// Despite its name, this hook stops the behaviour; the class differs from the one above only in
// that call.
void StopEnvironmentBehaviourOnAchieveCheckableEvent::BeginEnvironmentBehaviour() {
    if (auto* behaviour = GetComponent<IEnvironmentBehaviour>()) {
        behaviour->StopEnvironmentBehaviour();
    }
}

void CancelCancellableSequenceOnAchieveCheckableEvent::DoOnAchieveCheckableEvent() {
    CancelSequenceOn(*this);
}

void CancelCancellableSequenceOnEnemyBeKilled::Start() {
    Engine::SceneObject* enemy = killableEnemy.Get();
    auto* killable = enemy != nullptr ? enemy->GetComponent<IA::Enemy::IKillable>() : nullptr;
    // An empty field and an object without IKillable end the same way: an error is logged and
    // nothing is subscribed, so the sequence is not cancelled by a kill.
    if (killable == nullptr) {
        Engine::Log::Error("CancelCancellableSequenceOnEnemyBeKilled on '" + gameObject().name +
                           "': field 'killableEnemy' names no enemy");
        return;
    }
    // Stored so that OnDestroy can remove the handler from the same enemy without looking it up
    // again through the field.
    killable_ = killable;
    handle_ = killable->OnBeKilled().Add(this, &CancelCancellableSequenceOnEnemyBeKilled::OnBeKilled);
}

void CancelCancellableSequenceOnEnemyBeKilled::OnDestroy() {
    if (IA::Enemy::IKillable* killable = killable_.Get()) {
        killable->OnBeKilled().Remove(handle_);
    }
}

void CancelCancellableSequenceOnEnemyBeKilled::OnBeKilled() {
    CancelSequenceOn(*this);
}

void PlayParticleSystemOnAchieveCheckableEvent::Start() {
    // Either listening begins now, or it waits for the restarter's start of game. With
    // subscribeFromStart off and no restarter, Start sets up no listening at all.
    if (subscribeFromStart) {
        Listen();
    } else if (gameRestarter != nullptr) {
        startGame_ = gameRestarter->OnStartGame().Add([this] { Listen(); });
    }
    // Subscribed in both cases, so the end of a game stops the particles however listening began.
    if (gameRestarter != nullptr) {
        endGame_ =
            gameRestarter->OnEndGame().Add(this, &PlayParticleSystemOnAchieveCheckableEvent::OnEndGame);
    }
}

void PlayParticleSystemOnAchieveCheckableEvent::OnDestroy() {
    StopListening();
    if (gameRestarter != nullptr) {
        // Start fills startGame_ only when subscribeFromStart is off, yet both handles are removed
        // here, so Remove has to accept an unused one.
        gameRestarter->OnEndGame().Remove(endGame_);
        // The restarter outlives the scene: a start-of-game handler left on it would call into this
        // component after it is gone.
        gameRestarter->OnStartGame().Remove(startGame_);
    }
}

void PlayParticleSystemOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    Engine::ParticleEffect* effect = ps.Get();
    // An effect that is already playing is left to run on, so repeated achievements do not call
    // Play again.
    if (effect != nullptr && !effect->isPlaying()) {
        effect->Play();
    }
}

void PlayParticleSystemOnAchieveCheckableEvent::OnEndGame() {
    Engine::ParticleEffect* effect = ps.Get();
    if (effect != nullptr && effect->isPlaying()) {
        effect->Stop();
    }
}

void EmitParticleSystemOnAchieveOrFailCheckableEvent::FlipEmission() {
    if (Engine::ParticleEffect* effect = ps.Get()) {
        // This flips the current state and does not set a fixed one, so the result depends on how
        // the effect began: two calls bring back the original setting.
        effect->emissionEnabled = !effect->emissionEnabled;
    }
}

void ShakePlayerCameraOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    // A player who can stand up gets the strong shake, any other the soft one. The camera check
    // above also covers a null player, so the call here is valid.
    if (player->CanStandup()) {
        camera->ShakeCameraStrong();
    } else {
        camera->ShakeCameraSoft();
    }
}

void SetSpeedToRailCartOnAchieveCheckableEvent::SetSpeed() {
    // When RequiredField yields no cart, the speed is not applied.
    if (auto* cart =
            RequiredField(*this, "SetSpeedToRailCartOnAchieveCheckableEvent", railCart, "railCart")) {
        cart->SetSpeed(speed);
    }
}

}  // namespace Zundrel::Game::Environment
