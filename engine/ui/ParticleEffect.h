#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// A particle effect as the game sees it: playing or not, for a duration or looping, and whether it
// emits. The runner draws the particles; headless only the state and its timing exist.
class ParticleEffect : public Component {
public:
    float duration = 5.0f;  // seconds of one play
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool emissionEnabled = true;

    // Plays this effect and, by default, the effects on its children.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("duration", &ParticleEffect::duration, Engine::kNotNegative);
        f.Field("loop", &ParticleEffect::loop);
        f.Field("playOnAwake", &ParticleEffect::playOnAwake);
        f.Field("useUnscaledTime", &ParticleEffect::useUnscaledTime);
        f.Field("emissionEnabled", &ParticleEffect::emissionEnabled);
    }

private:
    bool playing_ = false;
    float time_ = 0.0f;  // seconds into the current play
};

}  // namespace Zundrel::Engine
