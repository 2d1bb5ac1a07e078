#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::Views {

// Keeps a button locked until a checkable event is achieved, also one achieved before the button
// started; a later fail does not lock it again.
class LockButtonUntilCheckableEvent final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    std::string eventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &LockButtonUntilCheckableEvent::button);
        f.Field("eventName", &LockButtonUntilCheckableEvent::eventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&LockButtonUntilCheckableEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    void Unlock();

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;  // the event listened to
};

}  // namespace Zundrel::Views
