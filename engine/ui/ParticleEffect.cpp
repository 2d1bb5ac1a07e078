/*
 * Starts, stops and times particle effects. Play and Stop walk the object, and its children when
 * asked, through ForEachEffect; Update then advances time_ while playing_ is set and either wraps
 * it or ends the play.
 */
#include "engine/ui/ParticleEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {

namespace {
template <class Fn>
void ForEachEffect(SceneObject& object, bool withChildren, Fn&& fn) {
    for (const auto& c : object.components()) {
        if (auto* effect = dynamic_cast<ParticleEffect*>(c.get())) {
            fn(*effect);
        }
    }
    if (withChildren) {
        for (Transform* child : object.transform().children()) {
            ForEachEffect(child->Owner(), true, fn);
        }
    }
}
}  // namespace

void ParticleEffect::Play(bool withChildren) {
    ForEachEffect(gameObject(), withChildren, [](ParticleEffect& e) {
        // Disabled or inactive effects are passed over, while running ones start again from zero.
        if (e.isActiveAndEnabled()) {
            e.playing_ = true;
            e.time_ = 0.0f;
        }
    });
}

void ParticleEffect::Stop(bool withChildren) {
    ForEachEffect(gameObject(), withChildren, [](ParticleEffect& e) { e.playing_ = false; });
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) {
        playing_ = true;
        time_ = 0.0f;
    }
}

void ParticleEffect::Update() {
    if (!playing_) {
        return;
    }
    const Clock& clock = world().clock;
    time_ += useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot: duration 2 and time 5.5 leave 1.5. A zero duration can't be
            // divided by, so the time stays at 0.
            time_ = duration > 0.0f
                        ? time_ - duration * static_cast<float>(static_cast<int>(time_ / duration))
                        : 0.0f;
        } else {
            playing_ = false;
        }
    }
}

}  // namespace Zundrel::Engine
