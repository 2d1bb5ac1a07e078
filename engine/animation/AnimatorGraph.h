#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Zundrel::Engine {

// An AnimatorController with every name resolved to an index, built once per controller and
// shared by every animator that plays it. Views point into the controller's own strings.
struct AnimatorGraph {
    struct Parameter {
        std::string_view name;
        int32_t hash;
        AnimatorParameterType type;
        float defaultFloat;
        int defaultInt;
        bool defaultBool;
    };
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;  // index into parameters
        float threshold;
    };
    struct Transition {
        int destination;  // index into states
        int firstCondition;
        int conditionCount;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool hasFixedDuration;
        float offset;
        bool canTransitionToSelf;
    };
    struct State {
        std::string_view name;
        int32_t shortNameHash;  // of "State"
        int32_t fullPathHash;   // of "Layer.State"
        int layer;
        const AnimationClip* clip;  // as authored; override controllers swap it per animator
        float speed;
        int speedParameter;  // float parameter index, or -1
        int firstTransition;
        int transitionCount;
    };
    struct Layer {
        std::string_view name;
        float defaultWeight;
        int defaultState;  // index into states, or -1 for a layer without states
        int firstState;
        int stateCount;
        int firstAnyTransition;
        int anyTransitionCount;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Condition> conditions;

    int FindParameter(int32_t hash, std::string_view name) const;
    // -1 when the layer has no state of that name.
    int FindState(int layer, int32_t hash) const;
};

}  // namespace Zundrel::Engine
