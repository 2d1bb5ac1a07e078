#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/attacks/EnemyPlayerCatcher.h"
#include "game/enemy/body/interface/Capturer.h"

namespace Zundrel::Game::IA::Capture {

// Base of the reactions, on a capturable's object, to its capture; without a capturable there it does
// nothing.
class OnCapturedEffect : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnCapture() = 0;

private:
    Engine::Ref<Capturable> capturable_;
};

// Base of the reactions, on a capture device's object, to each capture it makes; without a device there it
// does nothing.
class OnCaptureCapturableEffect : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    Capturer* Device() const { return capturer_.Get(); }
    virtual void DoOnCaptureCapturable(Capturable* capturable) = 0;

private:
    Engine::Ref<Capturer> capturer_;
};

// A captured enemy catches nobody: its catcher's per-frame test stops.
class StopEnemyPlayerCatcherOnCapture final : public OnCapturedEffect {
public:
    Engine::Ref<Enemy::EnemyPlayerCatcher> enemyPlayerCatcher;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyPlayerCatcher", &StopEnemyPlayerCatcherOnCapture::enemyPlayerCatcher);
    }

protected:
    void DoOnCapture() override;
};

// A captured enemy sees nobody: its sight component is switched off.
class StopEnemySeePlayerOnCapture final : public OnCapturedEffect {
public:
    // The object whose sight is switched off.
    Engine::Ref<Engine::SceneObject> seeTargetAbility;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("seeTargetAbility", &StopEnemySeePlayerOnCapture::seeTargetAbility);
    }

protected:
    void DoOnCapture() override;
};

// A while after each capture the device tries once more; the chain ends with a try that captures nothing
// new.
class TrySecondCaptureOnCapture final : public OnCaptureCapturableEffect {
public:
    float secondsToTryCapture = 1.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("secondsToTryCapture", &TrySecondCaptureOnCapture::secondsToTryCapture, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TrySecondCaptureOnCapture::timeAdapter);
        f.Inject(&TrySecondCaptureOnCapture::ctProvider);
    }

protected:
    void DoOnCaptureCapturable(Capturable* capturable) override;

private:
    Engine::Task<> TryAgain();
};

// A captured enemy is put at once in the holding place.
class MoveCapturableEnemyToPositionOnCapture final : public OnCaptureCapturableEffect {
public:
    Engine::Ref<Engine::SceneObject> transformWhereMove;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereMove", &MoveCapturableEnemyToPositionOnCapture::transformWhereMove);
    }

protected:
    void DoOnCaptureCapturable(Capturable* capturable) override;
};

// A capture releases an object from its parent (what the device held), leaving it where it is.
class SetNullParentOnCapture final : public OnCaptureCapturableEffect {
public:
    Engine::Ref<Engine::SceneObject> objToSetNullParent;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objToSetNullParent", &SetNullParentOnCapture::objToSetNullParent);
    }

protected:
    void DoOnCaptureCapturable(Capturable* capturable) override;
};

// A capture closes an interactable: it is disabled.
class DisableInteractableOnCapture final : public OnCaptureCapturableEffect {
public:
    Engine::Ref<Engine::SceneObject> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &DisableInteractableOnCapture::interactable);
    }

protected:
    void DoOnCaptureCapturable(Capturable* capturable) override;
};

// Each capture plays a 2D sound.
class PlaySoundOnCapture final : public OnCaptureCapturableEffect {
public:
    std::string audioName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnCapture::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnCapture::audioProvider);
    }

protected:
    void DoOnCaptureCapturable(Capturable* capturable) override;
};

}  // namespace Zundrel::Game::IA::Capture
