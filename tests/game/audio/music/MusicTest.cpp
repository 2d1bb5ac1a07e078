/*
 * Tests the music at two levels. MusicControllerTest drives the real AudioManagerMusicController
 * and PlaylistController and looks at songs, volume and events. AmbientMusicTest replaces the
 * controller and the game services with fakes, raises their events by hand, steps the frame loop
 * and checks which music calls AmbientMusicBehaviour makes and when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Random.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/audio/music/AmbientMusicBehaviour.h"
#include "game/audio/music/AudioManagerMusicController.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/player/interface/IPlayerChaseDetector.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeMusicController.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::Audio {
namespace {

using Lines = std::vector<std::string>;

// Sets up two playlists of three songs each, plus counters fed by the controller's play and stop
// events. Playlists are registered with the manager before the controllers are created.
class MusicControllerTest : public Engine::Testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        for (const char* name : {"Menu", "Chase"}) {
            auto p = std::make_shared<Engine::Playlist>();
            p->name = name;
            for (int i = 1; i <= 3; ++i) {
                Engine::PlaylistSong s;
                // Clips are named after the playlist and a number from 1 to 3, so "Menu1" in a
                // test means the first song of "Menu".
                s.clip = Engine::Testing::MakeClip(std::string(name) + std::to_string(i), 60.0f);
                p->songs.push_back(s);
            }
            manager.AddPlaylist(p);
        }
        Engine::SceneObject& object = world.CreateObject("Music");
        playlist = &object.AddComponent<Engine::PlaylistController>();
        music = &object.AddComponent<AudioManagerMusicController>();
        plays = music->OnPlayMusic().Add([this] { ++played; });
        stops = music->OnStopMusic().Add([this] { ++stopped; });
        Step();
    }

    Engine::PlaylistController* playlist = nullptr;
    AudioManagerMusicController* music = nullptr;
    Engine::EventHandle plays, stops;
    int played = 0;
    int stopped = 0;
};

TEST_F(MusicControllerTest, PlaylistsStartChangeFadeAndStop) {
    music->StartPlaylist("Menu");
    Step();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(playlist->currentSongName(), "Menu1");

    // The playing playlist goes on where it is and only comes back to full volume.
    music->FadeCurrentMusic(0.2f, 0.0f);
    Step(30);
    music->ChangeMusic("Menu");
    Step(25);
    EXPECT_EQ(playlist->currentSongName(), "Menu1");
    EXPECT_NEAR(playlist->playlistVolume, 1.0f, 1e-4);

    music->ChangeMusicPlayRandom("Chase");
    Step();
    // Only the playlist is checked, since the song within it is drawn at random.
    EXPECT_EQ(playlist->currentPlaylistName(), "Chase");
    EXPECT_TRUE(playlist->isPlaying());

    music->ChangeMusic("Menu");
    Step();
    // Switching from another playlist starts at the first song again, unlike the call above that
    // found "Menu" already playing.
    EXPECT_EQ(playlist->currentSongName(), "Menu1");

    music->FadeCurrentMusic(0.0f, 2.0f);
    // These steps have to cover the whole 2 s fade, because the next check expects the volume to
    // have reached zero.
    Step(21);
    EXPECT_NEAR(playlist->playlistVolume, 0.0f, 1e-4);

    music->StopMusic();
    Step();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(playlist->isPlaying());
}

// Lets a test start and end a chase by invoking the two events. StopChase raises the end event
// too, so code that stops a chase itself sees the same signal.
class FakeChase final : public Player::IPlayerChaseDetector {
public:
    Engine::Event<> onStart, onEnd;
    Engine::Event<>& OnStartChase() override { return onStart; }
    Engine::Event<>& OnEndChase() override { return onEnd; }
    void Initialize(const std::vector<Engine::SceneObject*>&, Engine::CancellationToken) override {}
    void StopChase() override { onEnd.Invoke(); }
};

// Gives tests the mission and new-life events to raise. There is no current game, and
// OnStartLocation returns a finished task, so awaiting it does not hold anything up.
class FakeProgress final : public Zundrel::Data::Progression::IGameProgressService {
public:
    Engine::Event<Zundrel::Data::Progression::IGameProgressItem*> onStartMission;
    Engine::Event<> onNewLife;
    Engine::Event<Zundrel::Data::Progression::IGameProgressItem*>& OnStartMission() override {
        return onStartMission;
    }
    Engine::Event<>& OnNewLifeStarts() override { return onNewLife; }
    Zundrel::Data::Progression::IGameProgressItem* CurrentGame() override { return nullptr; }
    void InitializeGame(Engine::CancellationToken) override {}
    Engine::Task<> OnStartLocation(Game::Scene::Location, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void OnStartNewDay() override {}
};

// Also a Component, unlike the other fakes, because the fixture attaches it to a scene object with
// AddComponent.
class FakeEnemies final : public Engine::Component, public IEnemiesStarter {
public:
    Engine::Event<> onDead;
    Engine::Event<>& OnPlayerIsDead() override { return onDead; }
    std::vector<Engine::SceneObject*> Enemies() const override { return {}; }
    void HideEnemiesOnCutscene() override {}
    Engine::Task<> ShowEnemiesAfterCutscene(bool) override { return Engine::CompletedTask(); }
};

// The level's music schedule on game time, with seeded draws; frames of 0.1 s.
class AmbientMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(11);
        enemies = &world.CreateObject("Enemies").AddComponent<FakeEnemies>();
        Engine::SceneObject& object = world.CreateObject("AmbientMusic");
        // The object stays inactive while its fields are filled in, so that activation finds the
        // services already in place.
        object.SetActive(false);
        ambient = &object.AddComponent<AmbientMusicBehaviour>();
        ambient->timeAdapter = &time;
        ambient->gameRestarter = &restarter;
        ambient->chaseAudioBehaviour = &chase;
        ambient->musicController = &music;
        ambient->gameProgress = &progress;
        ambient->ambientMusicNames = {"Ambient1", "Ambient2"};
        ambient->chaseMusicName = "Chase";
        object.SetActive(true);
        // One frame passes before the test body raises its first event.
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // The music calls as "<game second> <method> <playlist>", the second rounded down.
    Lines Calls() const {
        Lines out;
        for (size_t i = 0; i < music.calls.size(); ++i) {
            out.push_back(std::to_string(at[i]) + " " + music.calls[i].method + " " + music.calls[i].music);
        }
        return out;
    }

    Engine::CaptureSink log;
    // The services outlive the world, whose teardown unsubscribes from them.
    Utils::Testing::FakeTimeAdapter time;
    Game::Testing::FakeGameRestarter restarter;
    FakeChase chase;
    FakeProgress progress;
    Testing::FakeMusicController music;
    std::vector<int> at;
    // Members are destroyed in reverse order, so the world has to stay below the services. The
    // loop, scheduler and phases are built from it and have to stay below it in turn.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    FakeEnemies* enemies = nullptr;
    AmbientMusicBehaviour* ambient = nullptr;
    // Notes the game second of each music call, so at[i] belongs to music.calls[i]. Call it before
    // the first music call and do not clear one list without the other, or the pairs shift.
    void SetUpClock() {
        music.onCall = [this](const Testing::MusicCall&) {
            // The cast cuts off the fraction, so a call at 43.9 s is stored as 43.
            at.push_back(static_cast<int>(world.clock.time));
        };
    }
};

TEST_F(AmbientMusicTest, SilenceThenAPieceThenAFadeOnGameTime) {
    SetUpClock();
    progress.onNewLife.Invoke();
    EXPECT_TRUE(ambient->Playing());
    Frames(2000);  // 200 s
    // Silences of up to 79 s and pieces of up to 29 s could put the fourth call as late as 2 * (79
    // + 29) = 216 s. Reaching it within 200 s therefore depends on the seed set in SetUp.
    ASSERT_GE(music.calls.size(), 4u);
    // Every piece follows a silence of 40..79 s and plays 20..29 s before its 2 s fade.
    int last = 0;
    // Calls come in pairs, a piece at an even index and its fade right after. The bound i + 1
    // leaves out a last piece that has not faded yet.
    for (size_t i = 0; i + 1 < music.calls.size(); i += 2) {
        EXPECT_EQ(music.calls[i].method, "ChangeMusic");
        EXPECT_EQ(music.calls[i + 1].method, "FadeCurrentMusic");
        EXPECT_EQ(music.calls[i + 1].time, 2.0f);
        EXPECT_GE(at[i] - last, 40);
        // The upper limits are one above the longest waits because whole seconds are subtracted: a
        // wait of 79.1 s from 40.9 to 120.0 counts as 120 - 40 = 80.
        EXPECT_LE(at[i] - last, 80);
        EXPECT_GE(at[i + 1] - at[i], 20);
        EXPECT_LE(at[i + 1] - at[i], 30);
        last = at[i + 1];
    }
    // A pause stretches the wait.
    const size_t before = music.calls.size();
    world.clock.timeScale = 0.0f;
    // 1000 frames are 100 s of unscaled time, longer than the longest silence, so a wait that
    // ignored the time scale would add a call here.
    Frames(1000);
    EXPECT_EQ(music.calls.size(), before);
}

TEST_F(AmbientMusicTest, ChasesBreakTheLoopAndANewSilenceFollows) {
    // Both rounds use the same objects. The death at the end of the first round stops the loop,
    // and the new life at the start of the next begins it again.
    for (const bool inAPiece : {false, true}) {
        SCOPED_TRACE(inAPiece ? "in a piece" : "in silence");
        music.calls.clear();
        progress.onNewLife.Invoke();
        // 10 s is well inside the shortest silence of 40 s, so no piece has started yet.
        Frames(100);
        if (inAPiece) {
            // Steps frame by frame and stops at the first call, which leaves the piece playing.
            // The limit of 80 s is more than what can remain of a 79 s silence.
            for (int i = 0; i < 800 && music.calls.empty(); ++i) {
                Frames(1);
            }
            ASSERT_EQ(music.calls.size(), 1u);
            EXPECT_EQ(music.calls[0].method, "ChangeMusic");
        }
        const size_t before = music.calls.size();
        chase.onStart.Invoke();
        // No frame runs between the event and this check, so the behaviour has to react inside
        // Invoke itself.
        ASSERT_EQ(music.calls.size(), before + 1);
        EXPECT_EQ(music.calls.back().method, "ChangeMusicPlayRandom");
        EXPECT_EQ(music.calls.back().music, "Chase");
        EXPECT_FALSE(ambient->Playing());
        chase.onEnd.Invoke();
        EXPECT_EQ(music.calls.back().method, "FadeCurrentMusic");
        EXPECT_TRUE(ambient->Playing());
        const size_t afterChase = music.calls.size();
        // 390 frames are 39 s, just under the 40 s minimum. A loop that resumed the old wait
        // instead of starting a new silence could play a piece in this time.
        Frames(390);  // no piece within the shortest silence
        EXPECT_EQ(music.calls.size(), afterChase);
        enemies->onDead.Invoke();  // the day ends with a death
        EXPECT_FALSE(ambient->Playing());
    }
    // The message belongs to a chase outside a played day; both chases here came before the death.
    EXPECT_FALSE(log.Contains("RANDOM CHASE!"));
}

TEST_F(AmbientMusicTest, AfterDeathAChasePlaysAloneAndTheGameEndSilencesEverything) {
    progress.onNewLife.Invoke();
    Frames(100);
    enemies->onDead.Invoke();
    EXPECT_FALSE(ambient->Playing());
    EXPECT_TRUE(music.calls.empty());  // the loop ends without touching the music
    chase.onStart.Invoke();
    ASSERT_EQ(music.calls.size(), 1u);
    EXPECT_EQ(music.calls[0].method, "ChangeMusicPlayRandom");
    EXPECT_TRUE(log.Contains("RANDOM CHASE!"));
    chase.onEnd.Invoke();
    EXPECT_FALSE(ambient->Playing());  // no day is being played: no new silence

    // Starts the loop again, so that ending the game has something to stop.
    progress.onNewLife.Invoke();
    restarter.onEndGame.Invoke();
    EXPECT_FALSE(ambient->Playing());
    // Cleared so that the last check sees only calls made after the game has ended.
    music.calls.clear();
    progress.onNewLife.Invoke();  // unsubscribed at the game's end
    chase.onStart.Invoke();
    EXPECT_FALSE(ambient->Playing());
    EXPECT_TRUE(music.calls.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Audio
