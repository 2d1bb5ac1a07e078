/*
 * Reacts to captures by switching off, moving, releasing or sounding something. The two base
 * classes subscribe in Start, one to a capturable's event and the other to a capture device's, and
 * unsubscribe in OnDestroy; each subclass supplies just the reaction. The subclasses share no
 * state and so don't depend on each other's order. Where a scene reference is needed but can't be
 * used, the reaction logs an error and leaves the rest of the capture alone.
 */
#include "game/enemy/body/capture/CaptureEffects.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::IA::Capture {
namespace {

void MissingField(const Engine::Component& reaction, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + reaction.gameObject().name + "': field '" + field +
                       "' is empty; nothing happens");
}

}  // namespace

// The capturable is looked up once, on this object, and remembered so that OnDestroy removes the
// handler from the same event.
void OnCapturedEffect::Start() {
    if (Capturable* capturable = GetComponent<Capturable>()) {
        capturable_ = capturable;
        capturable->OnCapture().Add(this, &OnCapturedEffect::DoOnCapture);
    }
}

void OnCapturedEffect::OnDestroy() {
    // The reference is weak because the capturable may be destroyed first; its event is then gone
    // and there is nothing to remove.
    if (Capturable* capturable = capturable_.Get()) {
        capturable->OnCapture().Remove(this, &OnCapturedEffect::DoOnCapture);
    }
}

void OnCaptureCapturableEffect::Start() {
    if (Capturer* capturer = GetComponent<Capturer>()) {
        capturer_ = capturer;
        capturer->OnCaptureCapturable().Add(this, &OnCaptureCapturableEffect::DoOnCaptureCapturable);
    }
}

void OnCaptureCapturableEffect::OnDestroy() {
    if (Capturer* capturer = capturer_.Get()) {
        capturer->OnCaptureCapturable().Remove(this, &OnCaptureCapturableEffect::DoOnCaptureCapturable);
    }
}

void StopEnemyPlayerCatcherOnCapture::DoOnCapture() {
    if (Enemy::EnemyPlayerCatcher* catcher = enemyPlayerCatcher.Get()) {
        catcher->SetEnabled(false);
    } else {
        MissingField(*this, "StopEnemyPlayerCatcherOnCapture", "enemyPlayerCatcher");
    }
}

void StopEnemySeePlayerOnCapture::DoOnCapture() {
    const Engine::SceneObject* enemy = seeTargetAbility.Get();
    // The sight is found by its interface, then cross-cast to Component to reach SetEnabled. An
    // empty field, an object without a sight and a sight that is no Component all end as null.
    auto* sight = enemy != nullptr
                      ? dynamic_cast<Engine::Component*>(enemy->GetComponent<Enemy::IEnemySeeTarget>())
                      : nullptr;
    if (sight == nullptr) {
        MissingField(*this, "StopEnemySeePlayerOnCapture", "seeTargetAbility");
        return;
    }
    sight->SetEnabled(false);
}

void TrySecondCaptureOnCapture::DoOnCaptureCapturable(Capturable*) {
    // The handler returns at once and the wait runs on its own. Each capture starts its own wait,
    // so two captures in one sweep lead to two later tries.
    TryAgain().Forget();
}

Engine::Task<> TrySecondCaptureOnCapture::TryAgain() {
    // Seconds become whole milliseconds, the fraction cut off: 1.5 gives 1500, and anything under
    // 0.001 gives 0.
    co_await timeAdapter->Delay(static_cast<int>(secondsToTryCapture * 1000.0f), ctProvider->GetToken());
    // Asked for after the wait, since the device may have been destroyed meanwhile.
    if (Capturer* capturer = Device()) {
        capturer->TryCapture();
    }
}

void MoveCapturableEnemyToPositionOnCapture::DoOnCaptureCapturable(Capturable* capturable) {
    // A capturable that can't walk is passed over silently, while an empty destination is reported
    // as a setup error.
    IEnemyWalker* walker = capturable != nullptr ? capturable->GetComponent<IEnemyWalker>() : nullptr;
    if (walker == nullptr) {
        return;
    }
    if (Engine::SceneObject* place = transformWhereMove.Get()) {
        walker->MoveToTransformInstant(place->transform());
    } else {
        MissingField(*this, "MoveCapturableEnemyToPositionOnCapture", "transformWhereMove");
    }
}

void SetNullParentOnCapture::DoOnCaptureCapturable(Capturable*) {
    if (Engine::SceneObject* released = objToSetNullParent.Get()) {
        released->transform().SetParent(nullptr);
    } else {
        MissingField(*this, "SetNullParentOnCapture", "objToSetNullParent");
    }
}

void DisableInteractableOnCapture::DoOnCaptureCapturable(Capturable*) {
    const Engine::SceneObject* object = interactable.Get();
    auto* target = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
    if (target == nullptr) {
        MissingField(*this, "DisableInteractableOnCapture", "interactable");
        return;
    }
    target->SetEnabled(false);
}

void PlaySoundOnCapture::DoOnCaptureCapturable(Capturable*) {
    audioProvider->PlaySound(audioName);
}

}  // namespace Zundrel::Game::IA::Capture
