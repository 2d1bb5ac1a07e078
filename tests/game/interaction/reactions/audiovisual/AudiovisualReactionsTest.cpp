/*
 * Checks the reactions that answer an interaction with sound, noise, particles, tweens, an
 * animator parameter or vibration. Add puts a reaction on an inactive piano and hands it the fakes
 * it has fields for; Interact switches the piano on, uses its interactable and lets time pass.
 * Results are read from the recording fakes, with Heard turning audio and noise calls into
 * comparable lines. A reaction's fields are set before the piano is switched on, and the sound
 * table takes a new piano for each case so that earlier reactions cannot answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/vibration/RecordingVibrationDevice.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/reactions/audiovisual/AudiovisualReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/world/FakeNoiseManager.h"
#include "tests/ui/framework/Fakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Environment::Noise::NoiseIntensity;
using Testing::Lines;

class AudiovisualReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    AudiovisualReactionsTest() {
        // Registered with the world and not through a field, as Add has no device to hand over.
        world.Set<Engine::IVibrationDevice>(&vibration);
        Renew();
    }

    // A fresh, still inactive piano with its interactable.
    void Renew() {
        // The first call comes from the constructor, when there is no piano yet. Later calls
        // remove the old piano at once, together with its reactions.
        if (owner_ != nullptr) {
            world.DestroyImmediate(*owner_);
        }
        owner_ = &Object("Piano");
        // The expected noise lines show this place as 2,1, which is its x and z.
        owner_->transform().SetPosition({2.0f, 0.0f, 1.0f});
        owner_->SetActive(false);
        interactable = &owner_->AddComponent<Interactable>();
    }
    Engine::SceneObject& Owner() { return *owner_; }
    // The world belongs to the base class and outlives the recorder, a member of this class, so
    // the pointer is taken out while the recorder still exists.
    ~AudiovisualReactionsTest() override { world.Set<Engine::IVibrationDevice>(nullptr); }

    // Each requires check asks at compile time whether the reaction has a field of that name, so
    // one helper serves types with different needs. A dependency under another name stays unset
    // and must be given by the test.
    template <class C>
    C& Add() {
        C& reaction = Owner().AddComponent<C>();
        if constexpr (requires { reaction.audioProvider; }) {
            reaction.audioProvider = &audio;
        }
        if constexpr (requires { reaction.noiseManager; }) {
            reaction.noiseManager = &noise;
        }
        if constexpr (requires { reaction.timeAdapter; }) {
            reaction.timeAdapter = &time;
        }
        if constexpr (requires { reaction.settings; }) {
            reaction.settings = &settings;
        }
        return reaction;
    }
    // Switches the owner on and interacts `times` times, `apart` seconds apart.
    void Interact(int times, double apart = 0.1) {
        Owner().SetActive(true);
        for (int i = 0; i < times; ++i) {
            // The task is let go, so a reaction that is still waiting does not hold up the next
            // use.
            interactable->Interact({}).Forget();
            Seconds(apart);
        }
    }
    // "play <group> at <object>" and "noise <intensity> at x,z" in order.
    Lines Heard() const {
        // Lines are grouped by kind: sounds, then stops, then noises, each group in call order.
        // How a sound and its noise followed each other cannot be read from the result.
        Lines heard = Testing::SoundLines(audio);
        for (const auto& call : audio.calls) {
            if (call.method == "StopAll3DSoundOfTransform") {
                heard.push_back("stop all at " + call.transform->Owner().name);
            }
        }
        for (const auto& n : noise.noises) {
            // Coordinates are cut to whole numbers and the intensity appears as its enum value, so
            // Medium reads 2 and Alarm reads 4.
            heard.push_back("noise " + std::to_string(static_cast<int>(n.intensity)) + " at " +
                            std::to_string(static_cast<int>(n.position.x)) + "," +
                            std::to_string(static_cast<int>(n.position.z)));
        }
        return heard;
    }

    Environment::Noise::Testing::FakeNoiseManager noise;
    Utils::Testing::FakeTimeAdapter time;
    Zundrel::Testing::FakeSettings settings;
    Engine::RecordingVibrationDevice vibration;
    Engine::SceneObject* owner_ = nullptr;
    Interactable* interactable = nullptr;
};

struct SoundCase {
    const char* label;
    // Puts the reaction on a fresh owner; how many times to interact.
    std::function<int()> setUp;
    Lines heard;
};

TEST_F(AudiovisualReactionsTest, SoundAndNoiseReactionsPlayAtTheirPlaceWithTheirIntensity) {
    // Placed away from the piano, so a noise at 5,0 cannot be mistaken for one made at 2,1.
    auto& stool = Object("Stool");
    stool.transform().SetPosition({5.0f, 0.0f, 0.0f});
    const std::vector<SoundCase> cases = {
        {"sound, at once without a delay",
         [this] {
             auto& sound = Add<PlaySoundOnInteract>();
             sound.audioName = "Chord";
             sound.noiseIntensity = NoiseIntensity::Medium;
             return 2;
         },
         {"play Chord at Piano", "play Chord at Piano", "noise 2 at 2,1", "noise 2 at 2,1"}},
        {"once in three interactions",
         [this] {
             // Three uses give one sound and one noise, so the limit holds for both.
             auto& sound = Add<PlaySoundOnInteractOnce>();
             sound.audioName = "Chord";
             sound.noiseIntensity = NoiseIntensity::Strong;
             return 3;
         },
         {"play Chord at Piano", "noise 3 at 2,1"}},
        {"at another place, noise there too",
         [this, &stool] {
             auto& sound = Add<PlaySoundInTransformOnInteract>();
             sound.audioName = "Creak";
             sound.noiseIntensity = NoiseIntensity::Weak;
             sound.place = &stool;
             return 1;
         },
         {"play Creak at Stool", "noise 1 at 5,0"}},
        {"noise only",
         [this] {
             Add<NoiseOnInteract>().noiseIntensity = NoiseIntensity::Alarm;
             return 2;
         },
         {"noise 4 at 2,1", "noise 4 at 2,1"}},
        {"stop what plays here",
         [this] {
             Add<StopSoundsAtTransformOnInteract>();
             return 1;
         },
         {"stop all at Piano"}},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.label);
        Renew();
        // Emptied after the old piano is gone, so nothing caused by its removal is counted for the
        // new case.
        audio.calls.clear();
        noise.noises.clear();
        // The setup runs as the argument, which means before Interact switches the owner on, and
        // its result is the number of uses.
        Interact(c.setUp());
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(AudiovisualReactionsTest, ADelayedSoundWaitsInGameTimeAndACancelledWaitPlaysNothing) {
    auto& sound = Add<PlaySoundOnInteract>();
    sound.audioName = "Chord";
    sound.delay = 2.0f;
    Owner().SetActive(true);
    Engine::Task<bool> run = interactable->Interact({});
    // Game time adds up to 1.0 before the pause, nothing during it and 0.9 after, so 1.9 of the
    // 2.0 seconds are used and nothing plays. The last 0.2 brings it to 2.1.
    Seconds(1.0);
    world.clock.timeScale = 0.0f;  // paused for a second
    Seconds(1.0);
    world.clock.timeScale = 1.0f;
    Seconds(0.9);
    EXPECT_TRUE(audio.Played().empty()) << "the pause lengthens the wait";
    Seconds(0.2);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Chord"}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());

    Engine::CancellationTokenSource source;
    // Called on the reaction directly to hold its own task. The cancel comes at 0.5 of 2 seconds,
    // and the 2.0 that follow would be enough for the sound if the wait had gone on.
    Engine::Task<> cancelled = sound.DoOnInteract(source.Token());
    Seconds(0.5);
    source.Cancel();
    Seconds(2.0);
    EXPECT_TRUE(cancelled.IsCanceled());
    // The one sound is from the first half of the test, still in the record.
    EXPECT_EQ(audio.Played().size(), 1u);
}

TEST_F(AudiovisualReactionsTest, ParticlesTweensAnimatorAndVibrationFollowTheirObjects) {
    // The animator sits before the reaction on the same object, so it is enabled (and reset) first.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters.push_back({"Open", Engine::AnimatorParameterType::Bool});
    auto& lid = Owner().AddComponent<Engine::Animator>();
    lid.runtimeAnimatorController = controller;
    auto& particles = Object("Sparks", &Owner()).AddComponent<Engine::ParticleEffect>();
    // Without play on awake, only the interaction can start the particles, and ten seconds is long
    // enough that they do not run out during the test.
    particles.playOnAwake = false;
    particles.duration = 10.0f;
    Add<PlayParticleSystemOnInteract>();
    auto& tween = Owner().AddComponent<Engine::TweenAnimation>();
    tween.animationType = Engine::TweenAnimation::AnimationType::LocalMove;
    // The piano starts at 2,0,1, so only y changes. With linear ease over one second, y equals the
    // time since the tween began.
    tween.endValue = {2.0f, 1.0f, 1.0f};
    tween.duration = 1.0f;
    tween.ease = Engine::Ease::Linear;
    Add<PlayTweensOnInteract>();
    auto& parameter = Add<AnimatorParameterOnInteract>();
    parameter.animator = &lid;
    parameter.parameterName = "Open";
    Add<VibrateOnInteract>();

    Owner().SetActive(true);
    EXPECT_FALSE(lid.GetBool("Open")) << "the first enabling writes false";
    Frames(1);
    // Set to true by hand, so the false seen after switching off and on cannot be left over from
    // the first write.
    lid.SetBool("Open", true);
    Owner().SetActive(false);
    Owner().SetActive(true);
    EXPECT_FALSE(lid.GetBool("Open")) << "re-enabled before any interaction: the opposite of parameterValue";

    Interact(1, 0.5);
    EXPECT_TRUE(particles.isPlaying());
    // About 0.5 by now. A restart at the second use would leave about 0.2, which is less, and the
    // later comparison would fail.
    const float playedFor = particles.time();
    EXPECT_NEAR(Owner().transform().localPosition().x, 2.0f, 1e-4f) << "halfway from 2 to 2";
    EXPECT_NEAR(Owner().transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_TRUE(lid.GetBool("Open"));
    EXPECT_EQ(vibration.vibrationCount(), 1);

    // Changed after the reaction has already run once, so the setting has to be read at each use
    // for the count to stay at 1.
    settings.vibration = false;
    Interact(1, 0.2);
    EXPECT_GT(particles.time(), playedFor) << "playing particles are not restarted";
    // A tween that carried on from halfway would be at about 0.7 here.
    EXPECT_NEAR(Owner().transform().localPosition().y, 0.2f, 1e-4f)
        << "the tween restarts from its beginning";
    EXPECT_EQ(vibration.vibrationCount(), 1) << "vibration off in the settings";
    // The same off and on wrote false before the first use, so the interaction in between is what
    // makes the result differ.
    Owner().SetActive(false);
    Owner().SetActive(true);
    EXPECT_TRUE(lid.GetBool("Open")) << "re-enabled after an interaction: the value it set";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
