#pragma once

namespace Zundrel::Engine::Audio {

// A value moving linearly to a target over a time; a zero time jumps at once.
struct Fade {
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool active = false;

    // Starts moving `current` to `target`; returns the value to use now.
    float Start(float current, float target, float seconds) {
        from = current;
        to = target;
        duration = seconds;
        elapsed = 0.0f;
        active = seconds > 0.0f;
        return active ? current : target;
    }
    // Advances by dt and returns the new value; `active` turns false on the frame it arrives.
    float Advance(float dt) {
        elapsed += dt;
        if (elapsed >= duration - 1e-6f) {
            active = false;
            return to;
        }
        return from + (to - from) * (elapsed / duration);
    }
    void Cancel() { active = false; }
};

}  // namespace Zundrel::Engine::Audio
