/*
 * Drives a mixer read from JSON through its parameters, snapshots and group gains, and checks the
 * decibel conversions those gains rest on. The audio system hands back the same runtime mixer for
 * a given asset, so a value set on it also shows in sources and snapshot references that hold that
 * asset. Transitions advance as Step runs frames of 0.1 s, so the expected values follow from
 * counting frames. A CaptureSink has to exist before the call whose warning it should catch.
 */
#include <gtest/gtest.h>

#include "engine/audio/Decibels.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Zundrel::Engine {
namespace {

using Testing::AudioFixture;
using Testing::MakeClip;

// The mixer a game would author: effect and music volumes, a low-pass cutoff, two snapshots.
std::shared_ptr<AudioMixerAsset> MakeMixer() {
    auto mixer = std::make_shared<AudioMixerAsset>();
    const Json fields = Json::parse(R"({
        "name": "Sfx",
        "parameters": { "SFXVolume": 0, "3DSFXVolume": 0, "Cutoff": 22000 },
        "groups": [ { "name": "Master", "volumeParameter": "SFXVolume" },
                    { "name": "World", "parent": "Master", "volumeParameter": "3DSFXVolume" } ],
        "snapshots": [ { "name": "Normal", "values": { "Cutoff": 22000 } },
                       { "name": "Hidden", "values": { "Cutoff": 1000, "3DSFXVolume": -20 } } ],
        "updateMode": 0
    })");
    // Filling the asset through the record reader ties these tests to the JSON field names too.
    // World sits under Master, so its gain depends on both volume parameters.
    ReadRecord(*mixer, fields, ReadContext{"Sfx.json", "Sfx", "", nullptr});
    return mixer;
}

class AudioMixerTest : public AudioFixture {};

TEST_F(AudioMixerTest, SetFloatGetFloatAndClearFloat) {
    AudioMixer& mixer = *audio.Mixer(MakeMixer());
    EXPECT_EQ(mixer.GetFloat("3DSFXVolume"), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("3DSFXVolume", -80.0f));
    EXPECT_EQ(mixer.GetFloat("3DSFXVolume"), -80.0f);
    // No snapshot is active here, so dropping the override brings back the default of 0.
    EXPECT_TRUE(mixer.ClearFloat("3DSFXVolume"));
    EXPECT_EQ(mixer.GetFloat("3DSFXVolume"), 0.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAreLoggedWithTheMixerAndChangeNothing) {
    CaptureSink log;
    AudioMixer& mixer = *audio.Mixer(MakeMixer());
    EXPECT_FALSE(mixer.SetFloat("Nope", 1.0f));
    EXPECT_FALSE(mixer.GetFloat("Nope").has_value());
    EXPECT_FALSE(mixer.ClearFloat("Nope"));
    EXPECT_FALSE(mixer.TransitionTo("Underwater", 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio mixer 'Sfx' has no exposed parameter 'Nope'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio mixer 'Sfx' has no snapshot 'Underwater'"));
    // A refused transition leaves the name empty, as it was before any transition.
    EXPECT_TRUE(mixer.currentSnapshot().empty());
}

TEST_F(AudioMixerTest, SnapshotTransitionMovesParametersOverTime) {
    AudioMixer& mixer = *audio.Mixer(MakeMixer());
    ASSERT_TRUE(mixer.TransitionTo("Hidden", 0.5f));
    EXPECT_TRUE(mixer.transitioning());
    Step(2);
    // Two frames are 0.2 s of 0.5 s, so the blend is 40% done: the cutoff is at 13600 and the
    // volume at -20 * 0.4 = -8. The blend is linear in the parameter's own unit, so a volume moves
    // evenly in decibels, not in gain.
    EXPECT_NEAR(*mixer.GetFloat("Cutoff"), 22000.0f - 0.4f * 21000.0f, 1.0f);
    EXPECT_NEAR(*mixer.GetFloat("3DSFXVolume"), -8.0f, 1e-3f);
    Step(3);
    EXPECT_FALSE(mixer.transitioning());
    EXPECT_EQ(*mixer.GetFloat("Cutoff"), 1000.0f);
    EXPECT_EQ(mixer.currentSnapshot(), "Hidden");
    // A parameter the snapshot leaves out goes back to the mixer's default.
    mixer.TransitionTo("Normal", 0.0f);
    EXPECT_EQ(*mixer.GetFloat("3DSFXVolume"), 0.0f);
    EXPECT_EQ(*mixer.GetFloat("Cutoff"), 22000.0f);
}

TEST_F(AudioMixerTest, SetFloatOverridesSnapshotsUntilCleared) {
    AudioMixer& mixer = *audio.Mixer(MakeMixer());
    mixer.SetFloat("3DSFXVolume", -80.0f);
    mixer.TransitionTo("Hidden", 0.2f);
    Step(2);
    EXPECT_EQ(*mixer.GetFloat("3DSFXVolume"), -80.0f);
    mixer.ClearFloat("3DSFXVolume");
    // The transition finished underneath the override, so clearing it uncovers -20 at once, not
    // the default 0.
    EXPECT_EQ(*mixer.GetFloat("3DSFXVolume"), -20.0f) << "back under the snapshot's control";
}

TEST_F(AudioMixerTest, UpdateModeDecidesWhetherAPausedGameHoldsTransitions) {
    auto asset = MakeMixer();
    AudioMixer& mixer = *audio.Mixer(asset);
    world.clock.timeScale = 0.0f;
    mixer.TransitionTo("Hidden", 0.2f);
    // Five frames would be 0.5 s, well past the 0.2 s transition, if game time were moving. Once
    // the mode changes, two unscaled frames are enough to finish the same transition.
    Step(5);
    EXPECT_TRUE(mixer.transitioning()) << "normal mode counts game time";
    mixer.updateMode = AudioMixerUpdateMode::UnscaledTime;
    Step(2);
    EXPECT_FALSE(mixer.transitioning());
    EXPECT_EQ(*mixer.GetFloat("Cutoff"), 1000.0f);
}

TEST_F(AudioMixerTest, GroupGainMultipliesItsParents) {
    auto asset = MakeMixer();
    AudioMixer& mixer = *audio.Mixer(asset);
    mixer.SetFloat("SFXVolume", Audio::LinearToDecibels(0.5f));
    mixer.SetFloat("3DSFXVolume", Audio::LinearToDecibels(0.5f));
    // Each group contributes a gain of 0.5, so World under Master gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("World")), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Master")), 0.5f, 1e-5f);
    // An index of -1 names no group and gives 1, which leaves a product unchanged.
    EXPECT_EQ(mixer.GroupGain(-1), 1.0f);

    SceneObject& o = world.CreateObject("radio");
    AudioSource& s = o.AddComponent<AudioSource>();
    s.volume = 0.8f;
    s.outputAudioMixerGroup = AudioMixerGroupRef{asset, "World"};
    // The source's volume times its group's gain: 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(s.BaseGain(), 0.2f, 1e-5f);
    mixer.SetFloat("3DSFXVolume", Audio::kSilenceDecibels);
    EXPECT_EQ(s.BaseGain(), 0.0f);
}

TEST_F(AudioMixerTest, SnapshotReferencesTransitionThroughTheSystem) {
    auto asset = MakeMixer();
    // A duration of 0 applies the snapshot within the call, so no Step is needed before reading
    // the cutoff.
    EXPECT_TRUE(audio.TransitionTo(AudioMixerSnapshotRef{asset, "Hidden"}, 0.0f));
    EXPECT_EQ(*audio.Mixer(asset)->GetFloat("Cutoff"), 1000.0f);
    CaptureSink log;
    EXPECT_FALSE(audio.TransitionTo(AudioMixerSnapshotRef{nullptr, "Hidden"}, 0.0f));
    EXPECT_TRUE(log.Contains("names no mixer"));
}

TEST_F(AudioMixerTest, BadGroupParentsAreLoggedAndCannotLoop) {
    auto asset = std::make_shared<AudioMixerAsset>();
    asset->name = "Loopy";
    asset->parameters = {{"V", -6.0f}};
    asset->groups = {{"A", "B", "V"}, {"B", "A", ""}, {"C", "Missing", ""}};
    CaptureSink log;
    // Built directly from the asset, because the unknown parent is logged during construction and
    // the sink must already be listening.
    AudioMixer mixer(asset);
    EXPECT_TRUE(log.Contains("group 'C' names an unknown parent 'Missing'"));
    EXPECT_GT(mixer.GroupGain(mixer.FindGroup("A")), 0.0f);  // returns despite the A-B cycle
}

// Halving the amplitude is 20 * log10(0.5), about -6.0206 dB. Zero has no finite decibel value, so
// -144 stands in for it, and converting -144 back gives exactly 0, not the tiny gain the formula
// would yield.
TEST(Decibels, LinearAndDecibelsConvertBothWays) {
    EXPECT_EQ(Audio::LinearToDecibels(0.0f), -144.0f);
    EXPECT_EQ(Audio::LinearToDecibels(1.0f), 0.0f);
    EXPECT_NEAR(Audio::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(Audio::DecibelsToLinear(-144.0f), 0.0f);
    EXPECT_NEAR(Audio::DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Zundrel::Engine
