/*
 * Turns a timeline signal into calls by method name and into event raises. OnSignal packs the
 * marker's parameter through Args, runs the matching reactions in list order and then raises the
 * event that On handed out for that name. Called methods can destroy the receiver, so it is
 * watched through a weak reference and its members are left alone once it is gone.
 */
#include <algorithm>
#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/timeline/TimelineSignal.h"

namespace Zundrel::Engine {

// Fills only the member that fits the marker's type, so the others keep their CallArgs defaults.
CallArgs TimelineSignal::Args() const {
    CallArgs args;
    switch (marker.parameterType) {
        case SignalParameterType::String:
            args.stringValue = marker.stringParameter;
            break;
        case SignalParameterType::Int:
            args.intValue = marker.intParameter;
            break;
        case SignalParameterType::Float:
            args.floatValue = marker.floatParameter;
            break;
        case SignalParameterType::Bool:
            args.boolValue = marker.boolParameter;
            break;
        case SignalParameterType::Object:
            args.objectValue = object;
            break;
        case SignalParameterType::None:
            break;
    }
    return args;
}

// Creates the event on first request; map nodes do not move, so the returned reference stays valid
// as more names are added.
Event<const TimelineSignal&>& SignalReceiver::On(std::string_view signalName) {
    auto it = events_.find(signalName);
    if (it == events_.end()) {
        it = events_.emplace(std::string(signalName), Event<const TimelineSignal&>()).first;
    }
    return it->second;
}

void SignalReceiver::OnSignal(const TimelineSignal& signal) {
    const Ref<SignalReceiver> self(this);
    const CallArgs args = signal.Args();
    for (size_t i = 0; i < reactions.size(); ++i) {
        if (reactions[i].signal != signal.name()) {
            continue;
        }
        const SignalReaction& reaction = reactions[i];
        // An unset target means this object; a target that was set and is gone reaches nothing.
        SceneObject* target =
            reaction.target.GetHandle().generation == 0 ? &gameObject() : reaction.target.Get();
        bool reached = false;
        const Ref<SceneObject> targetRef(target);
        for (size_t c = 0; target != nullptr && targetRef && c < target->components().size(); ++c) {
            Component* component = target->components()[c].get();
            auto* callee = component->IsBeingDestroyed() ? nullptr : dynamic_cast<IMethodTarget*>(component);
            if (callee == nullptr) {
                continue;
            }
            try {
                // The call stands left of || so that later components are still called after one
                // has been reached.
                reached = callee->CallMethod(reaction.method, args) || reached;
            } catch (const std::exception& e) {
                // A method that throws does exist, so it is logged as failed and not also as
                // missing.
                reached = true;
                Log::Error("SignalReceiver '" + gameObject().name + "': '" + reaction.method +
                           "' for signal '" + reaction.signal + "' failed: " + e.what());
            }
            if (!self) {
                return;
            }
        }
        if (!reached && std::find(reported_.begin(), reported_.end(), i) == reported_.end()) {
            reported_.push_back(i);
            Log::Warning(
                "SignalReceiver '" + gameObject().name + "': signal '" + reaction.signal + "' calls '" +
                reaction.method + "', which no component of " +
                (target != nullptr ? "'" + target->name + "'" : std::string("its (destroyed) target")) +
                " has");
        }
    }
    // Uses find instead of On, so a signal nobody subscribed to adds no empty event.
    if (auto it = events_.find(signal.name()); it != events_.end()) {
        it->second.Invoke(signal);
    }
}

}  // namespace Zundrel::Engine
