/*
 * Holds the effects that run when a cutscene begins or ends, and the triggers that start one.
 * Reactions built on CutsceneReactionBase bind in Awake to a single cutscene, found by name, and
 * put their effect in React. The audio listener and camera components instead follow the manager's
 * events and swap their begin and end handlers, so they hold one subscription at a time. The
 * triggers call PlayCutscene and do not wait for it. Absent services and references generally make
 * a step do nothing, in some cases with a logged error.
 */
#include "game/cutscenes/reactions/CutsceneReactions.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Camera.h"
#include "game/audio/interface/IAudioZone.h"
#include "game/audio/interface/IAudioZonesController.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Cutscenes {

namespace {

// Without a provider the caller gets a default-constructed token, so the provider stays optional
// for the components here.
Engine::CancellationToken TokenOf(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken();
}

// Off in the hierarchy: on; on: off when allowed.
void Toggle(Engine::SceneObject& object, bool unactive) {
    // The test looks at the whole hierarchy, not the object's own flag. An object that is on under
    // a parent that is off counts as off, so it takes this branch and is never switched off here.
    if (!object.activeInHierarchy()) {
        object.SetActive(true);
    } else if (unactive) {
        object.SetActive(false);
    }
}

// The component of type I on a referenced object, or null with the gap logged.
template <class I>
I* On(const Engine::Component& self, const char* type, const Engine::Ref<Engine::SceneObject>& ref,
      const char* field, const char* what) {
    // Keeps the two setup gaps apart in the log: an empty reference, or an object that lacks the
    // component. Callers get null for both and need no message of their own.
    Engine::SceneObject* object = ref.Get();
    I* found = object != nullptr ? object->GetComponent<I>() : nullptr;
    if (found == nullptr) {
        Engine::Log::Error(
            std::string(type) + " on '" + self.gameObject().name + "': field '" + field +
            (object == nullptr ? "' is empty" : "' names '" + object->name + "', which has no " + what));
    }
    return found;
}

}  // namespace

// Binds to the first cutscene whose name matches, on its begin or end event as OnBegin() decides.
// The manager's list is filled in its own Awake, so that has to run earlier for a match to be
// found. With no match the reaction stays unbound and listening_ is not set here.
void CutsceneReactionBase::Awake() {
    if (cutsceneManager == nullptr) {
        return;
    }
    for (ICutscene* cutscene : cutsceneManager->Cutscenes()) {
        if (cutscene != nullptr && cutscene->CutSceneName() == cutsceneName) {
            cutscene_ = cutscene;
            (OnBegin() ? cutscene->OnCutsceneBegin() : cutscene->OnEndCutscene())
                .Add(this, &CutsceneReactionBase::OnCutsceneEvent);
            listening_ = true;
            return;
        }
    }
}

// Can be called repeatedly: the flag makes later calls return at once. The cutscene is read
// through its reference again, and the event is chosen by the same OnBegin() test as in Awake, so
// the handler leaves the event it was added to.
void CutsceneReactionBase::StopListening() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    if (ICutscene* cutscene = cutscene_.Get()) {
        (OnBegin() ? cutscene->OnCutsceneBegin() : cutscene->OnEndCutscene())
            .Remove(this, &CutsceneReactionBase::OnCutsceneEvent);
    }
}

void AchieveCheckableEventOnBeginCutscene::React() {
    // Unsubscribes before achieving, so this reaction fires for the first begin only.
    StopListening();
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEvent)->Achieve();
    }
}

void AchieveCheckableEventOnEndCutscene::React() {
    // Unlike the begin variant, this one keeps listening and achieves again after each play unless
    // achieveOnce is set.
    if (achieveOnce) {
        StopListening();
    }
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEvent)->Achieve();
    }
}

template <class Timing>
void ActiveObjectOnCutscene<Timing>::React() {
    Toggle(this->gameObject(), unactiveIfActived);
}
// The template body lives in this source file, so both timings are instantiated here for other
// sources to link against.
template class ActiveObjectOnCutscene<BeginCutsceneReaction>;
template class ActiveObjectOnCutscene<EndCutsceneReaction>;

// Each object is toggled on its own state, so a mixed list does not end up uniform: with
// unactiveIfActived set, one that is on goes off while one that is off comes on.
void ActiveOtherObjectsOnBeginCutscene::React() {
    for (const auto& ref : objectsToActive) {
        if (Engine::SceneObject* object = ref.Get()) {
            Toggle(*object, unactiveIfActived);
        }
    }
}

void ActiveOtherObjectsOnEndCutscene::React() {
    for (const auto& ref : objectsToActive) {
        if (Engine::SceneObject* object = ref.Get()) {
            // Either flag is enough to switch an active object off; an inactive one is switched on
            // whatever the flags say.
            Toggle(*object, unactiveIfActived || unactiveAnyways);
        }
    }
}

void ActivateEnemyOnEndCutscene::React() {
    Engine::SceneObject* enemy = enemyGameObject.Get();
    if (enemy == nullptr) {
        Engine::Log::Error("ActivateEnemyOnEndCutscene on '" + gameObject().name +
                           "': field 'enemyGameObject' is empty");
        return;
    }
    // Flips the enemy's own flag, so one placed inactive in the scene comes on here.
    enemy->SetActive(!enemy->activeSelf());
    // Searches the scene only while no starter is known, then keeps the result for later runs.
    if (enemiesStarter == nullptr) {
        enemiesStarter = world().FindObjectOfType<IEnemiesStarter>();
    }
    if (enemiesStarter == nullptr) {
        Engine::Log::Error("ActivateEnemyOnEndCutscene on '" + gameObject().name +
                           "': the scene has no enemies starter");
        return;
    }
    Engine::SceneObject* start = enemyInitialStatePosition.Get();
    // The start position is optional: an empty reference, or an object without that component,
    // passes null on to the starter.
    auto* statePosition = start != nullptr ? start->GetComponent<IA::Enemy::IEnemyStatePosition>() : nullptr;
    enemiesStarter->StartEnemie(*enemy, statePosition, TokenOf(cancellationTokenProvider)).Forget();
}

template <class Timing>
void ChangeLayerOfObjectOnCutscene<Timing>::React() {
    Engine::SceneObject* object = objectToChangeLayer.Get();
    if (object == nullptr) {
        return;
    }
    // The name is resolved once, then applied to what children() lists. The object's own layer is
    // not set.
    const int layer = Engine::Layers::NameToLayer(changeLayerName);
    for (Engine::Transform* child : object->transform().children()) {
        child->Owner().SetLayer(layer);
    }
}
template class ChangeLayerOfObjectOnCutscene<BeginCutsceneReaction>;
template class ChangeLayerOfObjectOnCutscene<EndCutsceneReaction>;

void EnableRigidbodyOnBeginCutscene::React() {
    if (Engine::Rigidbody* body = rb.Get()) {
        body->isKinematic = false;
    }
}

// A missing enemy or life component is logged by On, and then nothing happens.
void KillEnemyOnBeginCutscene::React() {
    if (auto* killable = On<IA::Enemy::IKillable>(*this, "KillEnemyOnBeginCutscene", killableEnemy,
                                                  "killableEnemy", "enemy life")) {
        killable->SetIsAlive(false);
    }
}

// Needs both the player and a target; if either is missing the player stays put, without a log
// entry.
void MovePlayerToTransformOnBeginCutscene::React() {
    if (player != nullptr && targetTransform.Get() != nullptr) {
        player->Teleport(targetTransform.Get()->transform());
    }
}

void PlayAmbienceSoundOnBeginCutscene::React() {
    auto* zones = world().FindObjectOfType<Audio::IAudioZonesController>();
    // Looked up before the check for a zones controller, so a badly filled field is logged even in
    // a scene without one.
    auto* zone = On<Audio::IAudioZone>(*this, "PlayAmbienceSoundOnBeginCutscene", audioZone, "audioZone",
                                       "audio zone");
    if (zones == nullptr || zone == nullptr) {
        return;
    }
    zones->ForceEnterZone(zone, TokenOf(ctProvider));
}

// React cannot be awaited, so the timed work sits in a coroutine that is started and left to run.
void ResetEnemyOnEndCutscene::React() {
    Reset().Forget();
}

// Order matters: the death is cancelled first, then a delay passes, then the AI restarts. Without
// a time adapter the restart follows directly. The two references are independent, so a missing
// life component does not prevent the restart.
Engine::Task<> ResetEnemyOnEndCutscene::Reset() {
    if (auto* killable = On<IA::Enemy::IKillable>(*this, "ResetEnemyOnEndCutscene", killableEnemy,
                                                  "killableEnemy", "enemy life")) {
        killable->CancelDie();
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(200);
    }
    // Resolved after the delay rather than before, so the reference is read as it stands at that
    // moment.
    if (auto* ai = On<IA::Enemy::IAI>(*this, "ResetEnemyOnEndCutscene", enemyAI, "enemyAI", "AI")) {
        ai->RestartAI();
    }
}

// The event is sent even without settings, just with no data attached. Its name carries the
// cutscene: one called Intro is reported as EndCutscene_Intro. The configured name stands in when
// the cutscene can no longer be reached.
void SendAnalyticEventOnEndCutscene::React() {
    if (analytics == nullptr) {
        return;
    }
    Services::AnalyticsData data;
    if (settings != nullptr) {
        data.emplace_back("GameMode", settings->DifficultyMode());
        data.emplace_back("Lifes", settings->CurrentGameLifes());
    }
    const ICutscene* cutscene = Cutscene();
    analytics->CustomEvent("EndCutscene_" + (cutscene != nullptr ? cutscene->CutSceneName() : cutsceneName),
                           data);
}

void SetBooleanAnimatorParameterOnEndCutscene::React() {
    if (Engine::Animator* target = animator.Get()) {
        target->SetBool(parameterName, valueToSet);
    }
}

void ShowTextOnEndCutscene::React() {
    if (canvas == nullptr) {
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvas->GameViews());
    if (view == nullptr) {
        return;
    }
    // Without a localization service the configured text itself is shown.
    const std::string text =
        localizationService != nullptr ? localizationService->GetLocalizedText(textToShow) : textToShow;
    view->ShowMessage(text, TokenOf(ctProvider), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Forget();
}

// Subscribes only to begin; the end handler is added when a cutscene has begun.
void DisableAudiolistenerOnCutscenes::Start() {
    if (cutsceneManager != nullptr) {
        cutsceneManager->OnCutsceneBegin().Add(this, &DisableAudiolistenerOnCutscenes::OnCutsceneBegin);
    }
}

// Which of the two handlers is registered depends on whether a cutscene is running, so both are
// removed.
void DisableAudiolistenerOnCutscenes::OnDestroy() {
    if (cutsceneManager != nullptr) {
        cutsceneManager->OnCutsceneBegin().Remove(this, &DisableAudiolistenerOnCutscenes::OnCutsceneBegin);
        cutsceneManager->OnCutsceneEnd().Remove(this, &DisableAudiolistenerOnCutscenes::OnCutsceneEnd);
    }
}

void DisableAudiolistenerOnCutscenes::OnCutsceneBegin() {
    // Swaps begin for end, so a second begin before the end does not reach this component.
    cutsceneManager->OnCutsceneBegin().Remove(this, &DisableAudiolistenerOnCutscenes::OnCutsceneBegin);
    if (Engine::AudioListener* listener = audioListener.Get()) {
        listener->SetEnabled(false);
    }
    cutsceneManager->OnCutsceneEnd().Add(this, &DisableAudiolistenerOnCutscenes::OnCutsceneEnd);
}

// Turns the listener on without checking its earlier state, then waits for the next begin.
void DisableAudiolistenerOnCutscenes::OnCutsceneEnd() {
    cutsceneManager->OnCutsceneEnd().Remove(this, &DisableAudiolistenerOnCutscenes::OnCutsceneEnd);
    if (Engine::AudioListener* listener = audioListener.Get()) {
        listener->SetEnabled(true);
    }
    cutsceneManager->OnCutsceneBegin().Add(this, &DisableAudiolistenerOnCutscenes::OnCutsceneBegin);
}

// Records the depth to return to once, here. With depth 1 now and newDepth 5, every cutscene goes
// to 5 and back to 1, even if other code changed the depth in between.
void ChangeCameraDepthOnCutscenesBegin::Awake() {
    if (Engine::Camera* camera = cameraToChangeDepth.Get()) {
        currentDepth = camera->depth;
    }
    if (cutsceneManager != nullptr) {
        cutsceneManager->OnCutsceneBegin().Add(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneBegin);
    }
}

void ChangeCameraDepthOnCutscenesBegin::OnDestroy() {
    if (cutsceneManager != nullptr) {
        cutsceneManager->OnCutsceneBegin().Remove(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneBegin);
        cutsceneManager->OnCutsceneEnd().Remove(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneEnd);
    }
}

// Uses the same swap of handlers as the audio listener component above.
void ChangeCameraDepthOnCutscenesBegin::OnCutsceneBegin() {
    cutsceneManager->OnCutsceneBegin().Remove(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneBegin);
    if (Engine::Camera* camera = cameraToChangeDepth.Get()) {
        camera->depth = newDepth;
    }
    cutsceneManager->OnCutsceneEnd().Add(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneEnd);
}

void ChangeCameraDepthOnCutscenesBegin::OnCutsceneEnd() {
    cutsceneManager->OnCutsceneEnd().Remove(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneEnd);
    if (Engine::Camera* camera = cameraToChangeDepth.Get()) {
        camera->depth = currentDepth;
    }
    cutsceneManager->OnCutsceneBegin().Add(this, &ChangeCameraDepthOnCutscenesBegin::OnCutsceneBegin);
}

// Accepts only a collider whose own object has a character controller and which belongs to a
// player, so the player's other colliders do not start it. There is no once-only flag: each entry
// asks for the cutscene again.
void PlayCutsceneOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& body = other.gameObject();
    if (cutsceneManager == nullptr || body.GetComponent<Engine::CharacterController>() == nullptr ||
        body.GetComponentInParent<Player::IPlayer>(true) == nullptr) {
        return;
    }
    // Zero fade-out lets the play run to the timeline's end before it counts as finished.
    cutsceneManager
        ->PlayCutscene(cutsceneName, 0.0f, keepCutsceneActive, showPlayerAndEnemies, TokenOf(ctProvider))
        .Forget();
}

// Any collider with the tag qualifies, player or not.
void PlayCutsceneOnTriggerEnterByTag::OnTriggerEnter(Engine::Collider& other) {
    if (cutsceneManager == nullptr || !other.CompareTag(tagName) || played) {
        return;
    }
    // Set before the play is requested, so a second collider entering during playback is already
    // turned away. Without playOnce the flag is not set here and each entry plays again.
    if (playOnce) {
        played = true;
    }
    // The field says whether to switch the cutscene off, while the parameter says whether to keep
    // it on, hence the negation.
    cutsceneManager
        ->PlayCutscene(cutsceneName, 0.0f, !disableCutSceneOnFinish, showGameOnFinish, TokenOf(ctProvider))
        .Forget();
}

}  // namespace Zundrel::Game::Cutscenes
