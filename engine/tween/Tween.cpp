/*
 * Animates values, rotations, shakes, paths and sequences from one pool of records. A Tween finds
 * its record by slot index and generation, so a handle to an ended tween reaches nothing. The
 * factories fill a record and list it as active; Run then steps the listed ones through their
 * delay, Begin (captures the start), ApplyAt (computes and writes the value) and Finish
 * (callbacks, slot reuse). A sequence takes over its children and drives them through Begin and
 * ApplyAt. User callbacks can create or end tweens, which can move or recycle records, so records
 * are looked up again after such calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {
TweenManager* current = nullptr;

glm::vec4 Widen(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
glm::vec4 Widen(const Vector3& v) {
    return {v, 0.0f};
}
}  // namespace

// ---------------------------------------------------------------- handle

bool Tween::IsActive() const {
    return manager_ != nullptr && manager_->Find(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    return r != nullptr && !r->paused;
}

float Tween::Duration(bool includeLoops) const {
    const auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    if (r == nullptr) {
        return 0.0f;
    }
    return includeLoops ? manager_->TotalDuration(*r) : r->duration;
}

float Tween::Elapsed() const {
    const auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    return r != nullptr ? r->position : 0.0f;
}

// Runs body on the live record as `r` and returns the handle for chaining. For a tween that has
// ended body does not run, so the new setting is dropped.
#define ZUNDREL_TWEEN_SET(body)                                            \
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr) { \
        body;                                                              \
    }                                                                      \
    return *this

Tween& Tween::SetEase(Ease ease) {
    ZUNDREL_TWEEN_SET(r->ease = ease);
}
Tween& Tween::SetDelay(float seconds) {
    ZUNDREL_TWEEN_SET(r->delay = std::max(0.0f, seconds));
}
// Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween plays at
// least once.
Tween& Tween::SetLoops(int loops, LoopType type) {
    ZUNDREL_TWEEN_SET(r->loops = loops < 0 ? -1 : std::max(1, loops); r->loopType = type);
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    ZUNDREL_TWEEN_SET(r->unscaled = unscaledTime);
}
Tween& Tween::SetRelative(bool relative) {
    ZUNDREL_TWEEN_SET(r->relative = relative);
}
// Ties the tween's life to the object: when the handle no longer resolves, the next unpaused step
// ends the tween without onComplete or onKill. Null removes the tie.
Tween& Tween::SetTarget(const Object* target) {
    ZUNDREL_TWEEN_SET(r->hasTarget = target != nullptr;
                      r->target = target != nullptr ? target->GetHandle() : Handle{});
}
Tween& Tween::SetTimeScale(float scale) {
    ZUNDREL_TWEEN_SET(r->timeScale = std::max(0.0f, scale));
}
Tween& Tween::From(const glm::vec4& value) {
    ZUNDREL_TWEEN_SET(r->from = value; r->hasFrom = true);
}
Tween& Tween::OnStart(std::function<void()> callback) {
    ZUNDREL_TWEEN_SET(r->onStart = std::move(callback));
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    ZUNDREL_TWEEN_SET(r->onUpdate = std::move(callback));
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    ZUNDREL_TWEEN_SET(r->onComplete = std::move(callback));
}
Tween& Tween::OnKill(std::function<void()> callback) {
    ZUNDREL_TWEEN_SET(r->onKill = std::move(callback));
}

#undef ZUNDREL_TWEEN_SET

void Tween::Pause() {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr) {
        r->paused = true;
    }
}

void Tween::Play() {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr) {
        r->paused = false;
    }
}

// With complete the end value is written first and onComplete runs; without it the value stays
// where it is, onKill runs and finish listeners hear false.
void Tween::Kill(bool complete) {
    if (manager_ == nullptr || manager_->Find(*this) == nullptr) {
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    manager_->Finish(index_, false, false);
}

void Tween::Complete() {
    auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    if (r == nullptr) {
        return;
    }
    if (!manager_->TargetAlive(*r)) {
        manager_->Finish(index_, false, true);
        return;
    }
    // A tween still in its delay has not captured its start or computed its change, which ApplyAt
    // needs.
    if (!r->started) {
        manager_->Begin(index_);
    }
    const uint32_t index = index_;
    const auto& rec = manager_->records_[index];
    // An endless tween completes at the end of its current loop.
    const float end = rec.loops < 0
                          ? (std::floor(rec.position / std::max(rec.duration, 1e-6f)) + 1.0f) * rec.duration
                          : manager_->TotalDuration(rec);
    manager_->ApplyAt(index, end);
    // The setter or a child callback run by ApplyAt may have ended this tween already, and the
    // slot may hold another one.
    if (manager_->Find(*this) != nullptr) {
        manager_->Finish(index, true, false);
    }
}

// Starts at the append point, the latest end placed so far plus intervals. Append a 1 s tween, an
// interval of 0.5 s and a 2 s tween: the last starts at 1.5 s and the sequence lasts 3.5 s.
Tween& Tween::Append(Tween tween) {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
        r != nullptr && r->kind == TweenManager::Kind::Sequence) {
        const float start = r->sequenceEnd;
        manager_->Place(index_, tween, start);
    }
    return *this;
}

// Starts together with the tween placed last, also when that came in through Insert; intervals and
// callbacks do not move this start.
Tween& Tween::Join(Tween tween) {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
        r != nullptr && r->kind == TweenManager::Kind::Sequence) {
        const float start = r->lastJoinStart;
        manager_->Place(index_, tween, start);
    }
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
        r != nullptr && r->kind == TweenManager::Kind::Sequence) {
        manager_->Place(index_, tween, std::max(0.0f, atSeconds));
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
        r != nullptr && r->kind == TweenManager::Kind::Sequence) {
        r->sequenceEnd += std::max(0.0f, seconds);
        r->duration = std::max(r->duration, r->sequenceEnd);
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr;
        r != nullptr && r->kind == TweenManager::Kind::Sequence) {
        return InsertCallback(r->sequenceEnd, std::move(callback));
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (manager_ == nullptr || manager_->Find(*this) == nullptr) {
        return *this;
    }
    Tween call = manager_->Create(TweenManager::Kind::Callback, 0.0f, nullptr);
    manager_->records_[call.index_].callback = std::move(callback);
    const float at = std::max(0.0f, atSeconds);
    // Placing a callback must not move the append point.
    auto& seq = manager_->records_[index_];
    const float end = seq.sequenceEnd;
    const float join = seq.lastJoinStart;
    // The length does grow: a callback at 5 s in a 3 s sequence makes it 5 s long, yet the next
    // Append starts at 3 s.
    manager_->Place(index_, call, at);
    manager_->records_[index_].sequenceEnd = end;
    manager_->records_[index_].lastJoinStart = join;
    return *this;
}

// A tween that has already ended calls the listener at once with false, even if it had completed,
// so a caller does not wait for a call that cannot come.
void Tween::AddFinishListener(std::function<void(bool)> listener) const {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr) {
        r->finishListeners.push_back(std::move(listener));
    } else if (listener) {
        listener(false);
    }
}

void Tween::AddFinishSignal(TaskCompletionSource<bool> signal) const {
    if (auto* r = manager_ != nullptr ? manager_->Find(*this) : nullptr) {
        r->finishSignals.push_back(std::move(signal));
    } else {
        signal.TrySetResult(false);
    }
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() {
    records_.reserve(256);
    active_.reserve(256);
}

TweenManager::~TweenManager() {
    if (current == this) {
        current = nullptr;
    }
}

void TweenManager::Install(World& world, FrameLoop& loop) {
    world_ = &world;
    world.Set<TweenManager>(this);
    loop.Add(FramePhase::AfterLateUpdate, *this);
    current = this;
}

TweenManager* TweenManager::Current() {
    return current;
}

// Slots are reused for later tweens and the generation tells them apart, so an old handle to slot
// 3 does not reach the tween living there now. The pointer is good only until records_ grows.
TweenManager::Record* TweenManager::Find(const Tween& t) {
    if (t.manager_ != this || t.index_ >= records_.size()) {
        return nullptr;
    }
    Record& r = records_[t.index_];
    return r.alive && r.generation == t.generation_ ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(const Tween& t) const {
    return const_cast<TweenManager*>(this)->Find(t);
}

bool TweenManager::TargetAlive(const Record& r) const {
    return !r.hasTarget || HandleTable::Resolve(r.target) != nullptr;
}

// Takes the slot freed last or adds one, resets it to defaults except for its generation, and puts
// it on the active list. The generation is kept because Finish raised it to make old handles
// stale.
Tween TweenManager::Create(Kind kind, float duration, const Object* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    const uint32_t generation = r.generation;
    // The slot's lists keep their storage for the next tween.
    auto listeners = std::move(r.finishListeners);
    auto signals = std::move(r.finishSignals);
    listeners.clear();
    signals.clear();
    r = Record{};
    r.finishListeners = std::move(listeners);
    r.finishSignals = std::move(signals);
    r.generation = generation;
    r.alive = true;
    r.kind = kind;
    r.duration = std::max(0.0f, duration);
    if (target != nullptr) {
        r.hasTarget = true;
        r.target = target->GetHandle();
    }
    active_.push_back({index, generation, 0.0f});
    return Tween(this, index, generation);
}

float TweenManager::TotalDuration(const Record& r) const {
    if (r.loops < 0) {
        // Infinity makes the end tests in Step and ApplyAt fail for endless tweens without a
        // special case.
        return INFINITY;
    }
    return r.duration * static_cast<float>(r.loops);
}

// Captures the start when the tween first plays and not when it is made, so it picks up whatever
// ran before it. Callers check `started` first: a second run would add a relative end twice.
void TweenManager::Begin(uint32_t index) {
    Record& r = records_[index];
    r.started = true;
    switch (r.kind) {
        case Kind::Value:
            if (!r.hasFrom && r.get) {
                r.from = r.get();
            }
            if (r.relative) {
                // Turns the offset into an absolute end: from 2 with a relative 3 gives to 5 and
                // change 3.
                r.to = r.from + r.to;
            }
            r.change = r.to - r.from;
            break;
        case Kind::Rotation:
            if (r.getRotation) {
                r.fromRotation = r.getRotation();
            }
            if (r.relative) {
                // With the offset on the left the turn is applied after the start rotation, about
                // the outer axes rather than the object's own.
                r.toRotation = r.toRotation * r.fromRotation;
            }
            break;
        case Kind::Shake:
        case Kind::Path:
            if (r.get) {
                r.from = r.get();
            }
            break;
        case Kind::Sequence:
        case Kind::Callback:
            break;
    }
    if (r.onStart) {
        auto onStart = r.onStart;
        onStart();
    }
}

// Writes the tween's state for a position in seconds counted over all loops, without its delay. It
// does not end the tween when the position reaches the total; Step and Complete do that after it.
void TweenManager::ApplyAt(uint32_t index, float position) {
    Record* r = &records_[index];
    const float total = TotalDuration(*r);
    position = std::min(position, total);
    const float previous = r->position;
    r->position = position;
    if (!TargetAlive(*r)) {
        return;
    }
    int loop = 0;
    float local = 0.0f;
    // Without a length there is nothing to divide by, so the tween is put at the end of its last
    // loop.
    if (r->duration <= 0.0f) {
        local = 1.0f;
        loop = std::max(0, (r->loops < 0 ? 1 : r->loops) - 1);
    } else {
        loop = static_cast<int>(std::floor(position / r->duration));
        local = position - static_cast<float>(loop) * r->duration;
        // At the exact end the division would give the start of a loop that does not exist. With 2
        // s and 3 loops, position 5 gives loop 2 at 0.5; position 6 would give loop 3 at 0 and is
        // set to loop 2 at 1.
        if (position >= total) {
            loop = r->loops - 1;
            local = r->duration;
        }
        local /= r->duration;
    }
    float t = local;
    // Odd loops run backwards. The ease is applied to the flipped time, so the way back retraces
    // the same curve: loop 1 at 0.25 evaluates 0.75.
    if (r->loopType == LoopType::Yoyo && (loop % 2) == 1) {
        t = 1.0f - t;
    }
    const float eased = EvaluateEase(r->ease, t);
    switch (r->kind) {
        case Kind::Value: {
            glm::vec4 value = r->from + r->change * eased;
            // Each finished loop adds the whole change: from 0 to 10, halfway through loop 2 with
            // a linear ease, gives 5 + 20 = 25.
            if (r->loopType == LoopType::Incremental) {
                value += r->change * static_cast<float>(loop);
            }
            if (r->set) {
                r->set(value);
            }
            break;
        }
        case Kind::Rotation: {
            Quaternion to = r->toRotation;
            // A quaternion and its negative are the same rotation; matching the signs also keeps
            // the angle of `change` below at 180 degrees or less.
            if (glm::dot(r->fromRotation, to) < 0.0f) {
                to = -to;  // the short way round
            }
            Quaternion rotation = glm::normalize(glm::slerp(r->fromRotation, to, eased));
            if (r->loopType == LoopType::Incremental && loop > 0) {
                // Each loop turns on by the same change again, about the same axis.
                const Quaternion change = glm::normalize(to * glm::inverse(r->fromRotation));
                const float angle = glm::angle(change);
                // A turn this small has no usable axis, and adding it again would not show.
                if (angle > 1e-6f) {
                    rotation = glm::normalize(
                        glm::angleAxis(angle * static_cast<float>(loop), glm::axis(change)) * rotation);
                }
            }
            if (r->setRotation) {
                r->setRotation(rotation);
            }
            break;
        }
        case Kind::Shake: {
            const Vector3 origin(r->from);
            Vector3 offset(0.0f);
            // At the very end the offset is zero, which leaves the value on its origin, also
            // without fading.
            if (local < 1.0f) {
                // A new random offset each 1/vibrato of a second, scaled down when fading.
                const int segment = static_cast<int>(position * static_cast<float>(std::max(1, r->vibrato)));
                // Seeding from the segment and the slot makes the offset a function of the time,
                // so frames within one segment get the same one and no generator is stored. With
                // vibrato 10, position 0.37 lies in segment 3.
                std::mt19937 rng(static_cast<uint32_t>(segment) * 2654435761u + index);
                std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
                const float fade = r->fadeOut ? 1.0f - local : 1.0f;
                if (r->perAxis) {
                    offset = Vector3(unit(rng), unit(rng), unit(rng)) * r->axisStrength * fade;
                } else {
                    // randomness scales the y part before the direction is normalised: 90 leaves
                    // it equal to the others, 0 keeps y still.
                    Vector3 dir(unit(rng), unit(rng) * (r->randomness / 90.0f), unit(rng));
                    if (glm::length(dir) > 1e-6f) {
                        dir = glm::normalize(dir);
                    }
                    offset = dir * r->strength * fade;
                }
            }
            if (r->set) {
                r->set(glm::vec4(origin + offset, 0.0f));
            }
            break;
        }
        case Kind::Path: {
            // The captured start is the first point, so the waypoints list only what comes after
            // it. Distances are measured so that the speed is even over segments of different
            // length.
            std::vector<Vector3> points;
            points.reserve(r->waypoints.size() + 1);
            points.push_back(Vector3(r->from));
            points.insert(points.end(), r->waypoints.begin(), r->waypoints.end());
            float length = 0.0f;
            for (size_t i = 1; i < points.size(); ++i) {
                length += glm::length(points[i] - points[i - 1]);
            }
            float along = eased * length;
            // Used when rounding or an ease above 1 carries the distance past the last segment.
            Vector3 p = points.back();
            for (size_t i = 1; i < points.size(); ++i) {
                const float segment = glm::length(points[i] - points[i - 1]);
                // With segments of 3 and 1 and eased 0.875, along starts at 3.5 and ends up 0.5
                // into the second one. Segments without length are passed over, since the ratio
                // would divide by zero.
                if (along <= segment && segment > 0.0f) {
                    p = points[i - 1] + (points[i] - points[i - 1]) * (along / segment);
                    break;
                }
                along -= segment;
            }
            if (r->set) {
                r->set(glm::vec4(p, 0.0f));
            }
            break;
        }
        case Kind::Callback:
            break;
        case Kind::Sequence: {
            // Children in placement order; each starts (captures its start value) when reached.
            const float seqTime = eased * r->duration;
            const float prevTime = std::min(previous, r->duration);
            const size_t count = r->children.size();
            for (size_t i = 0; i < count; ++i) {
                const Placement child = records_[index].children[i];
                Record& c = records_[child.index];
                if (!c.alive || c.generation != child.generation) {
                    continue;
                }
                if (c.kind == Kind::Callback) {
                    // The step must pass the child's start. A callback at 0 needs its own case, as
                    // no earlier time lies below it.
                    const bool crossed =
                        (prevTime < child.start || (prevTime == 0.0f && child.start == 0.0f && !c.started)) &&
                        seqTime >= child.start;
                    if (crossed && !c.started) {
                        c.started = true;
                        auto call = c.callback;
                        if (call) {
                            call();
                        }
                    }
                    continue;
                }
                // Once started a child keeps being applied: when the sequence runs backwards it
                // returns to its start value, and after its last loop it holds the end.
                if (seqTime < child.start && !c.started) {
                    continue;
                }
                if (!c.started) {
                    Begin(child.index);
                }
                // The child's position is the sequence time less its placement and delay: at 4 s,
                // a child placed at 1 s with a delay of 0.5 s is at 2.5 s.
                ApplyAt(child.index, std::max(0.0f, seqTime - child.start - records_[child.index].delay));
            }
            r = &records_[index];
            break;
        }
    }
}

// Advances one root tween by a frame. A paused tween is left alone even if its target has died;
// that is noticed only after it resumes. The time scale applies to the delay as well as to the
// play.
void TweenManager::Step(uint32_t index, float dt) {
    Record* r = &records_[index];
    if (r->paused) {
        return;
    }
    if (!TargetAlive(*r)) {
        Finish(index, false, true);
        return;
    }
    dt *= r->timeScale;
    if (r->delayElapsed < r->delay) {
        r->delayElapsed += dt;
        if (r->delayElapsed < r->delay) {
            return;
        }
        // The part of the step beyond the delay goes into play, so no time is lost: delay 0.5,
        // elapsed 0.4 and a step of 0.3 leave 0.2.
        dt = r->delayElapsed - r->delay;
        r->delayElapsed = r->delay;
    }
    const uint32_t generation = r->generation;
    if (!r->started) {
        Begin(index);
        // onStart may have moved the record, ended this tween or let a new one take its slot; the
        // generation reveals the last case. The same check follows ApplyAt and onUpdate.
        r = &records_[index];
        if (!r->alive || r->generation != generation) {
            return;
        }
    }
    const float position = r->position + dt;
    const bool done = position >= TotalDuration(*r);
    ApplyAt(index, position);
    r = &records_[index];
    if (!r->alive || r->generation != generation) {
        return;
    }
    if (r->onUpdate) {
        auto onUpdate = r->onUpdate;
        onUpdate();
        r = &records_[index];
        if (!r->alive || r->generation != generation) {
            return;
        }
    }
    if (done) {
        Finish(index, true, false);
    }
}

// Ends a tween once, whatever the cause: children first, then onComplete and onKill, then
// listeners and signals. When the target died onComplete and onKill are skipped, but listeners and
// signals still get false, so code waiting on the tween goes on.
void TweenManager::Finish(uint32_t index, bool completed, bool targetDied) {
    Record& r = records_[index];
    if (!r.alive) {
        return;
    }
    r.alive = false;  // no re-entry from the callbacks below
    auto onComplete = std::move(r.onComplete);
    auto onKill = std::move(r.onKill);
    auto listeners = std::move(r.finishListeners);
    auto signals = std::move(r.finishSignals);
    auto children = std::move(r.children);
    const uint32_t generation = r.generation;
    // The slot is reused only after the callbacks, so handles held by them stay inert.
    for (const Placement& child : children) {
        if (child.index < records_.size() && records_[child.index].alive &&
            records_[child.index].generation == child.generation) {
            Finish(child.index, false, targetDied);
        }
    }
    if (!targetDied) {
        if (completed && onComplete) {
            onComplete();
        }
        if (onKill) {
            onKill();
        }
    }
    for (auto& listener : listeners) {
        listener(completed);
    }
    for (auto& signal : signals) {
        signal.TrySetResult(completed);
    }
    Record& again = records_[index];
    // Handed back (emptied) so the slot's next tween reuses their storage.
    listeners.clear();
    signals.clear();
    if (again.finishListeners.empty()) {
        again.finishListeners.swap(listeners);
    }
    if (again.finishSignals.empty()) {
        again.finishSignals.swap(signals);
    }
    // Raising the generation makes existing handles stale; 0 is skipped when the counter wraps.
    again.generation = generation + 1 == 0 ? 1 : generation + 1;
    again.get = nullptr;
    again.set = nullptr;
    again.getValue = nullptr;
    again.setValue = nullptr;
    again.getRotation = nullptr;
    again.setRotation = nullptr;
    again.onStart = nullptr;
    again.onUpdate = nullptr;
    again.callback = nullptr;
    free_.push_back(index);
}

// Refuses an ended child, one already placed, and the sequence itself; those calls change nothing.
void TweenManager::Place(uint32_t sequence, Tween child, float start) {
    Record* c = Find(child);
    if (c == nullptr || c->inSequence || child.index_ == sequence) {
        return;
    }
    c->inSequence = true;
    // Placed at 1 s with a delay of 0.5 s and two loops of 2 s, a child ends at 5.5 s. An endless
    // one counts as a single loop, which keeps the sequence finite. The values are read here, so a
    // delay or loop count set on the child later does not lengthen the sequence.
    const float childEnd = start + c->delay + (c->loops < 0 ? c->duration : TotalDuration(*c));
    // A placed tween leaves the root list: the sequence drives it.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [&](const Placement& p) { return p.index == child.index_; }),
                  active_.end());
    Record& seq = records_[sequence];
    seq.children.push_back({child.index_, child.generation_, start});
    seq.lastJoinStart = start;
    seq.sequenceEnd = std::max(seq.sequenceEnd, childEnd);
    seq.duration = std::max(seq.duration, childEnd);
}

void TweenManager::Run(World& world) {
    Advance(world.clock.deltaTime, world.clock.unscaledDeltaTime);
}

void TweenManager::Advance(float scaledSeconds, float unscaledSeconds) {
    // Tweens created while we run start next frame.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const Placement p = active_[i];
        const Record& r = records_[p.index];
        // The entry may belong to a tween that has ended while its slot already serves another,
        // listed by its own entry.
        if (!r.alive || r.generation != p.generation || r.inSequence) {
            continue;
        }
        Step(p.index, r.unscaled ? unscaledSeconds : scaledSeconds);
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [&](const Placement& p) {
                                     const Record& r = records_[p.index];
                                     return !r.alive || r.generation != p.generation || r.inSequence;
                                 }),
                  active_.end());
}

// ---------------------------------------------------------------- factories

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    // No target is set here, so the tween does not end with an object the functions use unless the
    // caller adds SetTarget.
    Tween t = Create(Kind::Value, duration, nullptr);
    Record& r = records_[t.index_];
    r.components = 1;
    r.getValue = std::move(get);
    r.setValue = std::move(set);
    // A manager and an index fit std::function's own storage; a wrapped std::function would not.
    r.get = [this, index = t.index_] { return Widen(records_[index].getValue()); };
    // Looking the record up by index still works after records_ has grown; the float travels in x.
    r.set = [this, index = t.index_](const glm::vec4& v) { records_[index].setValue(v.x); };
    r.to = Widen(end);
    return t;
}

Tween TweenManager::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                       const Vector3& end, float duration) {
    Tween t = Create(Kind::Value, duration, nullptr);
    Record& r = records_[t.index_];
    r.components = 3;
    r.get = [get = std::move(get)] { return Widen(get()); };
    r.set = [set = std::move(set)](const glm::vec4& v) { set(Vector3(v)); };
    r.to = Widen(end);
    return t;
}

Tween TweenManager::To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                       const glm::vec4& end, float duration) {
    Tween t = Create(Kind::Value, duration, nullptr);
    Record& r = records_[t.index_];
    r.components = 4;
    r.get = std::move(get);
    r.set = std::move(set);
    r.to = end;
    return t;
}

Tween TweenManager::ToRotation(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
                               const Quaternion& end, float duration) {
    Tween t = Create(Kind::Rotation, duration, nullptr);
    Record& r = records_[t.index_];
    r.getRotation = std::move(get);
    r.setRotation = std::move(set);
    r.toRotation = glm::normalize(end);
    return t;
}

Tween TweenManager::Sequence() {
    Tween t = Create(Kind::Sequence, 0.0f, nullptr);
    // Any other ease would bend the time the children see.
    records_[t.index_].ease = Ease::Linear;
    return t;
}

// Transform setters capture a weak reference so nothing dangles if the object goes first.
Tween TweenManager::Move(Transform& t, const Vector3& end, float duration) {
    Ref<SceneObject> o = &t.Owner();
    // The target makes Step end the tween when the object is gone, before the getter or setter
    // would use the empty reference.
    return To([o] { return o->transform().position(); },
              [o](const Vector3& v) { o->transform().SetPosition(v); }, end, duration)
        .SetTarget(o.Get());
}

Tween TweenManager::LocalMove(Transform& t, const Vector3& end, float duration) {
    Ref<SceneObject> o = &t.Owner();
    return To([o] { return o->transform().localPosition(); },
              [o](const Vector3& v) { o->transform().SetLocalPosition(v); }, end, duration)
        .SetTarget(o.Get());
}

Tween TweenManager::Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Ref<SceneObject> o = &t.Owner();
    // Euler angles are tweened as plain numbers here, so going from 0 to 720 spins twice. The
    // quaternion path below knows only the end orientation and goes the short way: 0 to 270 turns
    // back by 90.
    if (mode == RotateMode::FastBeyond360) {
        return To([o] { return o->transform().eulerAngles(); },
                  [o](const Vector3& v) { o->transform().SetEulerAngles(v); }, endEuler, duration)
            .SetTarget(o.Get());
    }
    return Rotate(t, Math::Euler(endEuler), duration);
}

Tween TweenManager::Rotate(Transform& t, const Quaternion& end, float duration) {
    Ref<SceneObject> o = &t.Owner();
    return ToRotation([o] { return o->transform().rotation(); },
                      [o](const Quaternion& q) { o->transform().SetRotation(q); }, end, duration)
        .SetTarget(o.Get());
}

Tween TweenManager::LocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Ref<SceneObject> o = &t.Owner();
    if (mode == RotateMode::FastBeyond360) {
        return To([o] { return o->transform().localEulerAngles(); },
                  [o](const Vector3& v) { o->transform().SetLocalEulerAngles(v); }, endEuler, duration)
            .SetTarget(o.Get());
    }
    return ToRotation([o] { return o->transform().localRotation(); },
                      [o](const Quaternion& q) { o->transform().SetLocalRotation(q); }, Math::Euler(endEuler),
                      duration)
        .SetTarget(o.Get());
}

Tween TweenManager::Scale(Transform& t, const Vector3& end, float duration) {
    Ref<SceneObject> o = &t.Owner();
    return To([o] { return o->transform().localScale(); },
              [o](const Vector3& v) { o->transform().SetLocalScale(v); }, end, duration)
        .SetTarget(o.Get());
}

Tween TweenManager::ScaleX(Transform& t, float end, float duration) {
    Ref<SceneObject> o = &t.Owner();
    return To([o] { return o->transform().localScale().x; },
              [o](float x) {
                  // y and z are read anew on each write, so other changes to them are kept.
                  Vector3 s = o->transform().localScale();
                  s.x = x;
                  o->transform().SetLocalScale(s);
              },
              end, duration)
        .SetTarget(o.Get());
}

// Shakes the local position around where it was when the tween started. The shake branch fades
// with the plain loop progress, so the ease has no effect on it.
Tween TweenManager::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    Ref<SceneObject> o = &t.Owner();
    Tween tween = Create(Kind::Shake, duration, o.Get());
    Record& r = records_[tween.index_];
    r.get = [o] { return glm::vec4(o->transform().localPosition(), 0.0f); };
    r.set = [o](const glm::vec4& v) { o->transform().SetLocalPosition(Vector3(v)); };
    r.strength = strength;
    r.vibrato = vibrato;
    r.randomness = randomness;
    r.fadeOut = fadeOut;
    r.ease = Ease::Linear;
    return tween;
}

Tween TweenManager::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato,
                                  bool fadeOut) {
    // Strength and randomness are 0 because the per-axis branch reads neither.
    Tween tween = ShakePosition(t, duration, 0.0f, vibrato, 0.0f, fadeOut);
    Record& r = records_[tween.index_];
    r.axisStrength = strength;
    r.perAxis = true;
    return tween;
}

Tween TweenManager::ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato,
                                  bool fadeOut) {
    Ref<SceneObject> o = &t.Owner();
    Tween tween = Create(Kind::Shake, duration, o.Get());
    Record& r = records_[tween.index_];
    r.get = [o] { return glm::vec4(o->transform().localEulerAngles(), 0.0f); };
    r.set = [o](const glm::vec4& v) { o->transform().SetLocalEulerAngles(Vector3(v)); };
    r.axisStrength = strength;
    r.perAxis = true;
    r.vibrato = vibrato;
    r.fadeOut = fadeOut;
    r.ease = Ease::Linear;
    return tween;
}

Tween TweenManager::Path(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Ref<SceneObject> o = &t.Owner();
    Tween tween = Create(Kind::Path, duration, o.Get());
    Record& r = records_[tween.index_];
    r.get = [o] { return glm::vec4(o->transform().position(), 0.0f); };
    r.set = [o](const glm::vec4& v) { o->transform().SetPosition(Vector3(v)); };
    r.waypoints = std::move(waypoints);
    r.ease = Ease::Linear;
    return tween;
}

// Ends the root tweens tied to the object and returns how many it found. Tweens inside a sequence
// are left out, so a sequence tied to another object goes on driving them.
int TweenManager::KillAll(const Object* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    const Handle h = target->GetHandle();
    // Handles are collected first, since Kill runs callbacks that can grow records_ or end other
    // victims; Kill does nothing on a victim that ended that way.
    std::vector<Tween> victims;
    for (uint32_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (r.alive && r.hasTarget && r.target == h && !r.inSequence) {
            victims.push_back(Tween(this, i, r.generation));
        }
    }
    for (Tween& t : victims) {
        t.Kill(complete);
    }
    return static_cast<int>(victims.size());
}

int TweenManager::KillAll(Transform& target, bool complete) {
    return KillAll(&target.Owner(), complete);
}

}  // namespace Zundrel::Engine
