#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::CheckableEvents {

// A named flag of the level's blackboard. Fail clears it and notifies on every call, also when it was
// not achieved.
class ICheckableEvent {
public:
    virtual ~ICheckableEvent() = default;

    virtual const std::string& Name() const = 0;
    virtual bool Achieved() const = 0;
    // Add and remove fail handlers here.
    virtual Engine::Event<>& OnFail() = 0;
    virtual void Fail() = 0;
};

// A flag without a value. Achieve sets it and notifies on every call, also when it was already set;
// a reaction that must happen once tests Achieved first.
class ICheckableSimpleEvent : public ICheckableEvent {
public:
    virtual Engine::Event<>& OnAchieve() = 0;
    virtual void Achieve() = 0;
};

// A flag whose achievement hands a value to its listeners; the value is not kept.
template <typename T>
class ICheckableTypedEvent : public ICheckableEvent {
public:
    virtual Engine::Event<const T&>& OnAchieve() = 0;
    virtual void Achieve(const T& value) = 0;
};

}  // namespace Zundrel::CheckableEvents
