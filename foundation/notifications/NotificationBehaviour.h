#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/interface/INotificationBehaviour.h"
#include "foundation/interface/IPersistentDataSaver.h"

namespace Zundrel::Game::Notifications {

// A notification badge named by its event name; its two flags are persisted by a
// NotificationBehaviourSaverListener on the same object. Every write of a flag ends in a save.
class NotificationBehaviour final : public Engine::Component,
                                    public INotificationBehaviour,
                                    public Data::Persistence::IPersistentDataSaver {
public:
    Engine::Event<>& OnNotification() override { return onNotification_; }
    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    Engine::Event<>& OnSave() override { return onSave_; }
    Engine::Event<bool>& OnCanShow() { return onCanShow_; }
    Engine::Event<bool>& OnIsWatched() { return onIsWatched_; }

    const std::string& EventName() const override { return eventName; }
    bool CanShowNotification() const override { return canShow && !isWatched; }
    bool IsWatched() const override { return isWatched; }
    void SetIsWatched(bool value) override;
    bool CanShow() const override { return canShow; }
    void SetCanShow(bool value) override;
    void Initialize() override { onInitialize_.Invoke(); }
    void DoNotification() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventName", &NotificationBehaviour::eventName);
        f.Field("isWatched", &NotificationBehaviour::isWatched);
        f.Field("canShow", &NotificationBehaviour::canShow);
    }

    std::string eventName;   // editor-set: the notification's name
    bool isWatched = false;  // the player has seen it
    bool canShow = false;    // it may be shown

private:
    Engine::Event<> onNotification_;
    Engine::Event<> onInitialize_;
    Engine::Event<> onSave_;
    Engine::Event<bool> onCanShow_;
    Engine::Event<bool> onIsWatched_;
};

}  // namespace Zundrel::Game::Notifications
