#include "ui/framework/helpers/LockButtonUntilCheckableEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void LockButtonUntilCheckableEvent::Start() {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        Engine::Log::Error("LockButtonUntilCheckableEvent on '" + gameObject().name +
                           "': field 'button' is not set");
        return;
    }
    target->interactable = false;
    if (checkableEventsProvider == nullptr) {
        Engine::Log::Error("LockButtonUntilCheckableEvent on '" + gameObject().name +
                           "': field 'checkableEventsProvider' was not injected");
        return;
    }
    event_ = checkableEventsProvider->GetCheckableEvent(eventName);
    event_->OnAchieve().Add(this, &LockButtonUntilCheckableEvent::Unlock);
    // An event achieved before the button existed unlocks it as well.
    if (event_->Achieved()) {
        Unlock();
    }
}

void LockButtonUntilCheckableEvent::OnDestroy() {
    if (event_ != nullptr) {
        event_->OnAchieve().Remove(this, &LockButtonUntilCheckableEvent::Unlock);
    }
}

void LockButtonUntilCheckableEvent::Unlock() {
    if (Engine::Button* target = button.Get()) {
        target->interactable = true;
    }
}

}  // namespace Zundrel::Views
