/*
 * Implements named flags that can be achieved and failed, one kind plain and one carrying a value.
 * Both store the new state before they invoke their event, so a listener that reads Achieved()
 * sees the result of the call. The plain kind also records the change before its listeners run,
 * which puts it in the trace ahead of changes they cause.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/trace/Trace.h"
#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::CheckableEvents {

// A named flag; every Achieve and Fail notifies, whatever the flag was, and goes into the run's trace.
class CheckableEvent final : public ICheckableSimpleEvent {
public:
    explicit CheckableEvent(std::string name) : name_(std::move(name)) {}

    Engine::Event<>& OnAchieve() override { return onAchieve_; }
    void Achieve() override {
        achieved_ = true;
        TraceChange();
        onAchieve_.Invoke();
    }
    const std::string& Name() const override { return name_; }
    bool Achieved() const override { return achieved_; }
    Engine::Event<>& OnFail() override { return onFail_; }
    void Fail() override {
        achieved_ = false;
        TraceChange();
        onFail_.Invoke();
    }

private:
    // Takes the label from achieved_, so it must be called after the flag is set.
    void TraceChange() const {
        if (Engine::Trace::IsEnabled()) {
            Engine::Trace::Record("checkable", achieved_ ? "Achieve" : "Fail", {{"event", name_}});
        }
    }

    Engine::Event<> onFail_;
    Engine::Event<> onAchieve_;
    const std::string name_;
    bool achieved_ = false;
};

// A named flag whose achievement hands a value to the listeners; the value is not kept.
template <typename T>
class CheckableTypedEvent final : public ICheckableTypedEvent<T> {
public:
    explicit CheckableTypedEvent(std::string name) : name_(std::move(name)) {}

    Engine::Event<const T&>& OnAchieve() override { return onAchieve_; }
    void Achieve(const T& value) override {
        achieved_ = true;
        // Listeners get a reference to the caller's value; one that needs it later has to copy it.
        onAchieve_.Invoke(value);
    }
    const std::string& Name() const override { return name_; }
    bool Achieved() const override { return achieved_; }
    Engine::Event<>& OnFail() override { return onFail_; }
    void Fail() override {
        achieved_ = false;
        // Failing passes no value, even when the flag was achieved with one.
        onFail_.Invoke();
    }

private:
    Engine::Event<> onFail_;
    Engine::Event<const T&> onAchieve_;
    const std::string name_;
    bool achieved_ = false;
};

}  // namespace Zundrel::CheckableEvents
