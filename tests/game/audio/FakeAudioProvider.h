#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::Game::Audio::Testing {

// One call the provider was asked: the method's name, the sound group (empty for bus-wide calls) and
// the transform or point the sound was tied to.
struct AudioCall {
    // The overrides fill this struct by position, so changing the field order would break their
    // braced lists.
    std::string method;
    std::string sound;
    // A plain pointer that does not own the transform; it can be followed only while that
    // transform is alive. It is null for calls not tied to one.
    Engine::Transform* transform = nullptr;
    // Empty when the call had no point, which keeps such calls apart from a sound played at the
    // origin.
    std::optional<Engine::Vector3> position;
};

// An audio provider for tests: plays nothing and returns no results, records every call in order and
// hands each to onCall when set, so a test can write it in its own words.
class FakeAudioProvider : public IAudioProvider {
public:
    using Result = std::unique_ptr<IAudioResult>;

    std::vector<AudioCall> calls;
    std::function<void(const AudioCall&)> onCall;

    // The sound groups of the plays, in order (stops and bus-wide calls left out).
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            // The prefix "Play" covers PlaySound and the Play3DSound methods. The barrier variant
            // starts with "Check" and needs its own test. Names such as "PauseSound" or
            // "Stop3DSoundOfTransform" match neither.
            if (call.method.starts_with("Play") || call.method.starts_with("CheckSoundBarrier")) {
                names.push_back(call.sound);
            }
        }
        return names;
    }

    // The numeric arguments are dropped, here and in the other long overloads. Both overloads
    // leave the same record, so a test cannot tell which one was called.
    Result PlaySound(const std::string& name, float, std::optional<float>, float) override {
        return Note({"PlaySound", name});
    }
    Result PlaySound(const std::string& name) override { return Note({"PlaySound", name}); }
    Result Play3DSoundAtTransform(const std::string& name, Engine::Transform& t, float, std::optional<float>,
                                  float) override {
        return Note({"Play3DSoundAtTransform", name, &t});
    }
    Result Play3DSoundAtTransform(const std::string& name, Engine::Transform& t) override {
        return Note({"Play3DSoundAtTransform", name, &t});
    }
    Result Play3DSoundFollowingTransform(const std::string& name, Engine::Transform& t, float,
                                         std::optional<float>, float) override {
        return Note({"Play3DSoundFollowingTransform", name, &t});
    }
    Result Play3DSoundFollowingTransform(const std::string& name, Engine::Transform& t) override {
        return Note({"Play3DSoundFollowingTransform", name, &t});
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string& name, Engine::Transform& t,
                                                             float, std::optional<float>, float) override {
        return Note({"CheckSoundBarrierAndPlay3DSoundFollowingTransform", name, &t});
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string& name,
                                                             Engine::Transform& t) override {
        return Note({"CheckSoundBarrierAndPlay3DSoundFollowingTransform", name, &t});
    }
    Result Stop3DSoundOfTransform(const std::string& name, Engine::Transform& t) override {
        return Note({"Stop3DSoundOfTransform", name, &t});
    }
    Result Play3DSoundAtPosition(const std::string& name, const Engine::Vector3& pos, float,
                                 std::optional<float>, float) override {
        // The nullptr fills the transform slot so that pos lands in position.
        return Note({"Play3DSoundAtPosition", name, nullptr, pos});
    }
    Result Play3DSoundAtPosition(const std::string& name, const Engine::Vector3& pos) override {
        return Note({"Play3DSoundAtPosition", name, nullptr, pos});
    }
    // The sound groups asked of one method, in order.
    std::vector<std::string> SoundsOf(const std::string& method) const {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            // Compares the whole name, unlike the prefix test in Played, so asking for
            // "Play3DSound" finds nothing.
            if (call.method == method) {
                names.push_back(call.sound);
            }
        }
        return names;
    }

    // The mixer getters return null and leave no record, so they do not show up in calls or reach
    // onCall.
    std::unique_ptr<IGetMixer> GetSfxMixer() override { return nullptr; }
    std::unique_ptr<IGetMixer> GetMusicMixer() override { return nullptr; }
    void PauseSound() override { Note({"PauseSound"}); }
    void PauseMusic() override { Note({"PauseMusic"}); }
    void UnPauseSound() override { Note({"UnPauseSound"}); }
    void UnPauseMusic() override { Note({"UnPauseMusic"}); }
    void PauseEverything() override { Note({"PauseEverything"}); }
    void UnpauseEverything() override { Note({"UnpauseEverything"}); }
    void StopAll() override { Note({"StopAll"}); }
    void StopSound(const std::string& name) override { Note({"StopSound", name}); }
    void StopSoundWithFade(const std::string& name, float) override { Note({"StopSoundWithFade", name}); }
    void StopAll3DSoundOfTransform(Engine::Transform& t) override {
        // The empty string holds the place of the sound group, because this call stops all sounds
        // of the transform.
        Note({"StopAll3DSoundOfTransform", "", &t});
    }
    void SetNormalPostEffects() override { Note({"SetNormalPostEffects"}); }
    void SetHiddenPostEffects() override { Note({"SetHiddenPostEffects"}); }
    void SetPausedPostEffects() override { Note({"SetPausedPostEffects"}); }
    void SetNoPausedPostEffects() override { Note({"SetNoPausedPostEffects"}); }
    void MuteMusic() override { Note({"MuteMusic"}); }
    void UnMuteMusic() override { Note({"UnMuteMusic"}); }
    void MuteSound() override { Note({"MuteSound"}); }
    void UnMuteSound() override { Note({"UnMuteSound"}); }
    // Only the fact of the call is kept here, not the volume, so a test cannot check the value
    // through calls.
    void SetMusicVolume(float) override { Note({"SetMusicVolume"}); }
    void SetSoundVolume(float) override { Note({"SetSoundVolume"}); }

private:
    // Common end point of the recording overrides. It always returns null, which the play methods
    // pass on as their result, so code under test has to cope with a missing IAudioResult.
    Result Note(AudioCall call) {
        // Stored before the callback runs, so a callback that looks at calls already finds the
        // current one at the end.
        calls.push_back(std::move(call));
        if (onCall) {
            // The callback gets a reference into the vector, which holds only until calls grows
            // again. A callback that triggers another sound should copy what it needs first.
            onCall(calls.back());
        }
        return nullptr;
    }
};

}  // namespace Zundrel::Game::Audio::Testing
