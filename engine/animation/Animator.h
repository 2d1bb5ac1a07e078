#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"

namespace Zundrel::Engine {

struct AnimatorGraph;

// Normal follows scaled game time (stops at timeScale 0); UnscaledTime runs on during a pause.
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
inline constexpr EnumName<AnimatorUpdateMode> kAnimatorUpdateModeNames[] = {
    {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
template <>
struct FieldCodec<AnimatorUpdateMode> : NamedEnumCodec<AnimatorUpdateMode, kAnimatorUpdateModeNames> {};

// The state a layer is in. During a cross-fade this is the state being faded to, so a caller
// that just started a state reads that state's length at once.
struct AnimatorStateInfo {
    std::string_view name;  // empty when the layer plays nothing; valid while the controller lives
    std::string_view layerName;
    int32_t shortNameHash = 0;    // Animator::StringToHash("State")
    int32_t fullPathHash = 0;     // Animator::StringToHash("Layer.State")
    float normalizedTime = 0.0f;  // whole part: completed loops; a non-looping clip runs past 1
    float length = 0.0f;          // seconds of one pass at the state's speed
    float speed = 1.0f;           // the state's speed × its multiplier parameter
    bool loop = false;

    // True for the short name or "Layer.State".
    bool IsName(std::string_view stateName) const;
};

// Plays an animator controller on its object: parameters, layers of states, transitions with
// conditions and exit times, cross-fades, and the animation events of the clips being played,
// delivered to the components of this object (IAnimationEventReceiver, or a declared method
// table: MethodTarget<T>). It advances in its own Update, by scaled or unscaled frame time × speed.
// Unknown parameter or state names and a missing controller are logged once per animator and name;
// the call then does nothing.
class Animator : public Component {
public:
    // Play/CrossFade without a time: stay where the state is when it is already current,
    // otherwise start it from its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    AssetRef<RuntimeAnimatorController> runtimeAnimatorController;  // assigning it rebinds
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: states and parameters go back to their defaults when the animator is enabled again.
    bool keepAnimatorStateOnDisable = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController);
        f.Field("speed", &Animator::speed);
        f.Field("updateMode", &Animator::updateMode);
        f.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    }

    static int32_t StringToHash(std::string_view name) { return NameHash(name); }

    // --- parameters (by name or by StringToHash id)
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    // Moves the parameter towards `value` with a critically damped spring reaching it in about
    // `dampTime` seconds, `deltaTime` being the step; dampTime <= 0 sets it at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int32_t id, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    // A trigger stays set until a transition that tests it fires (and consumes it) or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t id) const;
    bool GetBool(std::string_view name) const;  // also reads a trigger
    bool GetBool(int32_t id) const;
    bool HasParameter(std::string_view name) const;
    int parameterCount() const;

    // --- states. layer -1: the first layer that has the state. Times are normalised unless
    // the name says fixed (seconds). The change is visible at once in the state info.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kKeepTime);
    // Fades from the current state over `normalizedDuration` of that state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer = -1,
                              float fixedTimeOffset = kKeepTime);
    bool HasState(int layer, int32_t stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // --- layers
    int layerCount() const;
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Back to the bind pose: every layer in its default state at time 0, parameters at defaults.
    void Rebind();

    // Advances by `seconds` (× speed) and delivers the events passed. Update calls it with the
    // frame's time; a driver (a timeline track) calls it instead while it holds the animator.
    void Evaluate(float seconds);
    // While held, Update does not advance the animator; the holder calls Evaluate.
    void AcquireExternalDrive() { ++externalDrives_; }
    void ReleaseExternalDrive() {
        if (externalDrives_ > 0) {
            --externalDrives_;
        }
    }
    bool IsDrivenExternally() const { return externalDrives_ > 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Parameter {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // of the damped float setter
    };
    struct BoundState {
        const AnimationClip* clip = nullptr;  // after overrides
        float length = 1.0f;                  // clip seconds; an empty state lasts one second
        bool loop = false;
        std::vector<const AnimationEvent*> events;  // by time
    };
    struct Layer {
        int state = -1;     // graph state; the destination during a fade
        float time = 0.0f;  // clip seconds played in `state`
        bool fresh = true;  // the next event window includes the entry time
        int fading = -1;    // state being faded out, or -1
        float fadingTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
    };
    struct PendingEvent {
        const AnimationEvent* event;
        const AnimationClip* clip;
        int layer;
        float weight;
    };

    // Binds to the current controller if it changed; applies a pending reset.
    void EnsureBound() const;
    void Bind() const;
    void RefreshClips() const;
    void ResetState() const;

    // Index of the named parameter of that type, or -1 after logging (once per name).
    int FindParameter(int32_t hash, std::string_view name, AnimatorParameterType type, bool triggerToo) const;
    int FindStateFor(int32_t hash, std::string_view name, int& layer) const;
    void ReportOnce(int32_t key, const std::string& message) const;
    void ReportNoController() const;
    Parameter* Slot(int32_t hash, std::string_view name, AnimatorParameterType type, bool triggerToo) const;
    // The by-name and by-id setters and getters meet here (name empty for an id).
    void WriteFloat(int32_t hash, std::string_view name, float value);
    void WriteFloatDamped(int32_t hash, std::string_view name, float value, float dampTime, float deltaTime);
    void WriteInteger(int32_t hash, std::string_view name, int value);
    void WriteFlag(int32_t hash, std::string_view name, AnimatorParameterType type, bool value);
    float ReadFloat(int32_t hash, std::string_view name) const;
    int ReadInteger(int32_t hash, std::string_view name) const;
    bool ReadBool(int32_t hash, std::string_view name) const;
    std::string Label() const;

    // What Play, PlayInFixedTime, CrossFade and CrossFadeInFixedTime ask for.
    struct StateChange {
        int32_t hash;
        std::string_view name;  // empty when asked by hash
        int layer;
        float time;  // kKeepTime, or normalised / seconds
        bool timeInSeconds;
        bool crossFade;
        float fade;  // seconds, or a fraction of the current state's length
        bool fadeInSeconds;
    };
    void Change(const StateChange& change);
    void StartState(int layer, int state, float startTime, float fadeSeconds);
    float StateSpeed(int state) const;
    float StateLengthSeconds(int state) const;
    void UpdateLayer(int layer, float dt);
    bool TryTransitions(int layer, int first, int count, float prevNorm, float norm, bool fresh,
                        bool anyState);
    bool ConditionsHold(int firstCondition, int count) const;
    void ConsumeTriggers(int firstCondition, int count);
    void CollectEvents(int layer, int state, float from, float to, bool inclusive, float weight);
    void DispatchEvents();
    void SendEvent(const PendingEvent& p, bool& handled);

    // Bound to runtimeAnimatorController lazily, so assigning the field is enough. Held, so a
    // new controller can never reuse the bound one's address unnoticed.
    mutable AssetRef<RuntimeAnimatorController> boundController_;
    mutable uint64_t boundRevision_ = 0;
    mutable const AnimatorGraph* graph_ = nullptr;  // null without a usable controller
    mutable bool resetPending_ = false;             // enabled again: back to defaults before use
    mutable bool everBound_ = false;
    bool disabledOnce_ = false;                  // disabled since the last enable
    mutable std::vector<Parameter> parameters_;  // by graph parameter index
    mutable std::vector<BoundState> states_;     // by graph state index
    mutable std::vector<Layer> layers_;
    mutable std::vector<int32_t> reported_;  // names already logged as missing
    std::vector<PendingEvent> pending_;      // events passed this evaluation, in order
    bool dispatching_ = false;
    int externalDrives_ = 0;
};

}  // namespace Zundrel::Engine
