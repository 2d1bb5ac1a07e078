/*
 * Turns an AnimatorController's named data into an AnimatorGraph of flat arrays and indices, and
 * answers clip lookups through chains of override controllers. The first call to Graph() runs a
 * GraphBuilder, which adds the parameters, then each layer's states, then the transitions that
 * refer to both; the result is cached in graph_. Faulty entries are logged and left out, so
 * playback can use the stored indices without checking them. Override controllers leave the graph
 * alone: they walk from the outermost controller down to the base, matching clips by name, and
 * count edits in revision_.
 */
#include "engine/animation/AnimatorController.h"

#include <string>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/MethodTarget.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

std::string AssetLabel(const Asset& asset) {
    return asset.path.empty() ? std::string("(built in code)") : asset.path;
}

// Scans for the first parameter with this hash. A non-empty name must match too, which tells apart
// two names that share a hash; an empty name means the caller has only the hash. Returns -1 when
// nothing matches.
int AnimatorGraph::FindParameter(int32_t hash, std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash && (name.empty() || parameters[i].name == name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Accepts the hash of either the short name or the full path. The result indexes the graph's whole
// state array, not the layer: with firstState 3, the layer's second state is 4. A layer out of
// range also gives -1.
int AnimatorGraph::FindState(int layer, int32_t hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return -1;
    }
    const Layer& l = layers[static_cast<size_t>(layer)];
    for (int i = l.firstState; i < l.firstState + l.stateCount; ++i) {
        const State& s = states[static_cast<size_t>(i)];
        if (s.shortNameHash == hash || s.fullPathHash == hash) {
            return i;
        }
    }
    return -1;
}

namespace {

// Animator::ConditionsHold relies on this check when it picks which value of a parameter to read.
// A mode outside the enum falls through to false, so its transition is dropped.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Builds one graph for one controller. The graph keeps views of the controller's strings and raw
// clip pointers, so the controller must outlive it with its names unchanged.
class GraphBuilder {
public:
    explicit GraphBuilder(const AnimatorController& c) : controller_(c), label_(AssetLabel(c)) {}

    std::shared_ptr<const AnimatorGraph> Build() {
        auto graph = std::make_shared<AnimatorGraph>();
        g_ = graph.get();
        // Parameters go first, because speed parameters and transition conditions are looked up
        // among them while the layers are added.
        AddParameters();
        for (size_t li = 0; li < controller_.layers.size(); ++li) {
            AddLayer(static_cast<int>(li), controller_.layers[li]);
        }
        // Only logged: an empty graph is still returned, so Graph() has something to dereference
        // and doesn't build again.
        if (controller_.layers.empty()) {
            Log::Error("AnimatorController '" + label_ + "': has no layers");
        }
        return graph;
    }

private:
    void AddParameters() {
        for (const AnimatorParameter& p : controller_.parameters) {
            const int32_t hash = NameHash(p.name);
            // The empty name makes this a test by hash alone, so parameter hashes in the graph are
            // unique and a lookup by hash has one answer.
            if (p.name.empty() || g_->FindParameter(hash, {}) >= 0) {
                Log::Error("AnimatorController '" + label_ + "': parameter '" + p.name +
                           "' is empty or repeated; the later one is ignored");
                continue;
            }
            g_->parameters.push_back({p.name, hash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
        }
    }

    void AddLayer(int index, const AnimatorLayer& layer) {
        // The layer's states will sit side by side from the current end of the array: with 5
        // states already stored, firstState is 5. The default state stays -1 unless the layer
        // keeps at least one state.
        AnimatorGraph::Layer out{
            layer.name, layer.defaultWeight, -1, static_cast<int>(g_->states.size()), 0, 0, 0};
        for (const AnimatorState& s : layer.states) {
            const int32_t shortHash = NameHash(s.name);
            bool repeated = false;
            // Only states already kept for this layer are compared, so different layers may reuse
            // a state name.
            for (int i = out.firstState; i < out.firstState + out.stateCount; ++i) {
                repeated = repeated || g_->states[static_cast<size_t>(i)].shortNameHash == shortHash;
            }
            if (s.name.empty() || repeated) {
                Log::Error("AnimatorController '" + label_ + "': layer '" + layer.name + "': state '" +
                           s.name + "' is empty or repeated; the later one is ignored");
                continue;
            }
            // -1 means that no parameter scales the speed; a missing or non-float parameter ends
            // up the same, and the state itself is kept.
            int speedParameter = -1;
            if (!s.speedParameter.empty()) {
                speedParameter = g_->FindParameter(NameHash(s.speedParameter), s.speedParameter);
                if (speedParameter < 0 || g_->parameters[static_cast<size_t>(speedParameter)].type !=
                                              AnimatorParameterType::Float) {
                    Log::Error("AnimatorController '" + label_ + "': state '" + s.name +
                               "': speed parameter '" + s.speedParameter +
                               "' is not a float parameter; ignored");
                    speedParameter = -1;
                }
            }
            // The full path joins layer and state with a dot, as in "Base.Idle". The two zeros are
            // the transition range, filled in below.
            g_->states.push_back({s.name, shortHash, NameHash(layer.name + "." + s.name), index, s.clip.get(),
                                  s.speed, speedParameter, 0, 0});
            ++out.stateCount;
        }
        // Transitions name states, so they come once every state of the layer is known.
        for (int i = out.firstState; i < out.firstState + out.stateCount; ++i) {
            AnimatorGraph::State& state = g_->states[static_cast<size_t>(i)];
            // Looked up by name because skipped states shift the indices: if the second of three
            // states was ignored, the third is the layer's second graph state. The first match is
            // the right one, since later repeats were the ones left out.
            const AnimatorState& source = FindSource(layer, state.name);
            state.firstTransition = static_cast<int>(g_->transitions.size());
            for (const AnimatorTransition& t : source.transitions) {
                // Adding the returned 1 or 0 keeps the count equal to the transitions really
                // stored, so firstTransition plus the count covers exactly this state's run.
                state.transitionCount += AddTransition(out, t, "state '" + source.name + "'");
            }
        }
        out.firstAnyTransition = static_cast<int>(g_->transitions.size());
        for (const AnimatorTransition& t : layer.anyStateTransitions) {
            out.anyTransitionCount += AddTransition(out, t, "any state");
        }
        if (out.stateCount > 0) {
            out.defaultState = out.firstState;
            if (!layer.defaultState.empty()) {
                const int found = FindInLayer(out, layer.defaultState);
                if (found < 0) {
                    Log::Error("AnimatorController '" + label_ + "': layer '" + layer.name +
                               "': default state '" + layer.defaultState +
                               "' does not exist; the first state is used");
                } else {
                    out.defaultState = found;
                }
            }
        }
        g_->layers.push_back(out);
    }

    static const AnimatorState& FindSource(const AnimatorLayer& layer, std::string_view name) {
        for (const AnimatorState& s : layer.states) {
            if (s.name == name) {
                return s;
            }
        }
        return layer.states.front();  // unreachable: every graph state came from the layer
    }

    int FindInLayer(const AnimatorGraph::Layer& layer, std::string_view name) const {
        for (int i = layer.firstState; i < layer.firstState + layer.stateCount; ++i) {
            if (g_->states[static_cast<size_t>(i)].name == name) {
                return i;
            }
        }
        return -1;
    }

    // 1 when the transition was added, 0 when it was left out (and logged).
    int AddTransition(const AnimatorGraph::Layer& layer, const AnimatorTransition& t,
                      const std::string& from) {
        const std::string where = "AnimatorController '" + label_ + "': layer '" + std::string(layer.name) +
                                  "': transition from " + from + " to '" + t.destination + "'";
        const int destination = FindInLayer(layer, t.destination);
        if (destination < 0) {
            Log::Error(where + ": no such state; transition ignored");
            return 0;
        }
        // With no conditions ConditionsHold returns true, so such a transition would fire on the
        // first step it is tried.
        if (!t.hasExitTime && t.conditions.empty()) {
            Log::Error(where + ": has neither conditions nor an exit time; transition ignored");
            return 0;
        }
        const int firstCondition = static_cast<int>(g_->conditions.size());
        for (const AnimatorCondition& c : t.conditions) {
            const int p = g_->FindParameter(NameHash(c.parameter), c.parameter);
            if (p < 0 || !ConditionFits(c.mode, g_->parameters[static_cast<size_t>(p)].type)) {
                Log::Error(where + ": condition on '" + c.parameter + "' (" +
                           std::string(FieldCodec<AnimatorConditionMode>::Name(c.mode)) +
                           ") names no parameter of a fitting type; transition ignored");
                // Drops the conditions already added for this transition. If 10 were stored and
                // the third new one fails, the array shrinks from 12 back to 10, and no orphans
                // remain.
                g_->conditions.resize(static_cast<size_t>(firstCondition));
                return 0;
            }
            g_->conditions.push_back({c.mode, p, c.threshold});
        }
        // Reached only when every condition was stored, so the authored count matches the stored
        // run.
        g_->transitions.push_back({destination, firstCondition, static_cast<int>(t.conditions.size()),
                                   t.hasExitTime, t.exitTime, t.duration, t.hasFixedDuration, t.offset,
                                   t.canTransitionToSelf});
        return 1;
    }

    const AnimatorController& controller_;
    std::string label_;
    AnimatorGraph* g_ = nullptr;
};

}  // namespace

// Built on first use and then kept, so later edits to parameters or layers do not reach the graph.
const AnimatorGraph& AnimatorController::Graph() const {
    if (graph_ == nullptr) {
        graph_ = GraphBuilder(*this).Build();
    }
    return *graph_;
}

// The revision goes up before the search, so it also changes when the call leaves the list as it
// was. A null clip for a name without an entry adds nothing.
void AnimatorOverrideController::SetOverride(std::string_view original, AssetRef<AnimationClip> clip) {
    ++revision_;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it->original == original) {
            if (clip == nullptr) {
                overrides.erase(it);
            } else {
                it->clip = std::move(clip);
            }
            return;
        }
    }
    if (clip != nullptr) {
        overrides.push_back({std::string(original), std::move(clip)});
    }
}

// Null means either no entry or an entry whose clip is null; ResolveClip treats both alike and
// goes on down the chain.
const AnimationClip* AnimatorOverrideController::FindOverride(std::string_view original) const {
    for (const AnimationClipOverride& o : overrides) {
        if (o.original == original) {
            return o.clip.get();
        }
    }
    return nullptr;
}

namespace {
// Override chains are short; a longer one is a loop made at run time.
constexpr int kMaxOverrideDepth = 16;
}  // namespace

// Steps through the override controllers until another kind of controller answers for itself. A
// missing base or a chain past the depth limit gives null.
const AnimatorController* AnimatorOverrideController::BaseController() const {
    const RuntimeAnimatorController* c = controller.get();
    for (int depth = 0; c != nullptr && depth < kMaxOverrideDepth; ++depth) {
        if (auto* o = dynamic_cast<const AnimatorOverrideController*>(c)) {
            c = o->controller.get();
        } else {
            return c->BaseController();
        }
    }
    return nullptr;
}

// Each level is asked for the original clip's name, never for a replacement's. If the outer
// controller maps Walk to Limp and the inner one maps Limp to Crawl, Walk resolves to Limp.
// Without a match the original is returned.
const AnimationClip* AnimatorOverrideController::ResolveClip(const AnimationClip* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    // The outermost override of a name wins.
    const RuntimeAnimatorController* c = this;
    for (int depth = 0; c != nullptr && depth < kMaxOverrideDepth; ++depth) {
        auto* o = dynamic_cast<const AnimatorOverrideController*>(c);
        if (o == nullptr) {
            break;
        }
        if (const AnimationClip* found = o->FindOverride(original->name)) {
            return found;
        }
        c = o->controller.get();
    }
    return original;
}

// Sums the counters of the chain, so a SetOverride at any level shows up here. Two untouched
// override controllers give 1 + 1 = 2; one edit to the inner one makes it 3.
uint64_t AnimatorOverrideController::Revision() const {
    uint64_t sum = revision_;
    const RuntimeAnimatorController* c = controller.get();
    for (int depth = 0; c != nullptr && depth < kMaxOverrideDepth; ++depth) {
        auto* o = dynamic_cast<const AnimatorOverrideController*>(c);
        if (o == nullptr) {
            break;
        }
        sum += o->revision_;
        c = o->controller.get();
    }
    return sum;
}

}  // namespace Zundrel::Engine
