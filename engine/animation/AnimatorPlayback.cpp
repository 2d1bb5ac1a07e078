/*
 * Moves each layer's clip time forward or back, fires transitions and sends the animation events
 * that were passed. Evaluate first updates every layer, which only queues events in pending_, and
 * then delivers the queue, so handlers never run in the middle of a layer update. UpdateLayer
 * advances a layer, collects its events and then looks for a transition, unless a fade is running.
 * Handlers may call back into the animator or destroy it, so delivery works on copies and checks a
 * Ref to itself after each call.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

// The Animator's playback: advancing layers, transitions and the events of the clips passed.
namespace Zundrel::Engine {

namespace {

// A frame far longer than a clip would otherwise walk every loop in between.
constexpr float kMaxLoopsPerStep = 1000.0f;
// Keeps "no receiver" log keys apart from the names of parameters and states.
constexpr uint32_t kEventSalt = 0x2468ace0u;

// The XOR is done on unsigned bits. One salt maps different hashes to different keys.
int32_t Salted(int32_t hash, uint32_t salt) {
    return static_cast<int32_t>(static_cast<uint32_t>(hash) ^ salt);
}

}  // namespace

// --- playing

void Animator::Update() {
    // While this count is above zero the regular update leaves time alone; Evaluate can still be
    // called directly.
    if (externalDrives_ > 0) {
        return;
    }
    const Clock& clock = world().clock;
    Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

void Animator::Evaluate(float seconds) {
    EnsureBound();
    if (graph_ == nullptr) {
        return;
    }
    // The animator's speed scales everything below, fades included; a negative speed plays
    // backwards.
    const float dt = seconds * speed;
    // Layers run in index order and share the parameters, so a trigger consumed by a lower layer
    // is already off for the ones after it.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        UpdateLayer(l, dt);
    }
    // Handlers may play states or evaluate again; only the outermost call delivers.
    if (!dispatching_) {
        DispatchEvents();
    }
}

void Animator::UpdateLayer(int layer, float dt) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) {
        return;
    }
    if (l.fading >= 0) {
        // The share comes from the fade time before this step. With 0.1 of 0.5 elapsed it is 0.2,
        // so events of the old state carry 0.8 of the layer's weight and those of the new one 0.2.
        const float share = l.fadeDuration > 0.0f ? std::min(l.fadeElapsed / l.fadeDuration, 1.0f) : 1.0f;
        const float fromOld = l.fadingTime;
        l.fadingTime += dt * StateSpeed(l.fading);
        CollectEvents(layer, l.fading, fromOld, l.fadingTime, false, l.weight * (1.0f - share));
        const float from = l.time;
        l.time += dt * StateSpeed(l.state);
        CollectEvents(layer, l.state, from, l.time, l.fresh, l.weight * share);
        l.fresh = false;
        // The absolute value lets a fade finish when playing backwards too.
        l.fadeElapsed += std::fabs(dt);
        if (l.fadeElapsed >= l.fadeDuration) {
            l.fading = -1;
        }
        return;  // transitions wait until the fade is over
    }
    const float length = states_[static_cast<size_t>(l.state)].length;
    // Copied before the flag is cleared, because TryTransitions also needs to know whether this
    // was the state's first step.
    const bool fresh = l.fresh;
    const float from = l.time;
    l.time += dt * StateSpeed(l.state);
    CollectEvents(layer, l.state, from, l.time, fresh, l.weight);
    l.fresh = false;
    // A clip without length counts as played through, which avoids a division by zero.
    const float prevNorm = length > 0.0f ? from / length : 1.0f;
    const float norm = length > 0.0f ? l.time / length : 1.0f;
    const AnimatorGraph::Layer& g = graph_->layers[static_cast<size_t>(layer)];
    // Any-state transitions go first, and a hit returns at once: l.state may have changed, and a
    // layer takes at most one transition per step.
    if (TryTransitions(layer, g.firstAnyTransition, g.anyTransitionCount, prevNorm, norm, fresh, true)) {
        return;
    }
    const AnimatorGraph::State& s = graph_->states[static_cast<size_t>(l.state)];
    TryTransitions(layer, s.firstTransition, s.transitionCount, prevNorm, norm, fresh, false);
}

// Takes the first transition, in stored order, whose exit time and conditions both pass, so the
// authored order is the priority. Returns whether one was started.
bool Animator::TryTransitions(int layer, int first, int count, float prevNorm, float norm, bool fresh,
                              bool anyState) {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    for (int i = first; i < first + count; ++i) {
        const AnimatorGraph::Transition& t = graph_->transitions[static_cast<size_t>(i)];
        if (anyState && t.destination == l.state && !t.canTransitionToSelf) {
            continue;
        }
        if (t.hasExitTime) {
            const float e = t.exitTime;
            bool reached = false;
            if (e >= 1.0f) {
                reached = norm >= e;  // once played out, it waits for its conditions
            } else if (norm >= prevNorm) {
                // Once per loop: some e + k (k >= 0) inside the step.
                float k = std::max(0.0f, std::ceil(prevNorm - e));
                // A point exactly at the step's start belonged to the previous step, so it moves
                // on one loop; on a fresh state there was no previous step and it counts.
                if (!fresh && e + k <= prevNorm) {
                    k += 1.0f;
                }
                reached = e + k <= norm;
            }
            if (!reached) {
                continue;
            }
        }
        if (!ConditionsHold(t.firstCondition, t.conditionCount)) {
            continue;
        }
        // Triggers are cleared only once the transition is certain to fire, so a failed attempt
        // leaves them set for others.
        ConsumeTriggers(t.firstCondition, t.conditionCount);
        // Worked out before StartState, while l.state is still the source. A duration of 0.25 that
        // isn't fixed, with a source length of 2 seconds, fades for 0.5 seconds.
        const float fade = t.hasFixedDuration ? t.duration : t.duration * StateLengthSeconds(l.state);
        StartState(layer, t.destination, t.offset * states_[static_cast<size_t>(t.destination)].length, fade);
        return true;
    }
    return false;
}

// All conditions must hold, and an empty list does, which lets a transition run on its exit time
// alone.
bool Animator::ConditionsHold(int firstCondition, int count) const {
    for (int i = firstCondition; i < firstCondition + count; ++i) {
        const AnimatorGraph::Condition& c = graph_->conditions[static_cast<size_t>(i)];
        const Parameter& p = parameters_[static_cast<size_t>(c.parameter)];
        const bool isFloat =
            graph_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
        const float number = isFloat ? p.f : static_cast<float>(p.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float, so it is rounded to the nearest integer: 2.6
                // compares as 3.
                holds = p.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(int firstCondition, int count) {
    for (int i = firstCondition; i < firstCondition + count; ++i) {
        const AnimatorGraph::Condition& c = graph_->conditions[static_cast<size_t>(i)];
        if (graph_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
            parameters_[static_cast<size_t>(c.parameter)].b = false;
        }
    }
}

// --- events

void Animator::CollectEvents(int layer, int state, float from, float to, bool inclusive, float weight) {
    const BoundState& b = states_[static_cast<size_t>(state)];
    if (b.events.empty() || layers_[static_cast<size_t>(layer)].weight <= 0.0f) {
        return;
    }
    const float length = b.length;
    auto push = [&](const AnimationEvent* e) { pending_.push_back({e, b.clip, layer, weight}); };
    if (to > from || (inclusive && to == from)) {
        if (!b.loop || length <= 0.0f) {
            // Time may run on past the end of a clip that doesn't loop, but no event beyond its
            // length is sent.
            const float hi = std::min(to, length);
            for (const AnimationEvent* e : b.events) {
                if ((inclusive ? e->time >= from : e->time > from) && e->time <= hi) {
                    push(e);
                }
            }
            return;
        }
        from = std::max(from, to - kMaxLoopsPerStep * length);
        // Times keep growing across loops, so each event is shifted by whole cycles. With length
        // 2, an event at 0.5 and a step from 1.8 to 2.6, cycle 0 gives 0.5, outside, and cycle 1
        // gives 2.5, which is queued.
        for (float cycle = std::floor(from / length); cycle <= std::floor(to / length); cycle += 1.0f) {
            for (const AnimationEvent* e : b.events) {
                const float t = cycle * length + e->time;
                if ((inclusive ? t >= from : t > from) && t <= to) {
                    push(e);
                }
            }
        }
        return;
    }
    if (to < from) {  // playing backwards: the window is [to, from), latest first
        if (!b.loop || length <= 0.0f) {
            const float lo = std::max(to, 0.0f);
            for (auto it = b.events.rbegin(); it != b.events.rend(); ++it) {
                if ((*it)->time < from && (*it)->time >= lo) {
                    push(*it);
                }
            }
            return;
        }
        // The same limit as going forwards, counted up from the step's end, so the loops nearest
        // the new time are kept.
        from = std::min(from, to + kMaxLoopsPerStep * length);
        for (float cycle = std::floor(from / length); cycle >= std::floor(to / length); cycle -= 1.0f) {
            for (auto it = b.events.rbegin(); it != b.events.rend(); ++it) {
                const float t = cycle * length + (*it)->time;
                if (t < from && t >= to) {
                    push(*it);
                }
            }
        }
    }
}

void Animator::DispatchEvents() {
    if (pending_.empty()) {
        return;
    }
    // While this is set, a nested Evaluate only adds to pending_, and the loop below picks up the
    // additions.
    dispatching_ = true;
    const Ref<Animator> self(this);
    // A handler may assign another controller; the clips of the events still to send stay alive.
    const AssetRef<RuntimeAnimatorController> keep = runtimeAnimatorController;
    // The size is read anew each round and the entry is copied, because a handler can make the
    // vector grow and move its elements.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const PendingEvent p = pending_[i];
        bool handled = false;
        SendEvent(p, handled);
        if (!self) {
            return;  // a handler destroyed this animator; nothing of it is left to touch
        }
        if (!handled) {
            ReportOnce(Salted(NameHash(p.event->functionName), kEventSalt),
                       Label() + ": animation event '" + p.event->functionName + "' of clip '" +
                           p.clip->name + "' has no receiver on the object");
        }
    }
    // Cleared only after the last event, so indices stay valid throughout the loop.
    pending_.clear();
    dispatching_ = false;
}

// Offers the event to every component of the object, by method name, through the receiver
// interface, or both. handled becomes true if one of them took it.
void Animator::SendEvent(const PendingEvent& p, bool& handled) {
    const Ref<Animator> self(this);
    const AnimationEvent& e = *p.event;
    const CallArgs args{e.stringParameter, e.floatParameter, e.intParameter, e.intParameter != 0, nullptr};
    const AnimationEventSource source{*this, *p.clip, p.layer, p.weight};
    SceneObject& object = gameObject();
    // By index and re-checked: a handler may add components or destroy this one.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->IsBeingDestroyed()) {
            continue;
        }
        auto* target = dynamic_cast<IMethodTarget*>(c);
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
        if (target == nullptr && receiver == nullptr) {
            continue;
        }
        // A failing handler is logged; the other receivers still hear the event.
        try {
            if (target != nullptr) {
                // The call stands on the left of the or, so it is made even when an earlier
                // component has already handled the event.
                handled = target->CallMethod(e.functionName, args) || handled;
            }
            // The method call just above may have destroyed this animator, and source refers to
            // it.
            if (receiver != nullptr && self) {
                receiver->OnAnimationEvent(e, source);
                handled = true;
            }
        } catch (const std::exception& ex) {
            // A receiver that threw did exist, so the event must not be reported as having none.
            handled = true;
            if (self) {
                Log::Error(Label() + ": animation event '" + e.functionName +
                           "' failed in a receiver: " + ex.what());
            }
        }
        // Must come before the loop condition, which would read the object again after the
        // animator is gone.
        if (!self) {
            return;
        }
    }
}

}  // namespace Zundrel::Engine
