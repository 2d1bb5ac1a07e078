/*
 * Binds an animator to its controller and turns calls by name or hash into changes of parameters,
 * layer states and weights. The graph stays read-only here, while the values that change live in
 * tables indexed like the graph's parameters, states and layers. Nearly every public call first
 * runs EnsureBound, which rebinds, refreshes clips or applies a waiting reset, so an index is
 * looked up only after that. By-name and by-id calls join in one shared function per kind, and the
 * Play and CrossFade calls all go through Change to StartState. Failed lookups log once and leave
 * the state as it was.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {

// Keys of the "already logged" list that are not names.
constexpr int32_t kNoControllerKey = 0x7fff0001;
constexpr int32_t kNoBaseKey = 0x7fff0002;

// Keeps the "already logged" keys of parameters, states, layers and events apart.
int32_t Salted(int32_t hash, uint32_t salt) {
    // XOR with a fixed salt maps different hashes to different keys, so two names of one kind
    // cannot silence each other through the salt.
    return static_cast<int32_t>(static_cast<uint32_t>(hash) ^ salt);
}
constexpr uint32_t kStateSalt = 0x13579bdfu;
constexpr uint32_t kLayerSalt = 0x0f0f0f0fu;

// The name to log for a lookup by name or by id; built only when something is wrong.
std::string Shown(int32_t hash, std::string_view name) {
    if (!name.empty()) {
        return std::string(name);
    }
    char text[16];
    // The longest text, "#-2147483648", takes 12 characters and the terminator, which fits in 16.
    std::snprintf(text, sizeof text, "#%d", static_cast<int>(hash));
    return text;
}

// Critically damped spring towards `target` (the usual smooth-damp step), without overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // smoothTime must be above 0, which WriteFloatDamped checks before calling. From 0 to 1 at
    // rest with smoothTime 0.5 and dt 0.1, omega is 4, x is 0.4 and decay about 0.67; the step
    // returns about 0.06 and leaves a velocity of about 1.07 for the next one.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when a rising value has passed the target, or when one that was not rising is at or
    // below it. The velocity is dropped too, or the next step would carry on past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // An info for a layer that plays nothing has no name and its hashes are still 0, so it must
    // not match by hash.
    if (name.empty()) {
        return false;
    }
    const int32_t h = NameHash(stateName);
    return h == shortNameHash || h == fullPathHash;
}

// --- binding

std::string Animator::Label() const {
    std::string label = "Animator '" + std::string(gameObject().name) + "'";
    if (boundController_ != nullptr) {
        label += " (controller '" + AssetLabel(*boundController_) + "')";
    }
    return label;
}

void Animator::ReportOnce(int32_t key, const std::string& message) const {
    // Bind does not clear this list, so a name logged under one controller stays quiet after
    // another is assigned.
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) {
        return;
    }
    reported_.push_back(key);
    Log::Warning(message);
}

// Called when there is no graph. An override controller without a base also leaves no graph, but
// it is bound and Bind has logged its own message, so nothing is added here.
void Animator::ReportNoController() const {
    if (boundController_ == nullptr) {
        ReportOnce(kNoControllerKey,
                   Label() + ": no controller assigned; parameter and state calls do nothing");
    }
}

void Animator::EnsureBound() const {
    const RuntimeAnimatorController* c = runtimeAnimatorController.get();
    // The flag matters for an animator without a controller: both pointers are null and look
    // equal, yet the first bind has not run. Returning after Bind is enough, as it also refreshes
    // the clips and resets the state.
    if (c != boundController_.get() || !everBound_) {
        Bind();
        return;
    }
    if (c != nullptr && c->Revision() != boundRevision_) {
        // A new revision under the same controller replaces only clips, lengths and events; layers
        // keep their states and times, and parameters keep their values.
        RefreshClips();
    }
    if (resetPending_) {
        ResetState();
    }
}

// The order matters: the graph gives the table sizes, RefreshClips walks the sized state table,
// and ResetState fills parameters and layers. Without a graph all three tables are empty, so the
// layer range checks turn away every index.
void Animator::Bind() const {
    everBound_ = true;
    boundController_ = runtimeAnimatorController;
    graph_ = nullptr;
    if (boundController_ != nullptr) {
        if (const AnimatorController* base = boundController_->BaseController()) {
            graph_ = &base->Graph();
        } else {
            ReportOnce(kNoBaseKey,
                       Label() + ": the override controller has no base controller; nothing plays");
        }
    }
    parameters_.assign(graph_ != nullptr ? graph_->parameters.size() : 0, Parameter{});
    states_.assign(graph_ != nullptr ? graph_->states.size() : 0, BoundState{});
    layers_.assign(graph_ != nullptr ? graph_->layers.size() : 0, Layer{});
    RefreshClips();
    ResetState();
}

void Animator::RefreshClips() const {
    boundRevision_ = boundController_ != nullptr ? boundController_->Revision() : 0;
    if (graph_ == nullptr) {
        return;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        BoundState& b = states_[i];
        // The graph names the clip and the controller decides which one really plays, so overrides
        // take effect here.
        b.clip = boundController_->ResolveClip(graph_->states[i].clip);
        b.length = 1.0f;
        b.loop = false;
        b.events.clear();
        if (b.clip != nullptr) {
            b.length = b.clip->length > 0.0f ? b.clip->length : 0.0f;
            b.loop = b.clip->loop;
            for (const AnimationEvent& e : b.clip->events) {
                // These point into the clip's own event list, so they hold only as long as that
                // list is not reallocated.
                b.events.push_back(&e);
            }
            // The stable sort keeps events with the same time in the order the clip lists them.
            std::stable_sort(
                b.events.begin(), b.events.end(),
                [](const AnimationEvent* a, const AnimationEvent* c) { return a->time < c->time; });
        }
    }
}

void Animator::ResetState() const {
    resetPending_ = false;
    if (graph_ == nullptr) {
        return;
    }
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorGraph::Parameter& p = graph_->parameters[i];
        parameters_[i] = Parameter{p.defaultFloat, p.defaultInt, p.defaultBool, 0.0f};
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorGraph::Layer& l = graph_->layers[i];
        // A blank layer also ends a running fade, sets the time to 0 and marks the entry as fresh;
        // weights set at run time return to the graph's defaults below.
        layers_[i] = Layer{};
        layers_[i].state = l.defaultState;
        layers_[i].weight = l.defaultWeight;
    }
}

void Animator::Rebind() {
    // Binding first makes the defaults come from the controller assigned now. If that call has
    // just bound, the reset below only writes the same defaults again.
    EnsureBound();
    ResetState();
}

void Animator::OnEnable() {
    // Only a re-enable resets: a state played before the first enable (by a director that
    // awoke first) stands.
    if (disabledOnce_ && !keepAnimatorStateOnDisable) {
        // Only noted here; the next EnsureBound does the reset, so a controller assigned in the
        // meantime is bound and reset in one go.
        resetPending_ = true;
    }
    disabledOnce_ = false;
}

void Animator::OnDisable() {
    disabledOnce_ = true;
}

// --- parameters

int Animator::FindParameter(int32_t hash, std::string_view name, AnimatorParameterType type,
                            bool triggerToo) const {
    EnsureBound();
    if (graph_ == nullptr) {
        ReportNoController();
        return -1;
    }
    const int index = graph_->FindParameter(hash, name);
    if (index < 0) {
        // A missing name and a wrong type share the plain hash as key, so a parameter name gives
        // one warning in all.
        ReportOnce(hash, Label() + ": no parameter '" + Shown(hash, name) + "'");
        return -1;
    }
    const AnimatorParameterType actual = graph_->parameters[static_cast<size_t>(index)].type;
    // Only ReadBool passes triggerToo: GetBool can read a trigger, while SetBool on one logs the
    // mismatch and writes nothing.
    if (actual != type && !(triggerToo && actual == AnimatorParameterType::Trigger)) {
        ReportOnce(hash, Label() + ": parameter '" + Shown(hash, name) + "' is a " +
                             std::string(FieldCodec<AnimatorParameterType>::Name(actual)) + ", not a " +
                             std::string(FieldCodec<AnimatorParameterType>::Name(type)));
        return -1;
    }
    return index;
}

// The pointer leads into parameters_, so use it at once: a later Bind refills that table. Null
// means the problem has been handled by FindParameter and the caller falls back to doing nothing
// or to a zero value.
Animator::Parameter* Animator::Slot(int32_t hash, std::string_view name, AnimatorParameterType type,
                                    bool triggerToo) const {
    const int p = FindParameter(hash, name, type, triggerToo);
    return p >= 0 ? &parameters_[static_cast<size_t>(p)] : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    WriteFloat(NameHash(name), name, value);
}
void Animator::SetFloat(int32_t id, float value) {
    // With an empty name a warning shows the id as "#123".
    WriteFloat(id, {}, value);
}
void Animator::WriteFloat(int32_t hash, std::string_view name, float value) {
    if (Parameter* p = Slot(hash, name, AnimatorParameterType::Float, false)) {
        p->f = value;
        // Speed left from earlier damped steps would otherwise push the value away at the next
        // damped call.
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    WriteFloatDamped(NameHash(name), name, value, dampTime, deltaTime);
}
void Animator::SetFloat(int32_t id, float value, float dampTime, float deltaTime) {
    WriteFloatDamped(id, {}, value, dampTime, deltaTime);
}
void Animator::WriteFloatDamped(int32_t hash, std::string_view name, float value, float dampTime,
                                float deltaTime) {
    Parameter* p = Slot(hash, name, AnimatorParameterType::Float, false);
    if (p == nullptr) {
        return;
    }
    // This also keeps a zero dampTime out of SmoothDamp's division. With a positive dampTime, a
    // deltaTime of 0 or less leaves value and velocity untouched.
    if (dampTime <= 0.0f) {
        p->f = value;
        p->velocity = 0.0f;
    } else if (deltaTime > 0.0f) {
        p->f = SmoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    WriteInteger(NameHash(name), name, value);
}
void Animator::SetInteger(int32_t id, int value) {
    WriteInteger(id, {}, value);
}
void Animator::WriteInteger(int32_t hash, std::string_view name, int value) {
    if (Parameter* p = Slot(hash, name, AnimatorParameterType::Int, false)) {
        p->i = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    WriteFlag(NameHash(name), name, AnimatorParameterType::Bool, value);
}
void Animator::SetBool(int32_t id, bool value) {
    WriteFlag(id, {}, AnimatorParameterType::Bool, value);
}
void Animator::SetTrigger(std::string_view name) {
    WriteFlag(NameHash(name), name, AnimatorParameterType::Trigger, true);
}
void Animator::SetTrigger(int32_t id) {
    WriteFlag(id, {}, AnimatorParameterType::Trigger, true);
}
void Animator::ResetTrigger(std::string_view name) {
    WriteFlag(NameHash(name), name, AnimatorParameterType::Trigger, false);
}
void Animator::ResetTrigger(int32_t id) {
    WriteFlag(id, {}, AnimatorParameterType::Trigger, false);
}
void Animator::WriteFlag(int32_t hash, std::string_view name, AnimatorParameterType type, bool value) {
    if (Parameter* p = Slot(hash, name, type, false)) {
        p->b = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    return ReadFloat(NameHash(name), name);
}
float Animator::GetFloat(int32_t id) const {
    return ReadFloat(id, {});
}
float Animator::ReadFloat(int32_t hash, std::string_view name) const {
    const Parameter* p = Slot(hash, name, AnimatorParameterType::Float, false);
    return p != nullptr ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    return ReadInteger(NameHash(name), name);
}
int Animator::GetInteger(int32_t id) const {
    return ReadInteger(id, {});
}
int Animator::ReadInteger(int32_t hash, std::string_view name) const {
    const Parameter* p = Slot(hash, name, AnimatorParameterType::Int, false);
    return p != nullptr ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
    return ReadBool(NameHash(name), name);
}
bool Animator::GetBool(int32_t id) const {
    return ReadBool(id, {});
}
bool Animator::ReadBool(int32_t hash, std::string_view name) const {
    const Parameter* p = Slot(hash, name, AnimatorParameterType::Bool, true);
    return p != nullptr && p->b;
}
bool Animator::HasParameter(std::string_view name) const {
    // Asks the graph directly, so a missing name is not logged and the parameter's type does not
    // matter.
    EnsureBound();
    return graph_ != nullptr && graph_->FindParameter(NameHash(name), name) >= 0;
}
int Animator::parameterCount() const {
    EnsureBound();
    return static_cast<int>(parameters_.size());
}

// --- states

int Animator::FindStateFor(int32_t hash, std::string_view name, int& layer) const {
    // A negative layer is replaced by the first one that has the state, and the caller reads it
    // back through the reference. The result indexes the whole graph's state table, not a list per
    // layer.
    EnsureBound();
    if (graph_ == nullptr) {
        ReportNoController();
        return -1;
    }
    if (layer >= static_cast<int>(layers_.size())) {
        // The key leaves out the layer, so a state name is logged once even when asked for on
        // several layers.
        ReportOnce(Salted(hash, kStateSalt), Label() + ": no layer " + std::to_string(layer) +
                                                 " for state '" + Shown(hash, name) + "'");
        return -1;
    }
    if (layer < 0) {
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
            if (const int s = graph_->FindState(l, hash); s >= 0) {
                layer = l;
                return s;
            }
        }
        ReportOnce(Salted(hash, kStateSalt), Label() + ": no state '" + Shown(hash, name) + "' on any layer");
        return -1;
    }
    const int s = graph_->FindState(layer, hash);
    if (s < 0) {
        ReportOnce(Salted(hash, kStateSalt),
                   Label() + ": no state '" + Shown(hash, name) + "' on layer " + std::to_string(layer));
    }
    return s;
}

float Animator::StateSpeed(int state) const {
    const AnimatorGraph::State& s = graph_->states[static_cast<size_t>(state)];
    float v = s.speed;
    // The multiplier is read at each call, so a changed parameter acts at once: speed 2 with a
    // parameter of 0.5 gives 1. The result may be 0 or negative.
    if (s.speedParameter >= 0) {
        v *= parameters_[static_cast<size_t>(s.speedParameter)].f;
    }
    return v;
}

float Animator::StateLengthSeconds(int state) const {
    const float length = states_[static_cast<size_t>(state)].length;
    // Length ignores direction: 3 clip seconds at speed -1.5 last 2 seconds. At speed 0 the clip's
    // own length stands in, which avoids dividing by zero.
    const float v = std::fabs(StateSpeed(state));
    return v > 0.0f ? length / v : length;
}

void Animator::StartState(int layer, int state, float startTime, float fadeSeconds) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    // Only one state can be fading out. Starting a third state during a fade drops the oldest and
    // fades from the one that was coming in. The old time must be saved before l.time is
    // overwritten below.
    if (fadeSeconds > 0.0f && l.state >= 0) {
        l.fading = l.state;
        l.fadingTime = l.time;
        l.fadeElapsed = 0.0f;
        l.fadeDuration = fadeSeconds;
    } else {
        l.fading = -1;
    }
    l.state = state;
    l.time = startTime;
    l.fresh = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // The values after the name are layer, time, time in seconds, cross-fade, fade and fade in
    // seconds; their order must follow StateChange.
    Change({NameHash(stateName), stateName, layer, normalizedTime, false, false, 0.0f, false});
}
void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    Change({stateHash, {}, layer, normalizedTime, false, false, 0.0f, false});
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    Change({NameHash(stateName), stateName, layer, fixedTime, true, false, 0.0f, false});
}
void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    Change({NameHash(stateName), stateName, layer, normalizedTimeOffset, false, true, normalizedDuration,
            false});
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer,
                                    float fixedTimeOffset) {
    Change({NameHash(stateName), stateName, layer, fixedTimeOffset, true, true, durationSeconds, true});
}

void Animator::Change(const StateChange& c) {
    int l = c.layer;
    // This also binds, so the layer and state tables are current from here on, and l now holds a
    // real layer even when -1 was asked for.
    const int s = FindStateFor(c.hash, c.name, l);
    if (s < 0) {
        return;
    }
    const Layer& current = layers_[static_cast<size_t>(l)];
    // Without a time a current state stays; Play still cuts a fade towards it short.
    if (c.time == kKeepTime && current.state == s && (c.crossFade || current.fading < 0)) {
        return;
    }
    // kKeepTime is negative infinity, which equals itself, so a plain comparison works. Layer time
    // counts clip seconds: 0.5 fixed seconds at speed 2 start at 1.0, and a normalised 0.25 of a
    // 4-second clip starts there too.
    const float t = c.time == kKeepTime ? 0.0f : c.time;
    // Fixed time is seconds at the state's speed; the clip runs speed times faster.
    const float start =
        c.timeInSeconds ? t * std::fabs(StateSpeed(s)) : t * states_[static_cast<size_t>(s)].length;
    float fade = 0.0f;
    if (c.crossFade && current.state >= 0) {
        // A fraction is measured on the state being left, at its speed: 0.25 of a 2-second clip at
        // speed 2 fades for 0.25 seconds. It must be worked out before StartState changes the
        // current state.
        fade = c.fadeInSeconds ? c.fade : c.fade * StateLengthSeconds(current.state);
    }
    StartState(l, s, start, fade);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    EnsureBound();
    // A plain query: a state that is not found is not logged, and there is no search over all
    // layers here for -1.
    return graph_ != nullptr && graph_->FindState(layer, stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBound();
    AnimatorStateInfo info;
    if (graph_ == nullptr) {
        ReportNoController();
        return info;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        ReportOnce(Salted(layer, kLayerSalt), Label() + ": no layer " + std::to_string(layer));
        // Every early return hands back the default info, whose empty name makes IsName false.
        return info;
    }
    const Layer& l = layers_[static_cast<size_t>(layer)];
    info.layerName = graph_->layers[static_cast<size_t>(layer)].name;
    if (l.state < 0) {
        return info;
    }
    const AnimatorGraph::State& s = graph_->states[static_cast<size_t>(l.state)];
    const BoundState& b = states_[static_cast<size_t>(l.state)];
    info.name = s.name;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    // Both values are clip seconds, so speed plays no part: 3 seconds into a 2-second clip read
    // 1.5. A clip of length 0 counts as played through.
    info.normalizedTime = b.length > 0.0f ? l.time / b.length : 1.0f;
    info.length = StateLengthSeconds(l.state);
    info.speed = StateSpeed(l.state);
    info.loop = b.loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    // An index out of range answers false without a log line.
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<size_t>(layer)].fading >= 0;
}

int Animator::layerCount() const {
    EnsureBound();
    return static_cast<int>(layers_.size());
}

std::string_view Animator::GetLayerName(int layer) const {
    EnsureBound();
    if (graph_ == nullptr || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return {};
    }
    return graph_->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    EnsureBound();
    for (int i = 0; graph_ != nullptr && i < static_cast<int>(graph_->layers.size()); ++i) {
        // The match is exact, and the first of several layers with the same name wins.
        if (graph_->layers[static_cast<size_t>(i)].name == layerName) {
            return i;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    EnsureBound();
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(layer)].weight
                                                                  : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        ReportOnce(Salted(layer, kLayerSalt), Label() + ": no layer " + std::to_string(layer));
        return;
    }
    // The weight lasts until the next reset or bind, which restores the graph's default.
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

}  // namespace Zundrel::Engine
