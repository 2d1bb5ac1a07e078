/*
 * Runs an AudioManagerProvider on the engine's own audio system, audio manager and physics, with
 * the advert service faked. The fixture builds settings, mixers and scene objects, awakens the
 * provider once its fields are filled, and steps one frame before the test body runs. The tests
 * then call the provider, or raise the fake's advert events, and read the outcome from the
 * manager, the mixers, the playlist controller and the returned play results. Physics changes and
 * snapshot transitions move on as a test steps the loop by hand.
 */
#include "game/audio/provider/AudioManagerProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/services/FakeAdsService.h"

namespace Zundrel::Game::Audio {
namespace {

// A layer index, not a mask: the wall takes it as it is, while the provider's field gets the bit
// 1u << 12, which is 4096.
constexpr int kBarrierLayer = 12;

Engine::AssetRef<Engine::AudioClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// The provider over the engine's audio manager and physics, with a listener at the origin, the sound
// groups "Creak" (on the bus "Sfx") and a playlist "Menu" of one long song, and mixers with the volume
// parameters and the post-effect snapshots.
class AudioManagerProviderTest : public ::testing::Test {
protected:
    AudioManagerProviderTest() {
        // The engine systems are installed before the first object is created, so the listener,
        // the provider and the playlist controller come to life with them in place.
        audio.Install(world, loop);
        manager.Install(world, loop);
        physics.Install(loop);
        auto settings = std::make_shared<Engine::AudioManagerSettings>();
        auto creak = std::make_shared<Engine::SoundGroup>();
        creak->name = "Creak";
        creak->bus = "Sfx";
        // Five seconds outlasts the few 0.1 s frames a test here steps, so a creak does not run
        // out by itself in the middle of a check.
        creak->variations.push_back({Clip("creak", 5.0f)});
        settings->groups.push_back(creak);
        settings->buses.push_back({"Sfx"});
        auto menu = std::make_shared<Engine::Playlist>();
        menu->name = "Menu";
        menu->songs.push_back({Clip("theme", 100.0f)});
        settings->playlists.push_back(menu);

        auto sfxAsset = std::make_shared<Engine::AudioMixerAsset>();
        sfxAsset->name = "Sfx";
        sfxAsset->parameters = {{"SFXVolume", 0.0f}, {"Reverb", 0.0f}};
        // The two snapshots differ in "Reverb" alone, 0 against 1, so reading that value back
        // tells which one the mixer has reached.
        sfxAsset->snapshots = {{"Normal", {{"Reverb", 0.0f}}}, {"Paused", {{"Reverb", 1.0f}}}};
        sfx = sfxAsset;
        auto musicAsset = std::make_shared<Engine::AudioMixerAsset>();
        musicAsset->name = "Music";
        // The 2D effects volume sits on the music mixer, not on the effects mixer, which is why
        // SetSoundVolume has to reach both of them.
        musicAsset->parameters = {{"MusicVolume", 0.0f}, {"SFX2DVolume", 0.0f}};
        music = musicAsset;

        listener = &world.CreateObject("Listener").AddComponent<Engine::AudioListener>();
        // Dormant until its fields are in, as a template's copy is when it awakes.
        Engine::SceneObject& object = world.CreateDormant("AudioProvider", nullptr, world.activeScene());
        provider = &object.AddComponent<AudioManagerProvider>();
        provider->audioSettings = settings;
        provider->soundBuses = {"Sfx"};
        provider->sfxMixer = sfx;
        provider->musicMixer = music;
        provider->mixerSFXVolumeName = "SFXVolume";
        provider->mixer2DSFXVolumeName = "SFX2DVolume";
        provider->mixerMusicVolumeName = "MusicVolume";
        provider->pausedPostEffects = {sfx, "Paused"};
        provider->noPausedPostEffects = {sfx, "Normal"};
        provider->soundBarrierLayer = 1u << kBarrierLayer;
        provider->ads = &ads;
        world.Awaken(object);
        playlist = &world.CreateObject("Music").AddComponent<Engine::PlaylistController>();
        // Set before the loop.Step below, the first frame this controller lives through.
        playlist->startPlaylistName = "Menu";
        source = &world.CreateObject("Door");
        // Ten units along z from the listener, which leaves room for the crate at 5 and the wall
        // at 6 on the line between them.
        source->transform().SetPosition({0.0f, 0.0f, 10.0f});
        loop.Step(0.1f);
    }
    // Members are destroyed in reverse order, so the advert fake, physics and audio would go
    // before the world and its components. Destroying the root objects here, in the destructor's
    // body, lets the components shut down while those services still exist. The roots are gathered
    // first, so the scenes are not walked while they lose objects.
    ~AudioManagerProviderTest() override {
        std::vector<Engine::SceneObject*> roots;
        for (const auto& scene : world.scenes()) {
            const std::vector<Engine::SceneObject*> own = scene->roots();
            roots.insert(roots.end(), own.begin(), own.end());
        }
        world.DestroyImmediate(roots);
    }

    // Declared first because the loop and the physics world are built on it, and so it is also
    // destroyed after them.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::AudioSystem audio;
    Engine::AudioManager manager;
    Engine::PhysicsWorld physics{world};
    Services::Testing::FakeAdsService ads;
    Engine::AssetRef<Engine::AudioMixerAsset> sfx;
    Engine::AssetRef<Engine::AudioMixerAsset> music;
    Engine::AudioListener* listener = nullptr;
    AudioManagerProvider* provider = nullptr;
    Engine::PlaylistController* playlist = nullptr;
    Engine::SceneObject* source = nullptr;
};

TEST_F(AudioManagerProviderTest, VolumesBecomeDecibelsOnTheMixersOrTheMastersWithout) {
    provider->useMixer = true;
    struct Case {
        float volume;
        float decibels;
    };
    // Decibels are 20 * log10(volume): 0.5 gives 20 * -0.30103 = -6.0206 and 1 gives 0. The
    // logarithm has no finite value at 0, so silence is pinned to -144.
    for (const Case c : {Case{0.0f, -144.0f}, Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}}) {
        provider->SetMusicVolume(c.volume);
        provider->SetSoundVolume(c.volume);
        EXPECT_NEAR(*audio.Mixer(music)->GetFloat("MusicVolume"), c.decibels, 1e-3f) << c.volume;
        EXPECT_NEAR(*audio.Mixer(sfx)->GetFloat("SFXVolume"), c.decibels, 1e-3f) << c.volume;
        EXPECT_NEAR(*audio.Mixer(music)->GetFloat("SFX2DVolume"), c.decibels, 1e-3f) << c.volume;
    }
    // Without mixers the volumes go to the manager's two masters as plain linear values, so 0.3
    // stays 0.3 and is not turned into decibels.
    provider->useMixer = false;
    provider->SetMusicVolume(0.3f);
    provider->SetSoundVolume(0.7f);
    EXPECT_FLOAT_EQ(manager.playlistMasterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(manager.masterVolume(), 0.7f);
}

TEST_F(AudioManagerProviderTest, EmptyAndUnknownNamesPlayNothingAndAKnownOneReturnsItsPlay) {
    EXPECT_EQ(provider->PlaySound(""), nullptr);
    EXPECT_EQ(provider->Play3DSoundAtTransform("", source->transform()), nullptr);
    EXPECT_EQ(provider->PlaySound("NoSuchGroup"), nullptr);
    // The group is known this time, but nothing plays on the door yet, so there is no play to
    // return.
    EXPECT_EQ(provider->Stop3DSoundOfTransform("Creak", source->transform()), nullptr);
    const auto played = provider->Play3DSoundAtPosition("Creak", {1.0f, 2.0f, 3.0f});
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->IsPlayed());
    ASSERT_NE(played->Source(), nullptr);
    // A non-null result alone would not show that a sound runs. The handle it carries has to be
    // one the manager knows as playing, and as part of "Creak".
    EXPECT_TRUE(manager.IsPlaying(played->actingVariation()));
    EXPECT_EQ(manager.GroupOf(played->actingVariation()), "Creak");
}

TEST_F(AudioManagerProviderTest, ABarrierOnItsLayersBetweenTheSoundAndTheListenerStopsA3DSound) {
    EXPECT_NE(provider->CheckSoundBarrierAndPlay3DSoundFollowingTransform("Creak", source->transform()),
              nullptr)
        << "a clear line";
    Engine::SceneObject& other = world.CreateObject("Crate");
    other.transform().SetPosition({0.0f, 0.0f, 5.0f});
    // The crate stands squarely on the line at z = 5 but keeps its default layer, so the mask with
    // the single barrier bit passes over it.
    other.AddComponent<Engine::BoxCollider>();
    loop.Step(0.1f);
    const auto through =
        provider->CheckSoundBarrierAndPlay3DSoundFollowingTransform("Creak", source->transform());
    ASSERT_NE(through, nullptr) << "a collider on other layers lets the sound through";
    // Moving the door away to 12 keeps the crate in between. The source takes the new position
    // during the next frame, hence the step before the check.
    source->transform().SetPosition({0.0f, 0.0f, 12.0f});
    loop.Step(0.1f);
    EXPECT_EQ(through->Source()->transform().position(), Engine::Vector3(0.0f, 0.0f, 12.0f))
        << "the sound follows its transform";

    Engine::SceneObject& wall = world.CreateObject("Wall");
    wall.SetLayer(kBarrierLayer);
    wall.transform().SetPosition({0.0f, 0.0f, 6.0f});
    // With a depth of 0.5 around z = 6 the wall fills 5.75 to 6.25, well inside the line from the
    // origin to the door at 12.
    wall.AddComponent<Engine::BoxCollider>().size = {4.0f, 4.0f, 0.5f};
    loop.Step(0.1f);
    EXPECT_EQ(provider->CheckSoundBarrierAndPlay3DSoundFollowingTransform("Creak", source->transform()),
              nullptr);
    // The wall is switched off together with the listener's removal, so a null result can no
    // longer be blamed on the barrier. The fixture's listener pointer dangles from here on; the
    // destructor does not use it, as it collects its objects from the scenes.
    world.DestroyImmediate(listener->gameObject());
    wall.SetActive(false);
    loop.Step(0.1f);
    EXPECT_EQ(provider->CheckSoundBarrierAndPlay3DSoundFollowingTransform("Creak", source->transform()),
              nullptr)
        << "no listener, no sound";
}

TEST_F(AudioManagerProviderTest, EachAdvertPausesTheMusicAndItsCloseResumesItWhileTheSoundsPlayOn) {
    const auto creak = provider->PlaySound("Creak");
    ASSERT_NE(creak, nullptr);
    // The second round shows that the provider still listens after one advert has closed.
    for (int advert = 0; advert < 2; ++advert) {
        ads.OnAdStarted().Invoke();
        EXPECT_TRUE(playlist->isPaused()) << advert;
        EXPECT_FALSE(manager.IsBusPaused("Sfx"));
        ads.OnAdClosed().Invoke();
        EXPECT_FALSE(playlist->isPaused()) << advert;
    }
    EXPECT_TRUE(manager.IsPlaying(creak->actingVariation()));
}

TEST_F(AudioManagerProviderTest, PauseEverythingAtTimeScaleZeroStillEndsItsSnapshotTransition) {
    // Scaled time stands still at 0, so the snapshot transition can finish within the three frames
    // below only if it runs on unscaled time.
    world.clock.timeScale = 0.0f;
    provider->PauseEverything();
    EXPECT_TRUE(manager.everythingPaused());
    for (int i = 0; i < 3; ++i) {
        loop.Step(0.1f);
    }
    EXPECT_FALSE(audio.Mixer(sfx)->transitioning());
    EXPECT_FLOAT_EQ(*audio.Mixer(sfx)->GetFloat("Reverb"), 1.0f);
    provider->UnpauseEverything();
    EXPECT_FALSE(manager.everythingPaused());
}

// soundBuses holds just "Sfx", so the manager's state for that bus shows the effect of each call.
TEST_F(AudioManagerProviderTest, TheSoundBusesPauseAndMuteTogether) {
    provider->PauseSound();
    EXPECT_TRUE(manager.IsBusPaused("Sfx"));
    provider->UnPauseSound();
    EXPECT_FALSE(manager.IsBusPaused("Sfx"));
    provider->MuteSound();
    EXPECT_TRUE(manager.IsBusMuted("Sfx"));
    provider->UnMuteSound();
    EXPECT_FALSE(manager.IsBusMuted("Sfx"));
}

}  // namespace
}  // namespace Zundrel::Game::Audio
