/*
 * Declares the touch implementation of the input-scheme interface, which lets callers reach the
 * controls without knowing which scheme is active. Most controls are references filled in through
 * DeclareFields and handed out as interface pointers by one-line getters. The movement and look
 * views are not declared as fields, because Awake searches for them. Callers must therefore expect
 * null from a getter, either for an unfilled reference or before Awake has run.
 */
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/views/GameInputButtonView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The touch scheme: on-screen buttons, the walking joystick and the look control found among its
// children. The scheme object itself never fades (its controller view does), so it counts as shown
// from the start and its children stay switched on.
class GameInputControllerMobile final : public View, public virtual Game::Input::IGameInputController {
public:
    // Returned by ControllerView() as the window to show and hide for this scheme's controls,
    // separate from the scheme object itself.
    Engine::Ref<View> controllerView;
    // A list of its own: nothing here fills it from the single references below, so a button added
    // as a field does not join it by itself.
    std::vector<Engine::Ref<View>> inputViews;
    // The interaction controller changes this button's icon to suit the selected item.
    Engine::Ref<GameInputButtonView> interactInputView;
    // Shown when a droppable item is grabbed and hidden again on a drop.
    Engine::Ref<GameInputButtonView> dropItemInputView;
    Engine::Ref<GameInputButtonView> shootWeaponInputView;
    // Handed out as RewardedVideoAdView(), so the field and its getter differ in name.
    Engine::Ref<GameInputButtonView> rechargeWeaponAdView;
    Engine::Ref<GameInputButtonView> actionButtonInputView;
    Engine::Ref<GameInputButtonView> hintInputView;
    Engine::Ref<GameInputButtonView> standUpInputView;
    Engine::Ref<GameInputButtonView> bendDownInputView;
    Engine::Ref<GameInputButtonView> hidingPlaceInputView;
    Engine::Ref<GameInputButtonView> exitHidingPlaceInputView;
    Engine::Ref<GameInputButtonView> pauseGameInputView;
    Engine::Ref<GameInputButtonView> openHintsInputButton;
    Engine::Ref<GameInputButtonView> trapInputView;
    Engine::Ref<GameInputButtonView> cheaterInputView;
    // A view that implements IItemInfoView.
    Engine::Ref<View> itemInfoView;

    // Like the other one-line getters, passes on whatever the reference holds, so the result is
    // null when it is empty.
    IWindow* ControllerView() const override { return controllerView.Get(); }
    // Null until Awake has found the view, and null again once that view is destroyed; ask again
    // rather than keep the pointer.
    IGameMovementInputView* MovementInput() const override;
    IGameLookInputView* LookInput() const override;
    IGameInputView* InteractInputView() const override { return interactInputView.Get(); }
    IGameInputView* DropItemInputView() const override { return dropItemInputView.Get(); }
    IGameInputView* ShootWeaponInputView() const override { return shootWeaponInputView.Get(); }
    IGameInputView* RewardedVideoAdView() const override { return rechargeWeaponAdView.Get(); }
    IGameInputView* ActionButtonInputView() const override { return actionButtonInputView.Get(); }
    IGameInputView* HintInputView() const override { return hintInputView.Get(); }
    IGameInputView* StandUpInputView() const override { return standUpInputView.Get(); }
    IGameInputView* BendDownInputView() const override { return bendDownInputView.Get(); }
    IGameInputView* HidingPlaceInputView() const override { return hidingPlaceInputView.Get(); }
    IGameInputView* ExitHidingPlaceInputView() const override { return exitHidingPlaceInputView.Get(); }
    IGameInputView* PauseGameInputView() const override { return pauseGameInputView.Get(); }
    IGameInputView* OpenHintsInputButton() const override { return openHintsInputButton.Get(); }
    IGameInputView* TrapInputView() const override { return trapInputView.Get(); }
    IGameInputView* CheaterInputView() const override { return cheaterInputView.Get(); }
    IItemInfoView* ItemInfoView() const override;
    // Returns the member itself, not a copy, so the reference is valid only as long as this scheme
    // object.
    const std::vector<Engine::Ref<View>>& InputViews() const override { return inputViews; }

    // Starts hiding the item-information view; nobody waits for it.
    void HideItemInfoView(Engine::CancellationToken token);

    // Calls the base Awake first, then marks the scheme visible and looks up the movement and look
    // views.
    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        // The base view's fields are declared first; leaving this call out would drop them from
        // this class.
        View::DeclareFields(f);
        using T = GameInputControllerMobile;
        // Each string is written separately from its member, so renaming a member leaves the
        // field's declared name unchanged. A new reference needs a line here to be declared at
        // all.
        f.Field("controllerView", &T::controllerView);
        f.Field("inputViews", &T::inputViews);
        f.Field("interactInputView", &T::interactInputView);
        f.Field("dropItemInputView", &T::dropItemInputView);
        f.Field("shootWeaponInputView", &T::shootWeaponInputView);
        f.Field("rechargeWeaponAdView", &T::rechargeWeaponAdView);
        f.Field("actionButtonInputView", &T::actionButtonInputView);
        f.Field("hintInputView", &T::hintInputView);
        f.Field("standUpInputView", &T::standUpInputView);
        f.Field("bendDownInputView", &T::bendDownInputView);
        f.Field("hidingPlaceInputView", &T::hidingPlaceInputView);
        f.Field("exitHidingPlaceInputView", &T::exitHidingPlaceInputView);
        f.Field("pauseGameInputView", &T::pauseGameInputView);
        f.Field("openHintsInputButton", &T::openHintsInputButton);
        f.Field("trapInputView", &T::trapInputView);
        f.Field("cheaterInputView", &T::cheaterInputView);
        f.Field("itemInfoView", &T::itemInfoView);
    }

private:
    // Set in Awake and read only through the getters, which check the matching component reference
    // first. Using these pointers directly would skip that check.
    IGameMovementInputView* gameMovementInputView_ = nullptr;
    IGameLookInputView* gameLookInputView_ = nullptr;
    Engine::Ref<Engine::Component> movementComponent_;  // to see the found views die
    Engine::Ref<Engine::Component> lookComponent_;
};

}  // namespace Zundrel::Views::Input
