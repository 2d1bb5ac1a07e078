/*
 * Runs a music controller through playlists of made-up songs and checks what sounds, how loud, and
 * which events fire on which frame. Playlists are registered with the manager, the controller
 * looks them up by name, and it plays songs on audio sources of its own object, two at a time
 * during a cross-fade. The volume on such a source is the product of the fade, the controller's
 * level, the manager's master level and any ducking. Frames last 0.1 s, so a 10 s song spans 100
 * of them. Volumes are set as frames run, so a changed level is read after a Step.
 */
#include <gtest/gtest.h>

#include "engine/audio/PlaylistController.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Zundrel::Engine {
namespace {

using Testing::AudioFixture;
using Testing::MakeClip;

class PlaylistControllerTest : public AudioFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the world used on the next line belongs to it.
        AudioFixture::SetUp();
        music = &world.CreateObject("Music").AddComponent<PlaylistController>();
        // The first three events pass a song name, while OnPlaylistEnded passes the playlist's
        // name. The handlers capture this fixture, which is why TearDown has to clear them.
        music->OnSongChanged.Add([this](std::string_view s) { Note("changed", s); });
        music->OnSongStarted.Add([this](std::string_view s) { Note("started", s); });
        music->OnSongEnded.Add([this](std::string_view s) { Note("ended", s); });
        music->OnPlaylistEnded.Add([this](std::string_view s) { Note("playlist ended", s); });
    }
    // The world's teardown still stops songs; this fixture's members are gone by then.
    void TearDown() override {
        for (auto* e :
             {&music->OnSongChanged, &music->OnSongStarted, &music->OnSongEnded, &music->OnPlaylistEnded}) {
            e->Clear();
        }
    }
    void Note(const char* what, std::string_view song) {
        // Gives lines such as "80 started b". With the frame number in front, comparing the whole
        // list checks timing, order and names in one go.
        events.push_back(std::to_string(world.clock.frameCount) + " " + what + " " + std::string(song));
    }
    std::shared_ptr<Playlist> AddPlaylist(std::string name, std::vector<std::pair<std::string, float>> songs,
                                          float crossFade) {
        auto p = std::make_shared<Playlist>();
        p->name = std::move(name);
        p->crossFadeTime = crossFade;
        for (auto& [song, length] : songs) {
            PlaylistSong s;
            s.clip = MakeClip(song, length);
            p->songs.push_back(s);
        }
        // The manager and the caller share one playlist object, so a test can still change a
        // setting on the returned pointer before starting it.
        manager.AddPlaylist(p);
        return p;
    }
    // The music source playing the clip, or null.
    AudioSource* SourceOf(std::string_view clip) const {
        for (AudioSource* s : music->gameObject().GetComponents<AudioSource>()) {
            // A source can keep its clip after the sound is over, so hasSound is needed to skip
            // finished songs. Paused songs still match.
            if (s->hasSound() && s->clip != nullptr && s->clip->name == clip) {
                return s;
            }
        }
        return nullptr;
    }

    PlaylistController* music = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlaylistControllerTest, NextSongCrossFadesOverTheLastSecondsOfTheCurrentOne) {
    AddPlaylist("Menu", {{"a", 10.0f}, {"b", 10.0f}}, 2.0f);
    ASSERT_TRUE(music->StartPlaylist("Menu"));
    EXPECT_EQ(SourceOf("a")->volume, 1.0f) << "the first song starts at full volume";
    Step(79);
    EXPECT_EQ(SourceOf("b"), nullptr);
    Step();  // 8 s in: 2 s left of "a"
    ASSERT_NE(SourceOf("b"), nullptr);
    EXPECT_EQ(SourceOf("b")->volume, 0.0f);
    // The current song switches when the cross-fade begins, not when the old song has died away.
    EXPECT_EQ(music->currentSongName(), "b");
    Step(10);
    // Ten frames are 1 s of the 2 s fade, so both songs are at half volume. One falls as the other
    // rises, in a straight line.
    EXPECT_NEAR(SourceOf("a")->volume, 0.5f, 1e-4f);
    EXPECT_NEAR(SourceOf("b")->volume, 0.5f, 1e-4f);
    Step(10);
    EXPECT_EQ(SourceOf("a"), nullptr);
    EXPECT_NEAR(SourceOf("b")->volume, 1.0f, 1e-5f);
    EXPECT_TRUE(music->IsSongPlaying("b"));
    EXPECT_FALSE(music->IsSongPlaying("a"));
    EXPECT_EQ(events, (std::vector<std::string>{"0 changed a", "0 started a", "80 changed b", "80 started b",
                                                "100 ended a"}));
}

TEST_F(PlaylistControllerTest, WithoutCrossFadeTheNextSongFollowsAtTheEnd) {
    AddPlaylist("Ambient", {{"wind", 1.0f}, {"drips", 1.0f}}, 0.0f);
    music->StartPlaylist("Ambient");
    Step(10);
    EXPECT_EQ(music->currentSongName(), "drips");
    Step(10);
    EXPECT_EQ(music->currentSongName(), "wind") << "the playlist loops";
    // With no cross-fade, the end of one song and the start of the next fall on the same frame,
    // and "ended" comes first. In a cross-fade the new song's events come before the old one's
    // end.
    EXPECT_EQ(events, (std::vector<std::string>{"0 changed wind", "0 started wind", "10 ended wind",
                                                "10 changed drips", "10 started drips", "20 ended drips",
                                                "20 changed wind", "20 started wind"}));
}

TEST_F(PlaylistControllerTest, APlaylistThatDoesNotLoopEndsAfterItsLastSong) {
    AddPlaylist("Credits", {{"theme", 1.0f}}, 0.5f)->loopPlaylist = false;
    music->StartPlaylist("Credits");
    Step(10);
    // With no next song there is nothing to cross-fade into, so the 0.5 s setting does not cut the
    // song short and it runs its full 10 frames.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(events.back(), "10 playlist ended Credits");
}

TEST_F(PlaylistControllerTest, ChangingPlaylistWithoutItsFirstSongThenARandomOne) {
    AddPlaylist("Menu", {{"menu", 60.0f}}, 1.0f);
    AddPlaylist("Chase", {{"run1", 60.0f}, {"run2", 60.0f}, {"run3", 60.0f}}, 1.0f);
    music->StartPlaylist("Menu");
    Step(5);
    // Passing false changes the playlist without starting its first song, so for now the current
    // playlist and the audible song belong to different lists.
    ASSERT_TRUE(music->ChangePlaylist("Chase", false));
    EXPECT_TRUE(music->IsSongPlaying("menu")) << "the old song plays on";
    EXPECT_EQ(music->currentPlaylistName(), "Chase");
    // Seeding twice with the same value lets the test draw the number that PlayRandomSong will
    // draw next. This holds as long as that method takes its song from a single Range(0, 3) as its
    // first draw. The result is an index from 0, hence the + 1 for the name.
    Random::InitState(3);
    const int expected = Random::Range(0, 3);
    Random::InitState(3);
    music->PlayRandomSong();
    EXPECT_EQ(music->currentSongName(), "run" + std::to_string(expected + 1));
    Step(10);
    EXPECT_EQ(SourceOf("menu"), nullptr) << "faded out over the chase playlist's cross-fade";
}

TEST_F(PlaylistControllerTest, VolumesMultiplyAndFadeToVolumeMovesTheControllerLevel) {
    AddPlaylist("Menu", {{"menu", 60.0f}}, 1.0f);
    music->StartPlaylist("Menu");
    manager.SetPlaylistMasterVolume(0.5f);
    music->FadeToVolume(0.0f, 2.0f);
    Step(10);
    EXPECT_NEAR(music->playlistVolume, 0.5f, 1e-5f);
    // The fade is half done after 1 s of 2 s, so the controller's level is 0.5, and the master
    // level of 0.5 brings the source to 0.25.
    EXPECT_NEAR(SourceOf("menu")->volume, 0.25f, 1e-5f);
    manager.MuteAllPlaylists();
    Step();
    EXPECT_EQ(SourceOf("menu")->volume, 0.0f);
    manager.UnmuteAllPlaylists();
    // The fade ran on through the muted frame, so 21 frames have passed and its 2 s are over. The
    // silence after unmuting comes from the fade, not from the mute.
    Step(10);
    EXPECT_EQ(SourceOf("menu")->volume, 0.0f) << "faded all the way";
    EXPECT_TRUE(music->isPlaying()) << "a fade to silence does not stop the song";
}

TEST_F(PlaylistControllerTest, PauseHoldsTheSongAndStopEndsIt) {
    AddPlaylist("Menu", {{"menu", 2.0f}}, 0.5f);
    music->StartPlaylist("Menu");
    Step(5);
    music->Pause();
    Step(30);
    EXPECT_NEAR(SourceOf("menu")->time(), 0.5, 1e-4);
    music->UnPause();
    manager.PauseEverything();
    Step(5);
    EXPECT_NEAR(SourceOf("menu")->time(), 0.5, 1e-4) << "pausing everything holds the music too";
    manager.UnpauseEverything();
    Step(5);
    // Five frames before the pauses and five after make 1 s, since neither pause moved the song.
    // That is still short of 1.5 s, where the cross-fade would begin.
    EXPECT_NEAR(SourceOf("menu")->time(), 1.0, 1e-4);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    // The frame counter ran through both pauses: 5 + 30 + 5 + 5 = 45.
    EXPECT_EQ(events.back(), "45 ended menu");
}

TEST_F(PlaylistControllerTest, DuckingSoundsLowerTheMusic) {
    AddPlaylist("Menu", {{"menu", 60.0f}}, 1.0f);
    music->StartPlaylist("Menu");
    auto group = std::make_shared<SoundGroup>();
    group->name = "Announcer";
    group->duckMusic = true;
    group->duckLevel = 0.2f;
    group->variations.push_back(SoundVariation{MakeClip("voice", 3.0f)});
    manager.AddGroup(group);
    manager.PlaySound("Announcer");
    // The music drops to the group's duckLevel within one frame, while the 3 s voice is still
    // sounding: 1 * 0.2 = 0.2.
    Step();
    EXPECT_NEAR(SourceOf("menu")->volume, 0.2f, 1e-5f);
}

TEST_F(PlaylistControllerTest, BadNamesAreLoggedAndChangeNothing) {
    CaptureSink log;
    AddPlaylist("Menu", {{"menu", 60.0f}}, 1.0f);
    AddPlaylist("Silent", {}, 1.0f);
    EXPECT_FALSE(music->StartPlaylist("Nope"));
    EXPECT_TRUE(log.Contains("no playlist named 'Nope'"));
    EXPECT_FALSE(music->StartPlaylist("Silent"));
    EXPECT_TRUE(log.Contains("playlist 'Silent' has no songs"));
    // Neither failed start left a playlist behind, so there is no song to go on to.
    music->PlayNextSong();
    EXPECT_TRUE(log.Contains("no playlist to play a song of"));
    music->StartPlaylist("Menu");
    EXPECT_FALSE(music->PlaySong("Encore"));
    EXPECT_TRUE(log.Contains("has no song 'Encore'"));
    // A refused song name must not interrupt the song already playing.
    EXPECT_TRUE(music->IsSongPlaying("menu"));
}

TEST_F(PlaylistControllerTest, StartPlaylistFieldPlaysAtStartAndDisablingStops) {
    AddPlaylist("Menu", {{"menu", 60.0f}}, 1.0f);
    SceneObject& o = world.CreateDormant("Jukebox", nullptr, world.CreateScene("level"));
    auto& jukebox = o.AddComponent<PlaylistController>();
    jukebox.startPlaylistName = "Menu";
    // The playlist name has to be set before the object awakens, which is why it was created
    // dormant. The Step below lets the controller start before its song is checked.
    world.Awaken(o);
    // The fixture's controller registered earlier and stays first, so a second one does not take
    // over calls meant for the first.
    EXPECT_EQ(manager.FirstPlaylistController(), music);
    EXPECT_EQ(manager.playlistControllers().size(), 2u);
    Step();
    EXPECT_TRUE(jukebox.IsSongPlaying("menu"));
    o.SetActive(false);
    EXPECT_FALSE(jukebox.isPlaying());
    // Deactivating the object also takes its controller off the manager's list, leaving the
    // fixture's own.
    EXPECT_EQ(manager.playlistControllers().size(), 1u);
    manager.StopEverything();
}

}  // namespace
}  // namespace Zundrel::Engine
