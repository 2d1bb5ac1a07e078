#pragma once

#include "engine/animation/AnimationClip.h"

namespace Zundrel::Engine {

class Animator;

// Where a fired animation event came from.
struct AnimationEventSource {
    Animator& animator;
    const AnimationClip& clip;
    int layer;
    float weight;  // layer weight × the state's share of a cross-fade (1 outside fades)
};

// A component that hears every animation event of the animator on its object, whatever the
// function name. Components that only want some names declare a method table instead
// (MethodTarget<T>, engine/animation/MethodTarget.h): the animator calls the member named by
// the event's functionName on every component of its object that has one.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event, const AnimationEventSource& source) = 0;
};

}  // namespace Zundrel::Engine
