#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tween/Ease.h"

namespace Zundrel::Engine {

class TweenManager;
class Transform;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast: the shortest way; FastBeyond360: Euler angles interpolated as given (full turns allowed).
enum class RotateMode { Fast, FastBeyond360 };

// A handle to a running tween or sequence. Copies name the same tween; a handle to a tween that has
// finished or was killed is inert: every call does nothing and IsActive() is false.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;  // seconds played, loops included, delay excluded

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time keeps the tween running while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to an object: when it is destroyed the tween stops without touching it.
    Tween& SetTarget(const Object* target);
    Tween& SetTimeScale(float scale);
    // Starts from this value instead of the current one.
    Tween& From(const glm::vec4& value);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween; with complete it first jumps to the end and raises OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, raises OnComplete, then ends (infinite loops end too).
    void Complete();

    // Sequences only: place tweens on the sequence's timeline. A placed tween is driven by the sequence.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atSeconds, std::function<void()> callback);

    // Called once when the tween ends: true when it completed, false when killed or its target died.
    // Unlike OnKill it also runs when the target died, so awaiters always wake.
    void AddFinishListener(std::function<void(bool completed)> listener) const;
    // The same, for an awaiter: sets the source's result (completed) after the listeners, allocating
    // nothing once the slot has held one before.
    void AddFinishSignal(TaskCompletionSource<bool> signal) const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Runs every tween of a world once per frame, after LateUpdate.
class TweenManager final : public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // Registers with the world and the frame loop, and becomes the current manager.
    void Install(World& world, FrameLoop& loop);
    static TweenManager* Current();

    void Run(World& world) override;
    // Advances every tween by these seconds of scaled and unscaled time (what Run does each frame).
    void Advance(float scaledSeconds, float unscaledSeconds);

    // A tween of any value through a getter and a setter (components: 1 float .. 4 floats).
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
             float duration);
    Tween To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, const glm::vec4& end,
             float duration);
    Tween ToRotation(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
                     const Quaternion& end, float duration);
    Tween Sequence();

    // Transform shortcuts; each is tied to the transform's object.
    Tween Move(Transform& t, const Vector3& end, float duration);
    Tween LocalMove(Transform& t, const Vector3& end, float duration);
    Tween Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    Tween Rotate(Transform& t, const Quaternion& end, float duration);
    Tween LocalRotate(Transform& t, const Vector3& endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);
    Tween Scale(Transform& t, const Vector3& end, float duration);
    Tween ScaleX(Transform& t, float end, float duration);
    // Random offsets around the start position, `vibrato` changes per second, shrinking when fadeOut.
    Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    // The same with a strength per axis: each axis moves at most its own strength (randomness unused).
    Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                        bool fadeOut = true);
    // Random turns of the local rotation, at most `strength` degrees about each axis (local Euler
    // angles), `vibrato` changes per second, shrinking when fadeOut; it ends at the start rotation.
    Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                        bool fadeOut = true);
    // Moves through the waypoints (world space) in straight lines, at a constant speed.
    Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration);

    // Kills every tween tied to the object; returns how many.
    int KillAll(const Object* target, bool complete = false);
    int KillAll(Transform& target, bool complete = false);
    int ActiveCount() const { return static_cast<int>(active_.size()); }

private:
    friend class Tween;
    enum class Kind : uint8_t { Value, Rotation, Shake, Path, Sequence, Callback };
    struct Placement {
        uint32_t index;
        uint32_t generation;
        float start;
    };
    struct Record {
        uint32_t generation = 1;
        bool alive = false;
        Kind kind = Kind::Value;
        int components = 1;
        float duration = 0.0f;
        float delay = 0.0f;
        float delayElapsed = 0.0f;
        float position = 0.0f;  // seconds played, loops included
        float timeScale = 1.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        RotateMode rotateMode = RotateMode::Fast;
        bool unscaled = false;
        bool paused = false;
        bool relative = false;
        bool started = false;
        bool hasFrom = false;
        bool inSequence = false;
        bool hasTarget = false;
        Handle target;
        glm::vec4 from{0.0f}, to{0.0f}, change{0.0f};
        Quaternion fromRotation = glm::identity<Quaternion>(), toRotation = glm::identity<Quaternion>();
        float strength = 0.0f;
        Vector3 axisStrength{0.0f};  // per-axis shakes
        bool perAxis = false;
        int vibrato = 10;
        float randomness = 90.0f;
        bool fadeOut = true;
        std::vector<Vector3> waypoints;
        std::vector<Placement> children;  // sequences
        float sequenceEnd = 0.0f;         // sequences: where Append places the next tween
        float lastJoinStart = 0.0f;       // sequences: where Join places the next tween
        std::function<glm::vec4()> get;
        std::function<void(const glm::vec4&)> set;
        std::function<Quaternion()> getRotation;
        std::function<void(const Quaternion&)> setRotation;
        std::function<void()> onStart, onUpdate, onComplete, onKill, callback;
        std::vector<std::function<void(bool)>> finishListeners;
        std::vector<TaskCompletionSource<bool>> finishSignals;
        // Value tweens of one float: the caller's own getter and setter, so the widened ones above
        // only hold this manager and the slot.
        std::function<float()> getValue;
        std::function<void(float)> setValue;
    };

    Tween Create(Kind kind, float duration, const Object* target);
    Record* Find(const Tween& t);
    const Record* Find(const Tween& t) const;
    bool TargetAlive(const Record& r) const;
    void Begin(uint32_t index);
    // Applies the value at `position` seconds into the tween (loops included).
    void ApplyAt(uint32_t index, float position);
    float TotalDuration(const Record& r) const;
    // Steps one root tween; returns false once it has ended.
    void Step(uint32_t index, float dt);
    void Finish(uint32_t index, bool completed, bool targetDied);
    void Place(uint32_t sequence, Tween child, float start);

    std::vector<Record> records_;
    std::vector<uint32_t> free_;
    std::vector<Placement> active_;  // root tweens, in creation order
    World* world_ = nullptr;
};

}  // namespace Zundrel::Engine
