#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// How a fallen body would get up (numbers as stored in scene files).
enum class RagdollGetUpType : int32_t { None = 0, FromBack = 1, FromFacedown = 2 };

// The ragdoll-animation facility of one body: its physical bones, blended with the animated pose of the
// body's animator. Free fall hands the bones to physics alone; otherwise the ragdoll blend (1: physics,
// 0: the animated pose) and the muscle power pull them back to the pose. Fades run in scaled time and are
// replaced, not stacked, by a later fade of the same value. Game code holds this interface, so a test can
// stand in for the physics behind it.
class RagdollAnimator : public Component {
public:
    // Stops every fade and delayed switch under way; the values stay where they are.
    virtual void StopAllFades() = 0;
    virtual void SetBonesKinematic(bool kinematic) = 0;
    virtual void SetFreeFall(bool freeFall) = 0;
    virtual bool FreeFall() const = 0;
    virtual void SetRagdollBlend(float blend) = 0;
    virtual float RagdollBlend() const = 0;
    virtual float MusclePower() const = 0;
    // Switches the body's animator on or off after `delay` seconds (0: at once).
    virtual void SwitchAnimator(bool enabled, float delay) = 0;
    virtual void FadeMusclePower(float to, float duration, float delay) = 0;
    virtual void FadeRagdollBlend(float to, float duration, float delay) = 0;
    // For `duration` seconds the bones are pulled onto the animated pose whatever the blend, reaching it
    // fully `fullFrom` seconds in.
    virtual void FollowAnimation(float duration, float fullFrom) = 0;
    // Puts the body's root where the fallen body lies, on the ground of `snapLayers` below it, facing the way
    // it will stand up; the bones keep their place in the world.
    virtual void RepositionRootToBody(RagdollGetUpType getUp, uint32_t snapLayers) = 0;
    // Which way the body lies measured against `worldUp`: on its back or face down, or None for a body still
    // standing when `noneAllowed`.
    virtual RagdollGetUpType CanGetUp(Vector3 worldUp, bool noneAllowed) const = 0;
    // Cross-fades the animated model to a state, in seconds.
    virtual void CrossFadeAnimated(std::string_view stateName, float seconds) = 0;
};

}  // namespace Zundrel::Engine
