#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/EnumNames.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
inline constexpr EnumName<AnimatorParameterType> kAnimatorParameterTypeNames[] = {
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"}};
template <>
struct FieldCodec<AnimatorParameterType>
    : NamedEnumCodec<AnimatorParameterType, kAnimatorParameterTypeNames> {};

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
inline constexpr EnumName<AnimatorConditionMode> kAnimatorConditionModeNames[] = {
    {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
template <>
struct FieldCodec<AnimatorConditionMode>
    : NamedEnumCodec<AnimatorConditionMode, kAnimatorConditionModeNames> {};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AnimatorParameter::name);
        f.Field("type", &AnimatorParameter::type);
        f.Field("defaultFloat", &AnimatorParameter::defaultFloat);
        f.Field("defaultInt", &AnimatorParameter::defaultInt);
        f.Field("defaultBool", &AnimatorParameter::defaultBool);
    }
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mode", &AnimatorCondition::mode);
        f.Field("parameter", &AnimatorCondition::parameter);
        f.Field("threshold", &AnimatorCondition::threshold);
    }
};

// A way out of a state (or out of any state). It fires when every condition holds and, with
// an exit time, when the state's normalised time passes exitTime (each loop when exitTime < 1).
// The triggers it tests are consumed when it fires.
struct AnimatorTransition {
    std::string destination;  // state name on the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised time of the source state
    float duration = 0.0f;            // cross-fade length; 0 switches at once
    bool hasFixedDuration = true;     // duration in seconds, else a fraction of the source's length
    float offset = 0.0f;              // normalised time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("destination", &AnimatorTransition::destination);
        f.Field("conditions", &AnimatorTransition::conditions);
        f.Field("hasExitTime", &AnimatorTransition::hasExitTime);
        f.Field("exitTime", &AnimatorTransition::exitTime);
        f.Field("duration", &AnimatorTransition::duration, Engine::kNotNegative);
        f.Field("hasFixedDuration", &AnimatorTransition::hasFixedDuration);
        f.Field("offset", &AnimatorTransition::offset);
        f.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    }
};

// A state plays one clip (or none: an empty state lasts one second) at speed × the optional
// float parameter `speedParameter`.
struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AnimatorState::name);
        f.Field("clip", &AnimatorState::clip);
        f.Field("speed", &AnimatorState::speed);
        f.Field("speedParameter", &AnimatorState::speedParameter);
        f.Field("transitions", &AnimatorState::transitions);
    }
};

// An independent state machine with a weight. Weights only scale the animation events'
// reported weight (there are no poses to blend); a layer of weight 0 raises no events.
struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &AnimatorLayer::name);
        f.Field("defaultWeight", &AnimatorLayer::defaultWeight);
        f.Field("defaultState", &AnimatorLayer::defaultState);
        f.Field("states", &AnimatorLayer::states);
        f.Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
    }
};

struct AnimatorGraph;
class AnimatorController;

// What an Animator plays: a controller, or an override controller over one.
class RuntimeAnimatorController : public Asset {
public:
    // The controller at the bottom of the override chain; null when the chain has none.
    virtual const AnimatorController* BaseController() const = 0;
    // The clip to play where the base controller has `original` (null stays null).
    virtual const AnimationClip* ResolveClip(const AnimationClip* original) const = 0;
    // Changes whenever the clips this resolves to may have changed.
    virtual uint64_t Revision() const = 0;
};

// The state machines as data: parameters and layers.
class AnimatorController : public RuntimeAnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parameters", &AnimatorController::parameters);
        f.Field("layers", &AnimatorController::layers);
    }

    const AnimatorController* BaseController() const override { return this; }
    const AnimationClip* ResolveClip(const AnimationClip* original) const override { return original; }
    uint64_t Revision() const override { return 0; }

    // Names resolved to indices, checked once per controller; problems are logged then, naming
    // this asset, and the faulty parts are left out. Edit the data before the first use.
    const AnimatorGraph& Graph() const;

private:
    mutable std::shared_ptr<const AnimatorGraph> graph_;
};

// Replaces clips of a controller by name, keeping its states, transitions and parameters.
// Built as data or at run time around the controller an animator already has.
struct AnimationClipOverride {
    std::string original;  // name of the clip in the base controller
    AssetRef<AnimationClip> clip;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("original", &AnimationClipOverride::original);
        f.Field("clip", &AnimationClipOverride::clip);
    }
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(AssetRef<RuntimeAnimatorController> base)
        : controller(std::move(base)) {}

    AssetRef<RuntimeAnimatorController> controller;  // the base; may itself be an override
    std::vector<AnimationClipOverride> overrides;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("controller", &AnimatorOverrideController::controller);
        f.Field("overrides", &AnimatorOverrideController::overrides);
    }

    // Plays `clip` wherever the base has the clip named `original` (null removes the override).
    // Animators using this controller pick the change up on their next update.
    void SetOverride(std::string_view original, AssetRef<AnimationClip> clip);
    // The override for `original`, or null.
    const AnimationClip* FindOverride(std::string_view original) const;

    const AnimatorController* BaseController() const override;
    const AnimationClip* ResolveClip(const AnimationClip* original) const override;
    uint64_t Revision() const override;

private:
    uint64_t revision_ = 1;
};

}  // namespace Zundrel::Engine
