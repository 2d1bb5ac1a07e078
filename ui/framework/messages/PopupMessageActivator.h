#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/IPauseController.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Vorn::UI::Views {

// Pauses the game and asks the accept-or-cancel message popup each time a checkable event is achieved;
// the game resumes after the answer, whatever it is.
class PopupMessageActivator : public Zundrel::Engine::Component {
public:
    std::string eventName;      // the checkable event to wait for
    std::string tittleMessage;  // title key
    std::string messageToShow;  // message key

    // Listens to the event's achievement while enabled.
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventName", &PopupMessageActivator::eventName);
        f.Field("tittleMessage", &PopupMessageActivator::tittleMessage);
        f.Field("messageToShow", &PopupMessageActivator::messageToShow);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PopupMessageActivator::canvasRoot_);
        f.Inject(&PopupMessageActivator::checkableEventsProvider_);
        f.Inject(&PopupMessageActivator::cancellationTokenProvider_);
        f.Inject(&PopupMessageActivator::pauseController_);
    }

private:
    void OnAchieved();
    Zundrel::Engine::Task<> ShowMessage();

    Zundrel::Views::ICanvasRoot* canvasRoot_ = nullptr;
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider_ = nullptr;
    Zundrel::Utils::ICancellationTokenProvider* cancellationTokenProvider_ = nullptr;
    Zundrel::Game::IPauseController* pauseController_ = nullptr;
    std::shared_ptr<Zundrel::CheckableEvents::ICheckableSimpleEvent> event_;  // listened to while enabled
    Zundrel::Engine::EventHandle listener_;
};

}  // namespace Vorn::UI::Views
