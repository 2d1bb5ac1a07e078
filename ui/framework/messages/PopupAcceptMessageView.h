#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/popups/PopupBaseView.h"

namespace Zundrel::Views {

// The general message box: optional title, message, one accept button, a layout that fits the text.
// Unlike the other popups, its waits end only after the fade-out; each leaves both texts empty.
class PopupAcceptMessageView : public PopupBaseView, public virtual IPopupAcceptMessageView {
public:
    Engine::Ref<Engine::LayoutGroup> layout;
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Text> title;              // may be empty
    Engine::Ref<Engine::Text> message;            // may be empty
    Engine::Ref<Engine::SceneObject> emptySpace;  // shown instead of an empty title; may be empty

    Engine::Task<> ShowAndWaitToAccept(const std::string& _messageKey,
                                       Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowAndWaitToAccept(const std::optional<std::vector<std::string>>& _messageKeys,
                                       Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowAndWaitToAccept(const std::string& _titleKey, const std::string& _messageKey,
                                       Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowAndWaitToAccept(const std::string& _titleKey,
                                       const std::optional<std::vector<std::string>>& _messageKeys,
                                       Engine::CancellationToken cancellationToken) override;
    Engine::Event<>& OnAcceptEvent() override { return onAcceptEvent_; }
    // With whatever texts the popup holds.
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken cancellationToken) override;

    // Puts the text into its component and switches that on; nothing without the component.
    void SetMessage(const std::string& value);
    void SetTitle(const std::string& value);
    Engine::Task<> WaitToAccept(Engine::CancellationToken cancellationToken);
    // Developer aid: three test keys through the list form, logged once accepted.
    void Test();

    template <class F>
    static void DeclareFields(F& f) {
        PopupBaseView::DeclareFields(f);
        f.Field("layout", &PopupAcceptMessageView::layout);
        f.Field("acceptButton", &PopupAcceptMessageView::acceptButton);
        f.Field("title", &PopupAcceptMessageView::title);
        f.Field("message", &PopupAcceptMessageView::message);
        f.Field("emptySpace", &PopupAcceptMessageView::emptySpace);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PopupBaseView::DeclareInjections(f);
        f.Inject(&PopupAcceptMessageView::localizationService_);
        f.Inject(&PopupAcceptMessageView::timeAdapter_);
    }

private:
    Engine::Task<> RunTest();

    Engine::Event<> onAcceptEvent_;
    Game::Localization::ILocalizationService* localizationService_ = nullptr;
    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    Engine::TaskCompletionSource<> hidden_;  // ends the waits answered by one press, after the fade-out
};

}  // namespace Zundrel::Views
