/*
 * Drives a PlayableDirector through a World and a FrameLoop in hand-picked time steps and checks
 * what comes out: signals, object activation, animator state, audio calls, events and log lines.
 * The fixture holds one director on the `Cutscene` object and one shared timeline; a test adds
 * tracks and bindings to them, calls Play, then steps frames or sets the time. Receivers and the
 * fake sink turn what they hear into short strings, so order, frame number and jump flag are
 * compared in one list. Tracks find their objects by name through the director's bindings, so a
 * binding's name must equal the track's. The last test needs no world and reads a timeline from
 * JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAudioSink.h"
#include "engine/timeline/TimelineTypes.h"

namespace Zundrel::Engine {
namespace {

// Writes "name@frame" (and "~" for a jump) for each signal it hears.
class SignalLog : public Component, public ISignalReceiver {
public:
    // Must be set before the first signal arrives: OnSignal writes through it without a check. The
    // list belongs to the test or the fixture.
    std::vector<std::string>* out = nullptr;
    std::function<void(const TimelineSignal&)> react;

    // The line is recorded before `react` runs, so a signal whose handler stops or destroys the
    // director still shows up in the list. The frame number is the world's current count, so a
    // signal caused by SetTime between frames carries the number of the last frame stepped, or 0
    // before the first.
    void OnSignal(const TimelineSignal& s) override {
        std::ostringstream line;
        line << s.name() << (s.jumped ? "~" : "") << "@" << world().clock.frameCount;
        out->push_back(line.str());
        if (react) {
            react(s);
        }
    }
};

// Stands in for the audio side: calls are kept in order as text and nothing is played.
class FakeSink final : public ITimelineAudioSink {
public:
    std::vector<std::string> calls;
    void PlayTimelineAudio(const TimelineAudioClip& c) override {
        std::ostringstream line;
        // Default stream formatting drops trailing zeros, so an offset of 0 reads "+0" and half a
        // second reads "+0.5". The " at name" part appears only for a clip with a target.
        line << "play " << c.sound << " +" << c.offset
             << (c.target != nullptr ? " at " + c.target->name : "");
        calls.push_back(line.str());
    }
    void StopTimelineAudio(const TimelineAudioClip& c) override {
        calls.push_back("stop " + std::string(c.sound));
    }
    void PauseTimelineAudio(const TimelineAudioClip& c, bool paused) override {
        calls.push_back((paused ? "pause " : "resume ") + std::string(c.sound));
    }
};

// With `fireOnJump` false the marker is left out when SetTime jumps over it during clocked
// playback, but still arrives when playback reaches it.
SignalMarker Marker(double time, std::string name, bool fireOnJump = true) {
    SignalMarker m;
    m.time = time;
    m.signal = std::move(name);
    m.fireOnJump = fireOnJump;
    return m;
}

TimelineTrack Track(std::string name, TimelineTrackKind kind) {
    TimelineTrack t;
    t.name = std::move(name);
    t.kind = kind;
    return t;
}

// The span covers start to start + duration. `clip` names an animation state or a sound;
// activation tracks leave it empty.
TimelineClip Span(double start, double duration, std::string clip = {}) {
    TimelineClip c;
    c.start = start;
    c.duration = duration;
    c.clip = std::move(clip);
    return c;
}

class PlayableDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed step of 1000 s is far longer than the few seconds a test runs, so frame steps
        // alone set the pace.
        world.clock.fixedDeltaTime = 1000.0f;
        timeline->path = "cutscenes/intro.json";
        timeline->duration = 2.0;
        // The log sits on the bound object, since a signal track delivers to the receivers on the
        // object its name is bound to.
        SignalLog& log = subtitles.AddComponent<SignalLog>();
        log.out = &heard;
        director.bindings.push_back({"Subtitles", &subtitles});
    }
    // A signal track bound to `subtitles` with these markers.
    void AddSignals(std::vector<SignalMarker> markers) {
        // The name has to match the binding made in SetUp; otherwise the markers would have no
        // object to go to.
        TimelineTrack t = Track("Subtitles", TimelineTrackKind::Signal);
        t.markers = std::move(markers);
        timeline->tracks.push_back(std::move(t));
    }
    // The asset is assigned here and not in SetUp, which lets a test call director.Play() first to
    // see what happens without one.
    void Play() {
        director.playableAsset = timeline;
        director.Play();
    }
    // The tests pass dt as 0.25, which binary floating point holds exactly. Sums such as 3 * 0.25
    // are therefore exact and markers on a frame boundary are reached in a predictable frame.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            loop.Step(dt);
        }
    }
    int Stops() const { return stops; }

    // Declaration order matters here: the loop, the scene objects and the director are built from
    // `world`, so it has to be constructed first and destroyed last.
    World world;
    FrameLoop loop{world};
    // Collects log records so that tests can search and count them.
    CaptureSink log;
    std::shared_ptr<TimelineAsset> timeline = std::make_shared<TimelineAsset>();
    SceneObject& cutscene = world.CreateObject("Cutscene");
    PlayableDirector& director = cutscene.AddComponent<PlayableDirector>();
    SceneObject& subtitles = world.CreateObject("Subtitles");
    std::vector<std::string> heard;
    int stops = 0;
    // Counts stopped events for the whole test. The lambda writes to `stops`, which is declared
    // above it and so is already initialised.
    EventHandle stopHandle = director.stopped.Add([this](PlayableDirector&) { ++stops; });
};

using Lines = std::vector<std::string>;

// A marker fires in the first frame whose time is equal to or past its own: 0.5 is hit exactly in
// frame 2, while 0.6 waits for frame 3 at 0.75. A marker at 0 arrives with the first frame and not
// inside Play.
TEST_F(PlayableDirectorTest, SignalsArriveInTheFrameThatReachesTheirTime) {
    AddSignals({Marker(0.0, "StartSubtitles"), Marker(0.5, "ShowSubtitle"),
                Marker(0.6, "ShowSecondarySubtitle"), Marker(2.0, "EndSubtitles")});
    Play();
    Frames(4, 0.25f);  // frames 1..4 reach 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(heard, (Lines{"StartSubtitles@1", "ShowSubtitle@2", "ShowSecondarySubtitle@3"}));
    Frames(4, 0.25f);
    // Frame 8 reaches 2.0, the timeline's end. The marker placed there is delivered although the
    // same frame stops the director, and stopping puts the time back to 0.
    EXPECT_EQ(heard.back(), "EndSubtitles@8");
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_EQ(Stops(), 1);
    EXPECT_DOUBLE_EQ(director.time(), 0.0);
}

// One row per clock: `advances` tells whether three frames should move the director's time under
// that mode and time scale.
struct ClockCase {
    const char* label;
    DirectorUpdateMode mode;
    float timeScale;
    bool advances;
};

TEST_F(PlayableDirectorTest, EachTimeModeAdvancesOnItsOwnClock) {
    AddSignals({Marker(0.5, "Half")});
    const ClockCase cases[] = {
        {"game time", DirectorUpdateMode::GameTime, 1.0f, true},
        {"game time paused", DirectorUpdateMode::GameTime, 0.0f, false},
        {"unscaled paused", DirectorUpdateMode::UnscaledGameTime, 0.0f, true},
        {"audio clock paused", DirectorUpdateMode::DSPClock, 0.0f, true},
        {"manual", DirectorUpdateMode::Manual, 1.0f, false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.label);
        heard.clear();
        // Stopping first resets the time to 0, so a case starts from the beginning and does not
        // resume the one before it.
        director.Stop();
        director.timeUpdateMode = c.mode;
        world.clock.timeScale = c.timeScale;
        Play();
        Frames(3, 0.25f);
        // Three frames of 0.25 give 0.75, which passes the marker at 0.5 once; a clock that stands
        // still leaves both the time and the list untouched.
        EXPECT_DOUBLE_EQ(director.time(), c.advances ? 0.75 : 0.0);
        EXPECT_EQ(heard.size(), c.advances ? 1u : 0u);
    }
}

// In manual mode SetTime is the way time moves, so passing a marker counts as playback: "A"
// arrives although it refuses jumps, and without the "~". The loop is not stepped, hence frame 0.
TEST_F(PlayableDirectorTest, ManualTimeDeliversAsPlaybackWhenSet) {
    AddSignals({Marker(0.5, "A", false), Marker(1.0, "B")});
    director.timeUpdateMode = DirectorUpdateMode::Manual;
    Play();
    director.SetTime(0.75);
    director.SetTime(1.5);
    EXPECT_EQ(heard, (Lines{"A@0", "B@0"})) << "not jumps: even markers that skip jumps arrive";
    EXPECT_EQ(director.state(), DirectorState::Playing);
}

TEST_F(PlayableDirectorTest, SettingTheTimeDeliversTheSignalsPassedOver) {
    AddSignals({Marker(0.0, "Start"), Marker(0.4, "Show"), Marker(0.8, "Show2", false), Marker(1.2, "Event"),
                Marker(1.6, "Later")});
    Play();
    loop.Step(0.25f);
    director.SetTime(1.5);
    EXPECT_EQ(heard, (Lines{"Start@1", "Show~@1", "Event~@1"})) << "in time order; Show2 skips jumps";
    director.SetTime(0.5);
    EXPECT_EQ(heard.size(), 3u) << "backwards delivers nothing";
    Frames(4, 0.25f);  // 0.75, 1.0, 1.25, 1.5
    EXPECT_EQ(heard, (Lines{"Start@1", "Show~@1", "Event~@1", "Show2@3", "Event@4"}))
        << "re-armed after a jump back";
}

TEST_F(PlayableDirectorTest, SkippingToNearTheEndDeliversTheRestAndEndsOnce) {
    timeline->duration = 10.0;
    AddSignals({Marker(2.0, "ShowSubtitle"), Marker(5.0, "ShowSubtitle"), Marker(9.0, "EndSubtitles"),
                Marker(9.8, "Last")});
    Play();
    Frames(12, 0.25f);  // 3 s
    // The jump goes from 3.0 to 9.5 and passes the markers at 5.0 and 9.0, but not the one at 9.8.
    director.SetTime(director.duration() - 0.5);
    EXPECT_EQ(heard, (Lines{"ShowSubtitle@8", "ShowSubtitle~@12", "EndSubtitles~@12"}));
    EXPECT_DOUBLE_EQ(director.time(), 9.5);
    // 9.75 is still short of both the last marker and the end; the next step reaches 10.0,
    // delivers "Last" and stops.
    loop.Step(0.25f);
    EXPECT_EQ(director.state(), DirectorState::Playing);
    EXPECT_EQ(heard.size(), 3u);
    loop.Step(0.25f);
    EXPECT_EQ(heard.back(), "Last@14");
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_EQ(Stops(), 1);
}

// The scale changes from 0 to 1 halfway, yet both markers land where four equal frames of 0.25 put
// them: 0.5 in frame 2 and 1.0 in frame 4.
TEST_F(PlayableDirectorTest, SignalsKeepTheirTimesAtTimeScaleZeroOnUnscaledTime) {
    director.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    AddSignals({Marker(0.5, "A"), Marker(1.0, "B")});
    Play();
    world.clock.timeScale = 0.0f;
    Frames(2, 0.25f);
    world.clock.timeScale = 1.0f;
    Frames(2, 0.25f);
    EXPECT_EQ(heard, (Lines{"A@2", "B@4"}));
}

// Markers held by the timeline itself have no track and so no binding name. They go to receivers
// on the object that carries the director, which is why a second log is added to `cutscene`.
TEST_F(PlayableDirectorTest, ATimelineOfItsOwnMarkersReachesTheDirectorsObject) {
    std::vector<std::string> own;
    cutscene.AddComponent<SignalLog>().out = &own;
    timeline->markers = {Marker(0.25, "Vibrate")};
    Play();
    loop.Step(0.5f);
    EXPECT_EQ(own, Lines{"Vibrate@1"});
}

// --- wrap modes and the stopped event

TEST_F(PlayableDirectorTest, HoldStaysOnTheEndAndLoopStartsAgain) {
    AddSignals({Marker(0.0, "Begin"), Marker(1.5, "Late")});
    timeline->wrapMode = TimelineWrapMode::Hold;
    Play();
    // Ten frames are 2.5 s, more than the timeline's 2 s. Hold clamps the time to 2.0 and keeps
    // the state Playing, so no stopped event is raised and "Begin" is not heard twice.
    Frames(10, 0.25f);
    EXPECT_EQ(director.state(), DirectorState::Playing);
    EXPECT_DOUBLE_EQ(director.time(), 2.0);
    EXPECT_EQ(heard, (Lines{"Begin@1", "Late@6"}));
    EXPECT_EQ(Stops(), 0);

    director.Stop();
    heard.clear();
    timeline->wrapMode = TimelineWrapMode::Loop;
    Play();
    Frames(20, 0.25f);  // two and a half passes of 2 s
    // Frame numbers run on from the Hold part, so this pass starts in frame 11. Frame 18 reaches
    // 2.0, wraps to 0 and delivers "Begin" in that same frame. From there 1.5 is six frames on,
    // frame 24, and the next wrap is frame 26. The last four frames bring the time to 1.0.
    EXPECT_EQ(heard, (Lines{"Begin@11", "Late@16", "Begin@18", "Late@24", "Begin@26"}));
    EXPECT_EQ(director.state(), DirectorState::Playing);
    EXPECT_DOUBLE_EQ(director.time(), 1.0);
    EXPECT_EQ(Stops(), 1) << "only the explicit Stop";
}

// Play on a paused director resumes from the held time and raises `played` again, so three Play
// calls count three. A second Stop in a row raises nothing, and deactivating the director's object
// stops it with the usual event.
TEST_F(PlayableDirectorTest, StopPauseAndDisableRaiseTheirEvents) {
    int plays = 0;
    int pauses = 0;
    director.played.Add([&](PlayableDirector&) { ++plays; });
    director.paused.Add([&](PlayableDirector&) { ++pauses; });
    Play();
    Frames(2, 0.25f);
    director.Pause();
    Frames(2, 0.25f);
    EXPECT_DOUBLE_EQ(director.time(), 0.5) << "paused";
    director.Play();  // resumes
    EXPECT_EQ(director.state(), DirectorState::Playing);
    director.Stop();
    director.Stop();
    EXPECT_EQ(Stops(), 1);
    Play();
    cutscene.SetActive(false);
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_EQ(Stops(), 2);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(pauses, 1);
}

// A time set while stopped is only a starting point: no signals are delivered for it. Play begins
// at 0.5, so the marker at 0.25 is already behind, and one step of 0.5 reaches the one at 1.0.
TEST_F(PlayableDirectorTest, PlayStartsFromATimeSetWhileStopped) {
    AddSignals({Marker(0.25, "Skipped"), Marker(1.0, "Kept")});
    director.SetTime(0.5);
    Play();
    loop.Step(0.5f);
    EXPECT_EQ(heard, Lines{"Kept@1"});
}

// --- activation

TEST_F(PlayableDirectorTest, ActivationTracksSwitchTheirObjectDuringTheirClips) {
    SceneObject& door = world.CreateObject("Door");
    TimelineTrack t = Track("Door", TimelineTrackKind::Activation);
    // A clip includes its start but not its end: the door is on at 0.5 and 0.75 and off again at
    // 1.0.
    t.clips = {Span(0.5, 0.5), Span(1.5, 0.5)};
    timeline->tracks.push_back(t);
    director.bindings.push_back({"Door", &door});
    Play();
    // Play applies the state for time 0 at once. Without that the door would stay visible until
    // the first frame.
    EXPECT_FALSE(door.activeSelf()) << "outside its clips from the start";
    std::vector<bool> seen;
    for (int i = 0; i < 8; ++i) {
        loop.Step(0.25f);
        seen.push_back(door.activeSelf());
    }
    // 0.25 0.5 0.75 1.0 1.25 1.5 1.75 2.0(end: stop, revert to active)
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, false, true, true, true}));
}

TEST_F(PlayableDirectorTest, ActivationPostPlaybackDecidesWhatStopLeaves) {
    struct Case {
        // What the track does with its object when playback stops.
        ActivationPostPlayback post;
        // The object's own active flag before Play, which is what Revert goes back to.
        bool initially;
        bool after;
    };
    // The clip switches the prop on in all five cases, so LeaveAsIs ends active even though the
    // prop began inactive.
    const Case cases[] = {{ActivationPostPlayback::Revert, false, false},
                          {ActivationPostPlayback::Revert, true, true},
                          {ActivationPostPlayback::Active, false, true},
                          {ActivationPostPlayback::Inactive, true, false},
                          {ActivationPostPlayback::LeaveAsIs, false, true}};
    SceneObject& prop = world.CreateObject("Prop");
    director.bindings.push_back({"Prop", &prop});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.post));
        // The track is replaced for each case, while the binding to "Prop" is added once and stays
        // valid.
        timeline->tracks.clear();
        TimelineTrack t = Track("Prop", TimelineTrackKind::Activation);
        t.clips = {Span(0.0, 2.0)};
        t.postPlayback = c.post;
        timeline->tracks.push_back(t);
        prop.SetActive(c.initially);
        Play();
        loop.Step(0.25f);
        // Confirms that the clip took effect; otherwise the check after Stop could pass with a
        // track that did nothing.
        EXPECT_TRUE(prop.activeSelf());
        director.Stop();
        EXPECT_EQ(prop.activeSelf(), c.after);
    }
}

// Deactivating the director's object has to stop playback and apply the tracks' end states on the
// way. `Extra` is a child of that object, so its flag is changed in the middle of the parent's own
// deactivation. `Sky` lies outside and ends off through its Inactive setting.
TEST_F(PlayableDirectorTest, DeactivatingAPlayingCutsceneStopsItAndRevertsItsObjects) {
    SceneObject& sky = world.CreateObject("Sky");
    SceneObject& child = world.CreateObject("Extra", &cutscene);
    child.SetActive(false);
    TimelineTrack skyTrack = Track("Sky", TimelineTrackKind::Activation);
    skyTrack.clips = {Span(0.0, 2.0)};
    skyTrack.postPlayback = ActivationPostPlayback::Inactive;
    TimelineTrack childTrack = Track("Extra", TimelineTrackKind::Activation);
    childTrack.clips = {Span(0.0, 2.0)};
    timeline->tracks = {skyTrack, childTrack};
    director.bindings.push_back({"Sky", &sky});
    director.bindings.push_back({"Extra", &child});
    Play();
    loop.Step(0.25f);
    EXPECT_TRUE(sky.activeSelf());
    EXPECT_TRUE(child.activeSelf());
    cutscene.SetActive(false);
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_EQ(Stops(), 1);
    EXPECT_FALSE(sky.activeSelf());
    EXPECT_FALSE(child.activeSelf()) << "reverted while its parent was being switched off";
    // Switching the parent back on shows the child's own flag, which must still be off, and the
    // following step shows that playback does not restart by itself.
    cutscene.SetActive(true);
    EXPECT_FALSE(child.activeSelf());
    loop.Step(0.25f);
    EXPECT_EQ(director.state(), DirectorState::Stopped);
}

// At 0.25 the clip from 1.0 to 2.0 has not begun, so applying this track would switch off the
// director's own object and with it the playback. The track is skipped with a log message and the
// director goes on.
TEST_F(PlayableDirectorTest, AnActivationTrackOnTheDirectorsOwnObjectIsRefused) {
    TimelineTrack t = Track("Self", TimelineTrackKind::Activation);
    t.clips = {Span(1.0, 1.0)};
    timeline->tracks.push_back(t);
    director.bindings.push_back({"Self", &cutscene});
    Play();
    loop.Step(0.25f);
    EXPECT_TRUE(cutscene.activeSelf());
    EXPECT_EQ(director.state(), DirectorState::Playing);
    EXPECT_TRUE(log.Contains("holds the director"));
}

// --- animation and audio

TEST_F(PlayableDirectorTest, AnimationTracksPlayAndDriveTheBoundAnimatorAtTheDirectorsPace) {
    SceneObject& actor = world.CreateObject("Actor");
    Animator& animator = actor.AddComponent<Animator>();
    auto c = std::make_shared<AnimatorController>();
    auto wave = std::make_shared<AnimationClip>();
    wave->name = "Wave";
    wave->length = 1.0f;
    AnimatorLayer layer;
    layer.name = "Base";
    // Idle comes first and is the state the animator starts in. The timeline clip picks the other
    // state by its name, "Wave".
    layer.states = {AnimatorState{"Idle", nullptr, 1.0f, "", {}}, AnimatorState{"Wave", wave, 1.0f, "", {}}};
    c->layers.push_back(layer);
    animator.runtimeAnimatorController = c;

    TimelineTrack t = Track("Actor", TimelineTrackKind::Animation);
    t.clips = {Span(0.5, 1.0, "Wave")};
    timeline->tracks.push_back(t);
    director.bindings.push_back({"Actor", &actor});
    director.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    // With unscaled time on the director and a scale of 0 for the game, the animator's progress
    // below has to come from the director.
    world.clock.timeScale = 0.0f;  // a cutscene pauses the game
    Play();
    loop.Step(0.25f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
    loop.Step(0.25f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Wave");
    // The step lands exactly on the clip's start at 0.5, so the state is entered at its very
    // beginning.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    loop.Step(0.25f);  // 0.75: a quarter into the clip
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Wave");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(animator.IsDrivenExternally());
    // The time inside the clip is 1.25 - 0.5 = 0.75 of a length of 1.0. The animator is moved
    // during SetTime, without waiting for a frame.
    director.SetTime(1.25);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f)
        << "a jump moves the state";
    // The first frame reaches 1.5, the clip's end, and the second 1.75. The animator is released
    // there with the state at 1.0, not left at the last position sampled inside the clip.
    Frames(2, 0.25f);  // 1.75: past the clip
    EXPECT_FALSE(animator.IsDrivenExternally());
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f)
        << "played out to the clip's end";
}

// The clip spans 0.5 to 1.5, so the second frame starts it at offset 0. A jump inside the clip is
// a stop followed by a new play at 1.0 - 0.5 = 0.5, since the interface has no call to seek.
// Frames to 1.25, 1.5 and 1.75 then end it once. "Music" has no binding, so no target is printed,
// and audio plays all the same.
TEST_F(PlayableDirectorTest, AudioTracksGoToTheSinkAndFollowPauseAndJumps) {
    FakeSink sink;
    world.Set<ITimelineAudioSink>(&sink);
    TimelineTrack t = Track("Music", TimelineTrackKind::Audio);
    t.clips = {Span(0.5, 1.0, "CutsceneMusic")};
    timeline->tracks.push_back(t);
    Play();
    Frames(3, 0.25f);
    director.Pause();
    director.Resume();
    director.SetTime(1.0);
    Frames(3, 0.25f);
    EXPECT_EQ(sink.calls, (Lines{"play CutsceneMusic +0", "pause CutsceneMusic", "resume CutsceneMusic",
                                 "stop CutsceneMusic", "play CutsceneMusic +0.5", "stop CutsceneMusic"}));
    // The sink is a local that dies before the fixture's world, so the world must let go of the
    // pointer first.
    world.Set<ITimelineAudioSink>(nullptr);
}

// --- bad input

TEST_F(PlayableDirectorTest, MissingBindingsAndAssetsAreLoggedAndTheRestPlays) {
    // Called directly and not through the helper, so that no asset is set.
    director.Play();
    EXPECT_TRUE(log.Contains("no timeline asset"));
    EXPECT_EQ(director.state(), DirectorState::Stopped);

    TimelineTrack door = Track("Door", TimelineTrackKind::Activation);
    door.clips = {Span(0.0, 1.0)};
    timeline->tracks.push_back(door);
    TimelineTrack actor = Track("Actor", TimelineTrackKind::Animation);
    actor.clips = {Span(0.0, 1.0, "Wave")};
    timeline->tracks.push_back(actor);
    TimelineTrack music = Track("Music", TimelineTrackKind::Audio);
    music.clips = {Span(0.0, 1.0, "Theme")};
    timeline->tracks.push_back(music);
    AddSignals({Marker(0.5, "Show")});
    SceneObject& gone = world.CreateObject("Gone");
    director.bindings.push_back({"Actor", &gone});
    // The binding stays in the list but its object is gone, which must count the same as having no
    // binding at all.
    world.DestroyImmediate(gone);
    // Drops the message about the missing asset, so that the count below covers this playback
    // only.
    log.Clear();
    Play();
    Frames(4, 0.25f);
    EXPECT_EQ(heard, Lines{"Show@2"}) << "the bound signal track still plays";
    for (const char* text :
         {"track 'Door' has no bound object", "track 'Actor' has no bound object", "no audio sink"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, text)) << text;
    }
    // One warning each for the unbound door, the destroyed actor and the absent audio sink,
    // although four frames were played.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u) << "once per play, not per frame";
    for (const LogRecord& r : log.records) {
        // Each message names the timeline's path, so a log reader can tell which asset is at
        // fault.
        EXPECT_NE(r.message.find("cutscenes/intro.json"), std::string::npos) << r.message;
    }
}

// One step of 0.5 makes all three markers due in the same frame. A handler that stops the director
// cuts the delivery off after "A"; one that destroys it cuts it off after "B". The delivery
// therefore has to check after a handler returns whether the director still exists and plays.
TEST_F(PlayableDirectorTest, HandlersThatStopOrDestroyTheDirectorEndTheDelivery) {
    AddSignals({Marker(0.1, "A"), Marker(0.2, "B"), Marker(0.3, "C")});
    SignalLog& receiver = *subtitles.GetComponent<SignalLog>();
    receiver.react = [&](const TimelineSignal& s) {
        if (s.name() == "A") {
            director.Stop();
        }
    };
    Play();
    loop.Step(0.5f);
    EXPECT_EQ(heard, Lines{"A@1"});
    EXPECT_EQ(director.state(), DirectorState::Stopped);

    heard.clear();
    receiver.react = [&](const TimelineSignal& s) {
        if (s.name() == "B") {
            // From here on `director` and `cutscene` refer to destroyed objects, so the rest of
            // the test looks only at `heard`.
            world.DestroyImmediate(cutscene);
        }
    };
    Play();
    loop.Step(0.5f);
    EXPECT_EQ(heard, (Lines{"A@2", "B@2"}));
}

// --- signal receivers with reactions

class Subtitles : public Component, public MethodTarget<Subtitles> {
public:
    std::vector<std::string> calls;
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("ShowSubtitle", &Subtitles::ShowSubtitle);
        // Reactions use the string given here, not the C++ name, so the two may differ.
        m.Add("AchieveCheckableEvent", &Subtitles::Achieve);
        m.Add("ActiveObject", &Subtitles::ActiveObject);
    }
    void ShowSubtitle() { calls.push_back("ShowSubtitle"); }
    void Achieve(std::string_view name) { calls.push_back("Achieve(" + std::string(name) + ")"); }
    // Records a null object as "null" instead of reading its name.
    void ActiveObject(SceneObject* o) {
        calls.push_back("ActiveObject(" + (o != nullptr ? o->name : std::string("null")) + ")");
        if (o != nullptr) {
            o->SetActive(true);
        }
    }
};

TEST_F(PlayableDirectorTest, SignalReceiverReactionsCallMethodsWithTheParameter) {
    SceneObject& events = world.CreateObject("Events");
    Subtitles& handler = events.AddComponent<Subtitles>();
    SignalReceiver& receiver = events.AddComponent<SignalReceiver>();
    // An entry gives the signal, the target object and the method. With a null target the method
    // is looked up on the receiver's own object, where `handler` sits. The last entry names a
    // method that is not declared and accounts for the single warning expected below.
    receiver.reactions = {{"ShowSubtitleSignal", nullptr, "ShowSubtitle"},
                          {"Achieve", nullptr, "AchieveCheckableEvent"},
                          {"Achieve", nullptr, "AchieveCheckableEvent"},
                          {"Activate", &events, "ActiveObject"},
                          {"Achieve", nullptr, "Misspelt"}};
    std::vector<std::string> fromCode;
    // Listeners added in code run alongside the listed reactions and see the whole marker,
    // parameter included.
    receiver.On("Achieve").Add(
        [&](const TimelineSignal& s) { fromCode.push_back(s.marker.stringParameter); });

    SceneObject& lamp = world.CreateObject("Lamp");
    lamp.SetActive(false);
    director.bindings.push_back({"Events", &events});
    // No track is called "Lamp": this binding is there so that the marker's object parameter can
    // be resolved by name.
    director.bindings.push_back({"Lamp", &lamp});
    TimelineTrack t = Track("Events", TimelineTrackKind::Signal);
    SignalMarker achieve = Marker(0.2, "Achieve");
    achieve.parameterType = SignalParameterType::String;
    achieve.stringParameter = "DoorOpened";
    SignalMarker activate = Marker(0.3, "Activate");
    activate.parameterType = SignalParameterType::Object;
    activate.objectParameter = "Lamp";
    t.markers = {Marker(0.1, "ShowSubtitleSignal"), achieve, activate};
    timeline->tracks.push_back(t);
    Play();
    loop.Step(0.5f);
    EXPECT_EQ(handler.calls,
              (Lines{"ShowSubtitle", "Achieve(DoorOpened)", "Achieve(DoorOpened)", "ActiveObject(Lamp)"}))
        << "two reactions to one signal both run, in order";
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_EQ(fromCode, Lines{"DoorOpened"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("'Misspelt'"));
}

TEST(TimelineDataTest, ATimelineReadsFromJson) {
    TypeRegistry registry;
    RegisterTimelineTypes(registry);
    ASSERT_NE(registry.FindComponent("PlayableDirector"), nullptr);
    ASSERT_NE(registry.FindComponent("SignalReceiver"), nullptr);
    const AssetType* type = registry.FindAsset("TimelineAsset");
    ASSERT_NE(type, nullptr);
    // Creation and reading are separate steps through the type entry, so the asset is held as its
    // base type and cast back below.
    auto asset = type->create();
    type->read(*asset, Json::parse(R"({
        "wrapMode": "Hold",
        "tracks": [
            {"name": "Door", "kind": "Activation", "postPlayback": "LeaveAsIs", "clips": [{"start": 1, "duration": 2}]},
            {"name": "Subs", "kind": "Signal", "markers": [
                {"time": 4.5, "signal": "EndSubtitles", "parameterType": "String", "stringParameter": "x"}]}],
        "markers": [{"time": 0.5, "signal": "Vibrate", "fireOnJump": false}]})"),
               ReadContext{"cutscenes/a.json", "", "", nullptr});
    const auto& timeline = dynamic_cast<const TimelineAsset&>(*asset);
    EXPECT_EQ(timeline.wrapMode, TimelineWrapMode::Hold);
    // The JSON sets no duration, so it follows from the content: the door clip ends at 1 + 2 = 3,
    // and the marker at 4.5 is later.
    EXPECT_DOUBLE_EQ(timeline.Duration(), 4.5) << "the end of the content";
    EXPECT_EQ(timeline.tracks[0].postPlayback, ActivationPostPlayback::LeaveAsIs);
    EXPECT_EQ(timeline.tracks[1].markers[0].parameterType, SignalParameterType::String);
    EXPECT_FALSE(timeline.markers[0].fireOnJump);

    // An unknown track kind fails the load with a LoadError instead of being skipped or given a
    // default.
    EXPECT_THROW(type->read(*asset, Json::parse(R"({"tracks": [{"name": "X", "kind": "Video"}]})"),
                            ReadContext{"cutscenes/b.json", "", "", nullptr}),
                 LoadError);
}

}  // namespace
}  // namespace Zundrel::Engine
