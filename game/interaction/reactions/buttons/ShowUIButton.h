#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IShowUIButton.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "ui/framework/interface/IShowViewCondition.h"

namespace Zundrel::Game::Player {
class IItemsGrabber;
class IPlayer;
}  // namespace Zundrel::Game::Player

namespace Zundrel::Game::Interaction {

using ShowConditions = std::optional<std::vector<Engine::Ref<Views::ShowViewCondition>>>;

// What every contextual button shares: its show conditions, label and icon, its three events, and its
// click registrations on the scheme's shared controls, which it takes back when it is destroyed so a
// control never calls a button that is gone.
class ShowUIButtonCore : public Views::IShowUIButton {
public:
    // Absent from the scene data: no list at all, which the bases read differently from an empty one.
    ShowConditions conditions;
    // Localisation key of the label.
    std::string actionName;
    Engine::AssetRef<Engine::Sprite> icon;

    Engine::Event<>& OnClickView() override { return onClickView_; }
    Engine::Event<>& OnShowView() override { return onShowView_; }
    Engine::Event<>& OnHideView() override { return onHideView_; }
    void OnShowButton() override { onShowView_.Invoke(); }
    void OnHideButton() override { onHideView_.Invoke(); }
    const ShowConditions& Conditions() const override { return conditions; }

    // What a tap on the control does while this button is registered on it.
    virtual void ClickView() = 0;

protected:
    // Asks the conditions in order and stops at the first unmet one; an empty list is met.
    bool ConditionsMet(bool missingListMet) const;
    // The current scheme's control, or null when there is no scheme or no such control.
    using ViewOfScheme = Views::Input::IGameInputView* (Input::IGameInputController::*)() const;
    static Views::Input::IGameInputView* SchemeView(const Input::IGameInputControllerManager* gameInput,
                                                    ViewOfScheme which);
    // One more registration of ClickView on the control's OnActionBegin.
    void ListenClicks(Views::Input::IGameInputView& view);
    // Takes back one registration on the control; false when this button had none there.
    bool StopListeningClicks(Views::Input::IGameInputView& view);
    // Takes back every registration still held (on destruction).
    void StopListeningEverywhere();
    // OnShowView or OnHideView for a show or hide of the control, with a trace record of it.
    void ShownOn(Views::Input::IGameInputView& view, const std::string& objectName);
    void HiddenFrom(Views::Input::IGameInputView& view, const std::string& objectName);
    static std::string Localized(Localization::ILocalizationService* localization, const std::string& key);

    Engine::Event<> onClickView_;
    Engine::Event<> onShowView_;
    Engine::Event<> onHideView_;

private:
    std::vector<Engine::InterfaceRef<Views::Input::IGameInputView>> listened_;  // one entry per registration
};

// A button shown while the object it sits on is selected.
class ShowUIButtonOnSelect : public OnSelect, public ShowUIButtonCore {
public:
    bool forceUnSelectAfterClickButton = false;

    void Inject(Input::IGameInputControllerManager* gameInputControllerManager,
                Localization::ILocalizationService* locService);

    // A missing list is not met.
    bool MetAllConditions() const override { return ConditionsMet(false); }
    // Raises OnClickView, then unselects the object when told to.
    void ClickView() override;
    void OnDestroy() override { StopListeningEverywhere(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &ShowUIButtonOnSelect::conditions);
        f.Field("actionName", &ShowUIButtonOnSelect::actionName);
        f.Field("icon", &ShowUIButtonOnSelect::icon);
        f.Field("forceUnSelectAfterClickButton", &ShowUIButtonOnSelect::forceUnSelectAfterClickButton);
    }

protected:
    Input::IGameInputControllerManager* gameInput = nullptr;            // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
};

// A button shown while the item it sits on is in the hand.
class ShowUIButtonOnGrabDrop : public OnGrabDrop, public ShowUIButtonCore {
public:
    void Inject(Input::IGameInputControllerManager* gameInputControllerManager,
                Localization::ILocalizationService* locService);

    // A missing list is not met.
    bool MetAllConditions() const override { return ConditionsMet(false); }
    void ClickView() override { onClickView_.Invoke(); }
    void OnDestroy() override { StopListeningEverywhere(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &ShowUIButtonOnGrabDrop::conditions);
        f.Field("actionName", &ShowUIButtonOnGrabDrop::actionName);
        f.Field("icon", &ShowUIButtonOnGrabDrop::icon);
    }

protected:
    Input::IGameInputControllerManager* gameInput = nullptr;            // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
};

// A button shown while the player holds any item: it follows the player's grabber.
class ShowUIButtonOnPlayerGrabDrop : public Engine::Component, public ShowUIButtonCore {
public:
    // The player whose grabber is followed; kinds inject it.
    Player::IPlayer* player = nullptr;

    // A missing list is met.
    bool MetAllConditions() const override { return ConditionsMet(true); }
    void ClickView() override { onClickView_.Invoke(); }
    // Follows the grabber's item-grabbed and item-dropped events.
    void Start() override;
    void OnDestroy() override;

    virtual void OnGrab(IGrabbable* grabbable);
    virtual void OnDrop();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditions", &ShowUIButtonOnPlayerGrabDrop::conditions);
        f.Field("actionName", &ShowUIButtonOnPlayerGrabDrop::actionName);
        f.Field("icon", &ShowUIButtonOnPlayerGrabDrop::icon);
    }

protected:
    Player::IItemsGrabber* Grabber() const { return grabber_.Get(); }

private:
    Engine::InterfaceRef<Player::IItemsGrabber> grabber_;
    Engine::EventHandle grabbedHandle_;
    Engine::EventHandle droppedHandle_;
};

}  // namespace Zundrel::Game::Interaction
