#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine::Testing {

// One recorded sound event, copied out of the views.
struct SeenSound {
    SoundEventKind kind;
    SoundStopReason reason;
    std::string clip;
    std::string group;
    int64_t frame;
};

inline AssetRef<AudioClip> MakeClip(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

// A world with the audio system and the audio manager installed, stepping 0.1 s frames.
class AudioFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        Random::InitState(7);
        audio.Install(world, loop);
        ASSERT_TRUE(manager.Install(world, loop));
        soundEventsHandle = audio.soundEvents.Add([this](const SoundEvent& e) {
            seen.push_back(SeenSound{e.kind, e.reason, std::string(e.clipName), std::string(e.soundGroup),
                                     world.clock.frameCount});
        });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.Step(kFrame);
        }
    }
    // Steps until `seconds` of frames have run.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    AssetRef<SoundGroup> AddGroup(std::string name, std::vector<std::pair<std::string, float>> clips,
                                  std::string bus = {}, float volume = 1.0f) {
        auto group = std::make_shared<SoundGroup>();
        group->name = std::move(name);
        group->bus = std::move(bus);
        group->volume = volume;
        for (auto& [clipName, length] : clips) {
            SoundVariation v;
            v.clip = MakeClip(clipName, length);
            group->variations.push_back(v);
        }
        manager.AddGroup(group);
        return group;
    }

    std::vector<std::string> Seen(SoundEventKind kind) const {
        std::vector<std::string> out;
        for (const auto& s : seen) {
            if (s.kind == kind) {
                out.push_back(s.clip);
            }
        }
        return out;
    }

    std::vector<SeenSound> seen;  // outlives the systems, whose teardown still reports stops
    EventHandle soundEventsHandle;
    World world;
    FrameLoop loop{world};
    // Declared after the world, so they go first and the world's teardown sees no dangling system.
    AudioSystem audio;
    AudioManager manager;
};

}  // namespace Zundrel::Engine::Testing
