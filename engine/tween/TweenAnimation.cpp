/*
 * Plays one tween on the component's own transform and can rewind it. Each new tween is started in
 * Begin, which records the starting pose once through Capture before it hands the transform to the
 * current TweenManager. DOPlay resumes a live tween or falls through to Begin, while DORestart
 * puts the recorded pose back first.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Engine {

void TweenAnimation::Start() {
    if (autoPlay) {
        DOPlay();
    }
}

// Runs its body once per component, so later plays keep the first pose as the restart point. Move
// and Rotate store world values and the other types local ones; DORestart must branch the same way
// or it would write a world value into a local slot.
void TweenAnimation::Capture() {
    if (captured_) {
        return;
    }
    Transform& t = transform();
    startPosition_ = animationType == AnimationType::Move ? t.position() : t.localPosition();
    startRotation_ = animationType == AnimationType::Rotate ? t.rotation() : t.localRotation();
    startScale_ = t.localScale();
    captured_ = true;
}

void TweenAnimation::Begin() {
    TweenManager* tweens = TweenManager::Current();
    if (tweens == nullptr) {
        return;
    }
    Capture();
    Transform& t = transform();
    switch (animationType) {
        case AnimationType::Move:
            tween_ = tweens->Move(t, endValue, duration);
            break;
        case AnimationType::LocalMove:
            tween_ = tweens->LocalMove(t, endValue, duration);
            break;
        case AnimationType::Rotate:
            tween_ = tweens->Rotate(t, endValue, duration);
            break;
        case AnimationType::LocalRotate:
            tween_ = tweens->LocalRotate(t, endValue, duration);
            break;
        case AnimationType::Scale:
            tween_ = tweens->Scale(t, endValue, duration);
            break;
    }
    tween_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(relative);
}

void TweenAnimation::DORestart() {
    // Begin overwrites tween_, so the running tween has to be killed while this handle still
    // refers to it.
    tween_.Kill(false);
    if (captured_) {
        Transform& t = transform();
        if (animationType == AnimationType::Move) {
            t.SetPosition(startPosition_);
        } else {
            t.SetLocalPosition(startPosition_);
        }
        if (animationType == AnimationType::Rotate) {
            t.SetRotation(startRotation_);
        } else {
            t.SetLocalRotation(startRotation_);
        }
        t.SetLocalScale(startScale_);
    }
    Begin();
}

void TweenAnimation::DOPlay() {
    if (tween_.IsActive()) {
        tween_.Play();
        return;
    }
    Begin();
}

void RegisterTweenTypes(TypeRegistry& registry) {
    registry.RegisterComponent<TweenAnimation>("TweenAnimation");
}

}  // namespace Zundrel::Engine
