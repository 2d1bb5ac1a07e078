#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Engine {

// A tween set up in scene data on its own object's transform: what it animates, to where, how long.
// It plays once enabled when autoPlay is set, and again from its beginning on DORestart.
class TweenAnimation : public Component {
public:
    enum class AnimationType { Move = 0, LocalMove = 1, Rotate = 2, LocalRotate = 3, Scale = 4 };

    AnimationType animationType = AnimationType::LocalMove;
    // Target position, Euler angles or scale; an offset from the start when relative.
    Vector3 endValue{0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    // -1 loops forever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationType", &TweenAnimation::animationType);
        f.Field("endValue", &TweenAnimation::endValue);
        f.Field("duration", &TweenAnimation::duration, Engine::kNotNegative);
        f.Field("delay", &TweenAnimation::delay, Engine::kNotNegative);
        f.Field("ease", &TweenAnimation::ease);
        f.Field("loops", &TweenAnimation::loops);
        f.Field("loopType", &TweenAnimation::loopType);
        f.Field("relative", &TweenAnimation::relative);
        f.Field("autoPlay", &TweenAnimation::autoPlay);
    }

    void Start() override;
    // Puts the transform back where the first play started and plays from the beginning.
    void DORestart();
    // Plays from where it stands (resumes a paused play, starts one when none runs).
    void DOPlay();
    const Tween& tween() const { return tween_; }

private:
    void Begin();
    void Capture();

    Tween tween_;
    bool captured_ = false;
    Vector3 startPosition_{0.0f};
    Quaternion startRotation_ = glm::identity<Quaternion>();
    Vector3 startScale_{1.0f};
};

// Registers the tween components for scene files.
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
