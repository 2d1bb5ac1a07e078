#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/timeline/TimelineAsset.h"

namespace Zundrel::Engine {

class PlayableDirector;
class SceneObject;

// A signal as it reaches a receiver.
struct TimelineSignal {
    const SignalMarker& marker;  // name, time and parameter
    SceneObject* object;         // the object parameter resolved through the bindings, or null
    PlayableDirector& director;
    bool jumped;  // passed over by setting the time rather than by playing

    std::string_view name() const { return marker.signal; }
    // The parameter as the arguments of a call by name.
    CallArgs Args() const;
};

// A component that hears the signals of the tracks bound to its object.
class ISignalReceiver {
public:
    virtual ~ISignalReceiver() = default;
    virtual void OnSignal(const TimelineSignal& signal) = 0;
};

// One reaction of a SignalReceiver: call `method` on the components of `target` (this object
// when unset), passing the signal's parameter to a member that takes one.
struct SignalReaction {
    std::string signal;
    Ref<SceneObject> target;
    std::string method;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("signal", &SignalReaction::signal);
        f.Field("target", &SignalReaction::target);
        f.Field("method", &SignalReaction::method);
    }
};

// Maps signal names to reactions set in scene data (methods called by name on components with
// a method table) and to events code adds to. A reaction that reaches no method is logged once.
class SignalReceiver : public Component, public ISignalReceiver {
public:
    std::vector<SignalReaction> reactions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("reactions", &SignalReceiver::reactions);
    }

    // The event raised when the named signal arrives (after the data reactions).
    Event<const TimelineSignal&>& On(std::string_view signalName);

    void OnSignal(const TimelineSignal& signal) override;

private:
    std::map<std::string, Event<const TimelineSignal&>, std::less<>> events_;
    std::vector<size_t> reported_;  // reactions already logged as reaching nothing
};

}  // namespace Zundrel::Engine
