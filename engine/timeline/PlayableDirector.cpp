/*
 * Plays a timeline asset on a scene: it switches objects, drives animators, starts sounds and
 * sends signals as time moves. Update feeds clock time to Advance, which, like SetTime, first
 * brings the tracks to the new time with ApplyTracks and then sends the markers passed with
 * DeliverSignals. tracks_ runs parallel to playing_->tracks, so anything held through it must be
 * released before playing_ changes. Much of this calls out to handlers that may stop, replay or
 * destroy the director. Begin, Stop, SetTime and RebuildGraph therefore raise playhead_, and a
 * loop that sees it change, or its own Ref to the director go empty, gives up at once.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/timeline/TimelineAudioSink.h"

namespace Zundrel::Engine {

namespace {

// A step far longer than a looping timeline would otherwise replay it without end.
constexpr int kMaxLoopsPerStep = 100;

// Walks up from `of` to the root, comparing addresses. Activation tracks use it so that the
// director never switches the object it sits on or one above it.
bool IsSelfOrAncestor(const SceneObject& candidate, const SceneObject& of) {
    for (const SceneObject* o = &of; o != nullptr; o = o->ParentObject()) {
        if (o == &candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

// --- labels and bindings

std::string PlayableDirector::Label() const {
    // The asset being played comes first, since playableAsset can already name another one while
    // the old one is still playing.
    const AssetRef<TimelineAsset>& asset = playing_ != nullptr ? playing_ : playableAsset;
    std::string label = "PlayableDirector '" + gameObject().name + "'";
    if (asset != nullptr) {
        label += " (timeline '" + AssetLabel(*asset) + "')";
    }
    return label;
}

// One flag covers all of a track's messages, so the first one silences the rest until BuildRuntime
// starts a new play or RebuildGraph gives the track another object.
void PlayableDirector::Report(TrackRuntime& rt, const std::string& message) {
    if (!rt.reported) {
        rt.reported = true;
        Log::Warning(message);
    }
}

// For messages not tied to a track's flag. Only the key's address is compared, and BuildRuntime
// clears the list, so each key can warn once per play.
void PlayableDirector::ReportOnce(const void* key, const std::string& message) {
    if (std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
        reported_.push_back(key);
        Log::Warning(message);
    }
}

// The first entry with the name wins. Null means either no such entry or an entry whose object is
// empty, and callers treat both as unbound.
SceneObject* PlayableDirector::FindBinding(std::string_view name) const {
    for (const TimelineBinding& b : bindings) {
        if (b.track == name) {
            return b.object.Get();
        }
    }
    return nullptr;
}

// Updates every entry of that name, so duplicates cannot disagree, and adds one when there is
// none. RebuildGraph then carries the change into a running or paused play.
void PlayableDirector::SetGenericBinding(std::string_view track, SceneObject* object) {
    bool found = false;
    for (TimelineBinding& b : bindings) {
        if (b.track == track) {
            b.object = object;
            found = true;
        }
    }
    if (!found) {
        bindings.push_back({std::string(track), object});
    }
    RebuildGraph();
}

SceneObject* PlayableDirector::GetGenericBinding(std::string_view track) const {
    return FindBinding(track);
}

// Needs a playing_ asset and a valid track index. An audio track without an object draws no
// warning here, because ApplyAudio can fall back to the world's sink.
SceneObject* PlayableDirector::Bound(int track) {
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    if (SceneObject* o = rt.object.Get()) {
        return o;
    }
    const TimelineTrack& t = playing_->tracks[static_cast<size_t>(track)];
    if (t.kind != TimelineTrackKind::Audio) {
        Report(rt, Label() + ": track '" + t.name + "' has no bound object; it does nothing");
    }
    return nullptr;
}

// Lets go of animators and sounds without ending the play's activation tracks, whose objects stay
// as they are. The size check keeps the two parallel lists from being indexed out of step.
void PlayableDirector::ReleaseHeld() {
    if (playing_ == nullptr || tracks_.size() != playing_->tracks.size()) {
        return;
    }
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (playing_->tracks[i].kind != TimelineTrackKind::Activation) {
            ReleaseTrack(static_cast<int>(i), false);
        }
    }
}

// Resolves bindings by name once for the whole play; playing_ must already be the new asset.
// pending_ gets room for every marker in the asset, so that DeliverSignals does not allocate while
// playing.
void PlayableDirector::BuildRuntime() {
    tracks_.assign(playing_->tracks.size(), TrackRuntime{});
    size_t markers = playing_->markers.size();
    for (size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i].object = FindBinding(playing_->tracks[i].name);
        markers += playing_->tracks[i].markers.size();
    }
    pending_.clear();
    pending_.reserve(markers);
    reported_.clear();
}

void PlayableDirector::RebuildGraph() {
    if (playing_ == nullptr || state_ == DirectorState::Stopped) {
        return;
    }
    ++playhead_;  // anything iterating the tracks must not go on with the old bindings
    for (size_t i = 0; i < tracks_.size(); ++i) {
        SceneObject* now = FindBinding(playing_->tracks[i].name);
        TrackRuntime& rt = tracks_[i];
        if (now != rt.object.Get()) {
            // Released while rt still holds the old object, because StopAudio passes that object
            // to the sink. An activation track's old object simply keeps its present state.
            ReleaseTrack(static_cast<int>(i), false);
            rt.object = now;
            rt.reported = false;
            rt.bound = false;
            rt.activeState = -1;
        }
    }
    // Applied as a jump, so the new objects take the pose for time_ directly. It also means a
    // current audio clip is stopped and started again at its offset, even on a track whose binding
    // did not change.
    ApplyTracks(time_, true);
}

// --- control

void PlayableDirector::Awake() {
    if (playOnAwake) {
        Play();
    }
}

// Does nothing when already playing, resumes a pause of the same asset, and otherwise begins a new
// play. Changing playableAsset during a pause therefore leads to Begin and not to Resume.
void PlayableDirector::Play() {
    if (playableAsset == nullptr) {
        Log::Warning(Label() + ": no timeline asset; Play does nothing");
        return;
    }
    if (state_ == DirectorState::Playing) {
        return;
    }
    if (state_ == DirectorState::Paused && playing_ == playableAsset) {
        Resume();
        return;
    }
    Begin();
}

// Another asset stops the current play first, which also takes time_ back to initialTime. Passing
// the asset already set restarts nothing: it acts as a plain Play.
void PlayableDirector::Play(AssetRef<TimelineAsset> asset) {
    if (asset != playableAsset) {
        Stop();
        playableAsset = std::move(asset);
    }
    Play();
}

void PlayableDirector::Begin() {
    // Set before anything calls out, so that a handler calling Play during the start returns at
    // once.
    state_ = DirectorState::Playing;
    fresh_ = true;
    ++playhead_;
    // Must run before playing_ is replaced: the clip indices in tracks_ refer to the old asset's
    // tracks.
    ReleaseHeld();  // a previous play may still hold animators or sounds
    playing_ = playableAsset;
    duration_ = playing_->Duration();
    BuildRuntime();
    // SetTime on a stopped director accepts any time from 0 up, as the length is not settled until
    // here. With a duration of 10, a stored 12 starts at 10.
    time_ = std::clamp(time_, 0.0, duration_);
    const uint64_t mark = playhead_;
    const Ref<PlayableDirector> self(this);
    ApplyTracks(time_, true);
    // If a handler run by ApplyTracks stopped, moved or replayed the director, this start is out
    // of date and played is not raised for it.
    if (self && mark == playhead_) {
        played.Invoke(*this);
    }
}

// Leaves time_, the clips and playhead_ alone, so Resume goes on from the same place and a step
// already under way runs to its end.
void PlayableDirector::Pause() {
    if (state_ != DirectorState::Playing) {
        return;
    }
    state_ = DirectorState::Paused;
    PauseAudio(true);
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (state_ != DirectorState::Paused) {
        return;
    }
    state_ = DirectorState::Playing;
    PauseAudio(false);
    played.Invoke(*this);
}

void PlayableDirector::Stop() {
    if (state_ == DirectorState::Stopped) {
        return;
    }
    // Set first, so that a nested Stop, for example from OnDisable while objects are switched,
    // returns at once.
    state_ = DirectorState::Stopped;
    const uint64_t mark = ++playhead_;
    const Ref<PlayableDirector> self(this);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        ReleaseTrack(static_cast<int>(i), true);
        if (!self || mark != playhead_) {
            return;  // a handler of the release played again, or destroyed the director
        }
    }
    // Rewound only after all tracks are released, and before stopped is raised, so that a handler
    // which calls Play starts from initialTime.
    time_ = initialTime;
    fresh_ = true;
    stopped.Invoke(*this);
}

// Applies the current time again as a jump and delivers no signals.
void PlayableDirector::Evaluate() {
    if (playing_ != nullptr && state_ != DirectorState::Stopped) {
        ApplyTracks(time_, true);
    }
}

// While an asset is held this is the length cached by Begin; before the first play it is asked of
// playableAsset, and it is 0 without one.
double PlayableDirector::duration() const {
    if (playing_ != nullptr) {
        return duration_;
    }
    return playableAsset != nullptr ? playableAsset->Duration() : 0.0;
}

void PlayableDirector::SetTime(double seconds) {
    if (playing_ == nullptr || state_ == DirectorState::Stopped) {
        time_ = std::max(seconds, 0.0);  // Play starts here
        return;
    }
    const double to = std::clamp(seconds, 0.0, duration_);
    const double from = time_;
    // fresh_ means no step has left the starting point yet, so a marker exactly there is still
    // due. Reading and clearing it here makes that happen once.
    const bool inclusive = fresh_;
    fresh_ = false;
    const uint64_t mark = ++playhead_;
    const Ref<PlayableDirector> self(this);
    time_ = to;
    // In manual mode setting the time is how the timeline plays, so nothing counts as a jump.
    const bool jumped = timeUpdateMode != DirectorUpdateMode::Manual;
    ApplyTracks(to, jumped);
    if (!self || mark != playhead_) {
        return;
    }
    // Moving back delivers nothing. Staying in place delivers only on a fresh play, where
    // SetTime(0) at time 0 sends the markers at 0.
    if (to > from || (inclusive && to == from)) {
        DeliverSignals(from, to, inclusive, jumped);
    }
}

// --- playing

void PlayableDirector::Update() {
    if (state_ != DirectorState::Playing || playing_ == nullptr) {
        return;
    }
    const Clock& clock = world().clock;
    switch (timeUpdateMode) {
        case DirectorUpdateMode::GameTime:
            Advance(clock.deltaTime);
            break;
        case DirectorUpdateMode::UnscaledGameTime:
        // Takes the same unscaled delta as UnscaledGameTime, so both go on while timeScale is 0.
        case DirectorUpdateMode::DSPClock:
            Advance(clock.unscaledDeltaTime);
            break;
        case DirectorUpdateMode::Manual:
            break;
    }
}

// Moves time on by dt, cutting the step at the timeline's end. Looping over a duration of 10 from
// 9.8 with dt 0.5: it applies 10, sends the markers after 9.8 up to 10, releases the clips, then
// applies 0.3 and sends those from 0 to 0.3.
void PlayableDirector::Advance(double dt) {
    const Ref<PlayableDirector> self(this);
    const uint64_t mark = playhead_;
    auto changed = [&] { return !self || mark != playhead_; };
    double from = time_;
    bool inclusive = fresh_;
    fresh_ = false;
    const double to = from + std::max(dt, 0.0);
    if (to < duration_) {
        time_ = to;
        ApplyTracks(to, false);
        if (!changed()) {
            DeliverSignals(from, to, inclusive, false);
        }
        return;
    }
    // A timeline without length cannot loop, as subtracting its duration would never use up the
    // step, so it ends as with None.
    const TimelineWrapMode wrap = duration_ > 0.0 ? playing_->wrapMode : TimelineWrapMode::None;
    if (wrap != TimelineWrapMode::Loop) {
        time_ = duration_;
        ApplyTracks(duration_, false);
        if (changed() || !DeliverSignals(from, duration_, inclusive, false)) {
            return;
        }
        // In the other case the director stays Playing at the end. Later steps start from
        // duration_ exclusively, so the markers there are not sent again.
        if (wrap == TimelineWrapMode::None) {
            Stop();
        }
        return;
    }
    double remaining = to;
    for (int loops = 0; remaining >= duration_ && loops < kMaxLoopsPerStep; ++loops) {
        time_ = duration_;
        ApplyTracks(duration_, false);
        if (changed() || !DeliverSignals(from, duration_, inclusive, false)) {
            return;
        }
        // Clips start again from their beginning in the next pass.
        for (size_t i = 0; i < tracks_.size(); ++i) {
            if (playing_->tracks[i].kind != TimelineTrackKind::Activation) {
                ReleaseTrack(static_cast<int>(i), false);
            }
        }
        remaining -= duration_;
        from = 0.0;
        // The new pass starts at 0 with nothing sent yet, so markers at 0 are due again.
        inclusive = true;
    }
    // Only matters when the loop limit was reached: the time left over is dropped and the playhead
    // rests at the end.
    remaining = std::min(remaining, duration_);
    time_ = remaining;
    ApplyTracks(remaining, false);
    if (!changed()) {
        DeliverSignals(0.0, remaining, true, false);
    }
}

// Clips are half-open: with clips 0-2 and 2-4, t = 2 gives index 1. Where clips overlap, the first
// in the list wins; -1 means a gap.
int PlayableDirector::ActiveClip(const TimelineTrack& track, double t) const {
    for (size_t i = 0; i < track.clips.size(); ++i) {
        const TimelineClip& c = track.clips[i];
        // The final moment counts as inside a clip that reaches the end, so Hold keeps it.
        if (t >= c.start && (t < c.end() || (t >= duration_ && c.end() >= duration_))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Brings the unmuted tracks to t in track order. jumped says that t was not reached by playing:
// animations are then posed directly and sounds restarted, where otherwise they carry on.
void PlayableDirector::ApplyTracks(double t, bool jumped) {
    const Ref<PlayableDirector> self(this);
    const uint64_t mark = playhead_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const TimelineTrack& track = playing_->tracks[i];
        if (track.muted) {
            continue;
        }
        switch (track.kind) {
            case TimelineTrackKind::Activation:
                ApplyActivation(static_cast<int>(i), t);
                break;
            case TimelineTrackKind::Animation:
                ApplyAnimation(static_cast<int>(i), t, jumped);
                break;
            case TimelineTrackKind::Audio:
                ApplyAudio(static_cast<int>(i), t, jumped);
                break;
            case TimelineTrackKind::Signal:
                // Markers are sent by DeliverSignals once all tracks are applied, so receivers see
                // the scene as it is at the new time.
                break;
        }
        // Switching objects on and off runs their handlers, which may stop or replay this director.
        if (!self || mark != playhead_) {
            return;
        }
    }
}

void PlayableDirector::ApplyActivation(int track, double t) {
    SceneObject* o = Bound(track);
    if (o == nullptr) {
        return;
    }
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    const TimelineTrack& tr = playing_->tracks[static_cast<size_t>(track)];
    if (IsSelfOrAncestor(*o, gameObject())) {
        Report(rt, Label() + ": activation track '" + tr.name + "' is bound to '" + o->name +
                       "', which holds the director; it does nothing");
        return;
    }
    // The state before the play is taken once, ahead of the first switch, because ReleaseTrack
    // needs it for Revert.
    if (!rt.bound) {
        rt.bound = true;
        rt.originalActive = o->activeSelf();
    }
    const int want = ActiveClip(tr, t) >= 0 ? 1 : 0;
    // Switches only when the wanted state changes; -1 matches neither 0 nor 1 and so forces the
    // first switch. The new state is stored before SetActive, whose handlers may rebuild tracks_
    // and leave rt stale.
    if (want != rt.activeState) {
        rt.activeState = want;
        o->SetActive(want == 1);
    }
}

// Within a clip the animator is moved on by the time since lastTime. At a change of clip the old
// one is played out and released before the new one is taken up. With clips meeting at 2.0 and a
// step from 1.9 to 2.05, the old gets 0.1 seconds and the new 0.05.
void PlayableDirector::ApplyAnimation(int track, double t, bool jumped) {
    SceneObject* o = Bound(track);
    if (o == nullptr) {
        return;
    }
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    const TimelineTrack& tr = playing_->tracks[static_cast<size_t>(track)];
    const int c = ActiveClip(tr, t);
    Animator* animator = rt.driven.Get();
    if (c == rt.clip) {
        if (c < 0 || animator == nullptr) {
            return;
        }
        const TimelineClip& clip = tr.clips[static_cast<size_t>(c)];
        if (jumped) {
            animator->PlayInFixedTime(clip.clip, clip.layer,
                                      static_cast<float>(clip.clipIn + (t - clip.start)));
        } else if (t > rt.lastTime) {
            animator->Evaluate(static_cast<float>(t - rt.lastTime));
        }
        rt.lastTime = t;
        return;
    }
    if (rt.clip >= 0 && animator != nullptr) {
        // Play the old clip out to its end before leaving it, so its last events are not lost.
        const double end = tr.clips[static_cast<size_t>(rt.clip)].end();
        if (!jumped && end > rt.lastTime) {
            const Ref<PlayableDirector> self(this);
            const uint64_t mark = playhead_;
            animator->Evaluate(static_cast<float>(end - rt.lastTime));
            if (!self || mark != playhead_) {
                return;
            }
        }
        // Fetched again, since events in the Evaluate above may have destroyed the animator.
        if (Animator* still = rt.driven.Get()) {
            still->ReleaseExternalDrive();
        }
        rt.driven = nullptr;
    }
    // Stored even if no Animator is found below, so the search is not repeated on each step of the
    // same clip.
    rt.clip = c;
    if (c < 0) {
        return;
    }
    animator = o->GetComponent<Animator>();
    if (animator == nullptr) {
        Report(rt, Label() + ": animation track '" + tr.name + "': object '" + o->name + "' has no Animator");
        return;
    }
    // Every acquire is paired with a ReleaseExternalDrive, either at the next change of clip or in
    // ReleaseTrack; rt.driven remembers whom to release.
    animator->AcquireExternalDrive();
    rt.driven = animator;
    const TimelineClip& clip = tr.clips[static_cast<size_t>(c)];
    if (jumped) {
        animator->PlayInFixedTime(clip.clip, clip.layer, static_cast<float>(clip.clipIn + (t - clip.start)));
        rt.lastTime = t;
        return;
    }
    // Starts at clipIn and then evaluates the time already passed in the clip, so that this
    // stretch is played and not skipped as in a jump. lastTime is stored first, as Evaluate may
    // run handlers that rebuild the tracks.
    animator->PlayInFixedTime(clip.clip, clip.layer, static_cast<float>(clip.clipIn));
    rt.lastTime = t;
    animator->Evaluate(static_cast<float>(t - clip.start));
}

ITimelineAudioSink* PlayableDirector::LiveSink(const TrackRuntime& rt) const {
    // A recorded component that no longer resolves means rt.sink points into a destroyed object,
    // so it must not be used. A sink taken from the world has no component recorded and passes
    // this check.
    if (rt.sinkComponent.GetHandle().generation != 0 && rt.sinkComponent.Get() == nullptr) {
        return nullptr;  // the component that played it is gone
    }
    return rt.sink;
}

void PlayableDirector::StopAudio(int track) {
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    if (rt.clip < 0) {
        return;
    }
    const TimelineTrack& tr = playing_->tracks[static_cast<size_t>(track)];
    const TimelineClip& clip = tr.clips[static_cast<size_t>(rt.clip)];
    ITimelineAudioSink* sink = LiveSink(rt);
    const int playingClip = rt.clip;
    // Cleared before the sink is called, so that a nested StopAudio finds no clip and the sink is
    // not told twice.
    rt.clip = -1;
    rt.sink = nullptr;
    rt.sinkComponent = nullptr;
    if (sink != nullptr) {
        sink->StopTimelineAudio(TimelineAudioClip{*this, track, playingClip, tr.name, clip.clip, clip.volume,
                                                  clip.loop, 0.0, rt.object.Get()});
    }
}

void PlayableDirector::ApplyAudio(int track, double t, bool jumped) {
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    const TimelineTrack& tr = playing_->tracks[static_cast<size_t>(track)];
    const int c = ActiveClip(tr, t);
    // A sound runs by itself once started, so steps within its clip leave it alone. A jump inside
    // the same clip falls through, to stop it and start it at the new offset.
    if (c == rt.clip && (!jumped || c < 0)) {
        return;
    }
    StopAudio(track);
    if (c < 0) {
        return;
    }
    // Set before a sink is sought, so a missing sink is not searched for again on each step of
    // this clip.
    rt.clip = c;
    SceneObject* target = rt.object.Get();
    ITimelineAudioSink* sink = nullptr;
    if (target != nullptr) {
        for (const auto& component : target->components()) {
            // The first component on the bound object that is a sink takes the clip; the world's
            // sink is asked only when there is none.
            if (auto* s = dynamic_cast<ITimelineAudioSink*>(component.get()); s != nullptr) {
                sink = s;
                rt.sinkComponent = component.get();
                break;
            }
        }
    }
    if (sink == nullptr) {
        sink = world().Get<ITimelineAudioSink>();
    }
    if (sink == nullptr) {
        Report(rt, Label() + ": audio track '" + tr.name + "': no audio sink to play '" +
                       tr.clips[static_cast<size_t>(c)].clip + "'");
        return;
    }
    rt.sink = sink;
    const TimelineClip& clip = tr.clips[static_cast<size_t>(c)];
    // The start offset adds the time already passed to clipIn: a clip at 3 with clipIn 0.5,
    // entered at 4, starts 1.5 seconds in.
    sink->PlayTimelineAudio(TimelineAudioClip{*this, track, c, tr.name, clip.clip, clip.volume, clip.loop,
                                              clip.clipIn + (t - clip.start), target});
}

// Tells only the sinks of current audio clips. rt.clip is kept, so the sound still counts as
// started and a later step does not start it again.
void PlayableDirector::PauseAudio(bool pausedNow) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackRuntime& rt = tracks_[i];
        ITimelineAudioSink* sink = LiveSink(rt);
        if (rt.clip < 0 || sink == nullptr || playing_->tracks[i].kind != TimelineTrackKind::Audio) {
            continue;
        }
        const TimelineTrack& tr = playing_->tracks[i];
        const TimelineClip& clip = tr.clips[static_cast<size_t>(rt.clip)];
        sink->PauseTimelineAudio(TimelineAudioClip{*this, static_cast<int>(i), rt.clip, tr.name, clip.clip,
                                                   clip.volume, clip.loop, 0.0, rt.object.Get()},
                                 pausedNow);
    }
}

void PlayableDirector::ReleaseTrack(int track, bool stopping) {
    TrackRuntime& rt = tracks_[static_cast<size_t>(track)];
    const TimelineTrack& tr = playing_->tracks[static_cast<size_t>(track)];
    switch (tr.kind) {
        case TimelineTrackKind::Activation: {
            SceneObject* o = rt.object.Get();
            // Only a real stop applies the post-playback choice; a rebinding passes false and
            // leaves the object alone. Without rt.bound the play never touched the object and
            // there is nothing to settle.
            if (stopping && rt.bound && o != nullptr && !IsSelfOrAncestor(*o, gameObject())) {
                // Reset before SetActive, whose handlers may replay the director and fill this
                // entry anew.
                rt.bound = false;
                rt.activeState = -1;
                switch (tr.postPlayback) {
                    case ActivationPostPlayback::Active:
                        o->SetActive(true);
                        break;
                    case ActivationPostPlayback::Inactive:
                        o->SetActive(false);
                        break;
                    case ActivationPostPlayback::Revert:
                        o->SetActive(rt.originalActive);
                        break;
                    case ActivationPostPlayback::LeaveAsIs:
                        break;
                }
            }
            break;
        }
        case TimelineTrackKind::Animation:
            if (Animator* a = rt.driven.Get()) {
                a->ReleaseExternalDrive();
            }
            rt.driven = nullptr;
            rt.clip = -1;
            break;
        case TimelineTrackKind::Audio:
            StopAudio(track);
            break;
        case TimelineTrackKind::Signal:
            break;
    }
}

// Stopping here also applies the activation tracks' post-playback state and raises stopped, unless
// a handler interrupts the release.
void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::OnDestroy() {
    // Destroyed while never enabled (played on an inactive object): let go of animators and sounds.
    ReleaseHeld();
    // Set directly and not through Stop, so destruction raises no stopped event and switches no
    // objects.
    state_ = DirectorState::Stopped;
}

// --- signals

bool PlayableDirector::DeliverSignals(double from, double to, bool inclusive, bool jumped) {
    pending_.clear();
    auto consider = [&](const SignalMarker& m, int track) {
        // A step covers the times after from up to and including to, so a marker on the border of
        // two steps is sent once: steps 0 to 0.5 and 0.5 to 1 send a marker at 0.5 only in the
        // first. inclusive adds from itself.
        const bool after = inclusive ? m.time >= from : m.time > from;
        if (after && m.time <= to && (!jumped || m.fireOnJump)) {
            pending_.push_back({&m, track});
        }
    };
    for (size_t i = 0; i < playing_->tracks.size(); ++i) {
        const TimelineTrack& track = playing_->tracks[i];
        if (track.kind == TimelineTrackKind::Signal && !track.muted) {
            for (const SignalMarker& m : track.markers) {
                consider(m, static_cast<int>(i));
            }
        }
    }
    // Collected after the tracks' markers, so at equal times the timeline's own come last. Track
    // -1 directs them to the director's object.
    for (const SignalMarker& m : playing_->markers) {
        consider(m, -1);
    }
    // Time order across tracks, track order for equal times; an insertion sort allocates nothing.
    for (size_t i = 1; i < pending_.size(); ++i) {
        const PendingSignal p = pending_[i];
        size_t j = i;
        // The strict comparison keeps equal times in collected order: 2.0 on track 0, 1.0 on track
        // 1 and 1.0 on the timeline go out as track 1, timeline, track 0.
        while (j > 0 && pending_[j - 1].marker->time > p.marker->time) {
            pending_[j] = pending_[j - 1];
            --j;
        }
        pending_[j] = p;
    }
    const Ref<PlayableDirector> self(this);
    const uint64_t mark = playhead_;
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied, because a receiver that calls SetTime refills pending_ during this loop.
        const PendingSignal p = pending_[i];
        Deliver(p, jumped);
        if (!self || mark != playhead_) {
            return false;
        }
    }
    return true;
}

void PlayableDirector::Deliver(const PendingSignal& p, bool jumped) {
    SceneObject* target = p.track < 0 ? &gameObject() : Bound(p.track);
    if (target == nullptr) {
        return;
    }
    const SignalMarker& m = *p.marker;
    SceneObject* parameter = nullptr;
    if (m.parameterType == SignalParameterType::Object) {
        // The parameter's name is looked up among the director's bindings, like a track name. An
        // unbound one is reported, and the signal still goes out with a null object.
        parameter = FindBinding(m.objectParameter);
        if (parameter == nullptr) {
            ReportOnce(&m, Label() + ": signal '" + m.signal + "' names object '" + m.objectParameter +
                               "', which is not bound; it carries no object");
        }
    }
    const TimelineSignal signal{m, parameter, *this, jumped};
    const Ref<PlayableDirector> self(this);
    const Ref<SceneObject> targetRef(target);
    bool heard = false;
    // Indexed, with the size and target checked on each turn, because a receiver may change the
    // component list or destroy the object.
    for (size_t i = 0; targetRef && i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        auto* receiver = c->IsBeingDestroyed() ? nullptr : dynamic_cast<ISignalReceiver*>(c);
        if (receiver == nullptr) {
            continue;
        }
        // Set before the call, so a receiver that throws still counts as having heard the signal.
        // Its std::exception is logged and the remaining receivers get their turn.
        heard = true;
        try {
            receiver->OnSignal(signal);
        } catch (const std::exception& e) {
            if (self) {
                Log::Error(Label() + ": signal '" + m.signal + "' failed in a receiver: " + e.what());
            }
        }
        if (!self) {
            return;
        }
    }
    // The key is the director for the timeline's own markers and the track for the others, so
    // several unheard signals on one track give one warning per play.
    if (!heard && targetRef) {
        ReportOnce(
            p.track < 0 ? static_cast<const void*>(this) : &playing_->tracks[static_cast<size_t>(p.track)],
            Label() + ": signal '" + m.signal + "' reaches no signal receiver on '" + target->name + "'");
    }
}

}  // namespace Zundrel::Engine
