#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "ui/framework/interface/IPopupUIView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Data::Economy {
class IPurchasable;
}

namespace Zundrel::Views {

// A popup with a message built from several keys, relabelled buttons and a cancel button that appears
// only after a delay of game time. Its waits end at the press, while it fades out.
class PopupUIView : public View, public virtual IPopupUIView {
public:
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Text> acceptText;
    Engine::Ref<Engine::Text> cancelText;
    float cancelButtonAppearDelay = 0.0f;  // seconds the cancel button stays hidden
    Engine::Ref<Engine::Image> iconImage;  // hidden by both questions

    // True for accept, false for cancel. Empty label keys leave the labels as they are; no message
    // list leaves the message as it is.
    virtual Engine::Task<bool> ShowAcceptCancelPopUp(const std::optional<std::vector<std::string>>& messages,
                                                     const std::string& accept, const std::string& cancel,
                                                     Engine::CancellationToken cancellationToken);
    // Starts the accept-or-cancel question with these keys and ends at once; the item is not used.
    virtual Engine::Task<> ShowPuchasePopUp(Data::Economy::IPurchasable* purchasableItem,
                                            const std::optional<std::vector<std::string>>& messages,
                                            const std::string& accept, const std::string& cancel,
                                            Engine::CancellationToken cancellationToken);
    void SetMessageText(const std::string& value);
    // Only the accept button; always ends with true.
    Engine::Task<bool> ShowAcceptPopUp(const std::optional<std::vector<std::string>>& messages,
                                       const std::string& accept,
                                       Engine::CancellationToken cancellationToken);

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("acceptButton", &PopupUIView::acceptButton);
        f.Field("cancelButton", &PopupUIView::cancelButton);
        f.Field("messageText", &PopupUIView::messageText);
        f.Field("acceptText", &PopupUIView::acceptText);
        f.Field("cancelText", &PopupUIView::cancelText);
        f.Field("cancelButtonAppearDelay", &PopupUIView::cancelButtonAppearDelay);
        f.Field("iconImage", &PopupUIView::iconImage);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&PopupUIView::timeAdapter_);
        f.Inject(&PopupUIView::localizationService_);
    }

private:
    // Reveals the cancel button after the delay, if this call is still waiting then.
    Engine::Task<> RevealCancelButton(Engine::TaskCompletionSource<bool> answer);
    void SetMessages(const std::optional<std::vector<std::string>>& messages);
    void Relabel(const Engine::Ref<Engine::Text>& label, const std::string& key);
    // Ends one wait: drops its listeners, and when no other wait is pending every run-time listener of
    // the buttons, and starts the hide.
    void EndWait(const Engine::Ref<Engine::Button>& accept, Engine::EventHandle acceptListener,
                 const Engine::Ref<Engine::Button>& cancel, Engine::EventHandle cancelListener,
                 Engine::CancellationToken cancellationToken);

    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    Game::Localization::ILocalizationService* localizationService_ = nullptr;
    int pendingWaits_ = 0;  // overlapping waits; the last one answered hides the popup
};

}  // namespace Zundrel::Views
