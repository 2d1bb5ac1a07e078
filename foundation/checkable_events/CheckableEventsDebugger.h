#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::CheckableEvents {

// One flag as the debugger shows it, kept up to date by the flag's events.
class CheckableEventDebug {
public:
    explicit CheckableEventDebug(std::shared_ptr<ICheckableSimpleEvent> checkableEvent);
    ~CheckableEventDebug();
    CheckableEventDebug(const CheckableEventDebug&) = delete;
    CheckableEventDebug& operator=(const CheckableEventDebug&) = delete;

    std::string name;
    bool achieved = false;

private:
    std::shared_ptr<ICheckableSimpleEvent> event_;
    Engine::EventHandle onAchieve_;
    Engine::EventHandle onFail_;
};

// Lists, for inspection, every flag created after it and whether it is achieved.
class CheckableEventsDebugger final : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CheckableEventsDebugger::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    const std::vector<std::unique_ptr<CheckableEventDebug>>& checkableEvents() const {
        return checkableEvents_;
    }

    ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected when bound

private:
    void OnAddCheckableEvent(const std::string& name);

    std::vector<std::unique_ptr<CheckableEventDebug>> checkableEvents_;  // in creation order
    Engine::EventHandle onAdd_;
};

}  // namespace Zundrel::CheckableEvents
