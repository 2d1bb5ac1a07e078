/*
 * Declares the keyboard-and-mouse implementation of the same scheme interface the touch scheme
 * provides, so callers can use either one alike. Here the movement and look inputs are declared
 * fields of concrete types, not views searched for among the children. The getters forward the
 * stored references and give null for an empty one. Beyond that, the class listens to its
 * controller view to switch the cursor, which is why it needs OnDestroy as well as Awake.
 */
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/joysticks/KeyboardMouseInputs.h"
#include "game/input/views/GameInputKeyboardView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// The keyboard-and-mouse scheme: keys, W A S D walking and mouse look. While its controls are on
// screen the cursor is hidden and locked; once they have hidden the lock is released. Like the touch
// scheme, the scheme object itself counts as shown from the start.
class GameInputControllerPC final : public View, public virtual Game::Input::IGameInputController {
public:
    // Returned as the window of this scheme, and also the view whose events drive the cursor.
    // Awake reads it once, so it must be filled by then; assigning another view later does not
    // move the subscription.
    Engine::Ref<View> controllerView;
    // Kept apart from the single references below; a key view added as a field is not put in this
    // list by any code here.
    std::vector<Engine::Ref<View>> inputViews;
    // Filled in as a field, so unlike the touch scheme no search or separate liveness reference is
    // needed.
    Engine::Ref<GameMovementInputPC> movementInput;
    Engine::Ref<GameLookInputPC> lookInput;
    // The interaction controller reaches this view through InteractInputView() and sets its icon
    // for the selected item.
    Engine::Ref<GameInputKeyboardView> interactInputView;
    Engine::Ref<GameInputKeyboardView> dropItemInputView;
    Engine::Ref<GameInputKeyboardView> shootWeaponInputView;
    // Carries the same name as its getter, whereas the touch scheme keeps its counterpart in
    // rechargeWeaponAdView.
    Engine::Ref<GameInputKeyboardView> rewardedVideoAdView;
    Engine::Ref<GameInputKeyboardView> actionButtonInputView;
    Engine::Ref<GameInputKeyboardView> hintInputView;
    Engine::Ref<GameInputKeyboardView> standUpInputView;
    Engine::Ref<GameInputKeyboardView> bendDownInputView;
    Engine::Ref<GameInputKeyboardView> hidingPlaceInputView;
    Engine::Ref<GameInputKeyboardView> exitHidingPlaceInputView;
    Engine::Ref<GameInputKeyboardView> pauseGameInputView;
    // Handed out as OpenHintsInputButton(); the touch scheme names its field after the getter,
    // this one does not.
    Engine::Ref<GameInputKeyboardView> openDiaryInputView;
    Engine::Ref<GameInputKeyboardView> trapInputView;
    Engine::Ref<GameInputKeyboardView> cheaterInputView;
    // A view that implements IItemInfoView.
    Engine::Ref<View> itemInfoView;

    // Null when no view is assigned, as with the other getters that forward a reference.
    IWindow* ControllerView() const override { return controllerView.Get(); }
    IGameMovementInputView* MovementInput() const override { return movementInput.Get(); }
    IGameLookInputView* LookInput() const override { return lookInput.Get(); }
    IGameInputView* InteractInputView() const override { return interactInputView.Get(); }
    IGameInputView* DropItemInputView() const override { return dropItemInputView.Get(); }
    IGameInputView* ShootWeaponInputView() const override { return shootWeaponInputView.Get(); }
    IGameInputView* RewardedVideoAdView() const override { return rewardedVideoAdView.Get(); }
    IGameInputView* ActionButtonInputView() const override { return actionButtonInputView.Get(); }
    IGameInputView* HintInputView() const override { return hintInputView.Get(); }
    IGameInputView* StandUpInputView() const override { return standUpInputView.Get(); }
    IGameInputView* BendDownInputView() const override { return bendDownInputView.Get(); }
    IGameInputView* HidingPlaceInputView() const override { return hidingPlaceInputView.Get(); }
    IGameInputView* ExitHidingPlaceInputView() const override { return exitHidingPlaceInputView.Get(); }
    IGameInputView* PauseGameInputView() const override { return pauseGameInputView.Get(); }
    IGameInputView* OpenHintsInputButton() const override { return openDiaryInputView.Get(); }
    IGameInputView* TrapInputView() const override { return trapInputView.Get(); }
    IGameInputView* CheaterInputView() const override { return cheaterInputView.Get(); }
    // The cast runs on each call and gives null both for an empty reference and for a view that
    // does not implement the interface, so callers need only one check.
    IItemInfoView* ItemInfoView() const override { return dynamic_cast<IItemInfoView*>(itemInfoView.Get()); }
    // A reference to the member, not a copy: it must not outlive this scheme, and later changes to
    // the list show through it.
    const std::vector<Engine::Ref<View>>& InputViews() const override { return inputViews; }

    // Subscribes the cursor handlers after the base Awake; with no controller view assigned, the
    // cursor is never touched by this class.
    void Awake() override;
    // Takes the cursor handlers off again, so the controller view does not call into a destroyed
    // scheme.
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        // Declares the fields inherited from the base view before adding this class's own.
        View::DeclareFields(f);
        using T = GameInputControllerPC;
        f.Field("controllerView", &T::controllerView);
        f.Field("inputViews", &T::inputViews);
        f.Field("movementInput", &T::movementInput);
        f.Field("lookInput", &T::lookInput);
        f.Field("interactInputView", &T::interactInputView);
        f.Field("dropItemInputView", &T::dropItemInputView);
        f.Field("shootWeaponInputView", &T::shootWeaponInputView);
        f.Field("rewardedVideoAdView", &T::rewardedVideoAdView);
        f.Field("actionButtonInputView", &T::actionButtonInputView);
        f.Field("hintInputView", &T::hintInputView);
        f.Field("standUpInputView", &T::standUpInputView);
        f.Field("bendDownInputView", &T::bendDownInputView);
        f.Field("hidingPlaceInputView", &T::hidingPlaceInputView);
        f.Field("exitHidingPlaceInputView", &T::exitHidingPlaceInputView);
        f.Field("pauseGameInputView", &T::pauseGameInputView);
        // The declared name follows the member, not the getter, so this differs from the touch
        // scheme's "openHintsInputButton".
        f.Field("openDiaryInputView", &T::openDiaryInputView);
        f.Field("trapInputView", &T::trapInputView);
        f.Field("cheaterInputView", &T::cheaterInputView);
        f.Field("itemInfoView", &T::itemInfoView);
    }

private:
    // Handlers for the controller view's show and hide events. Both do nothing when the world has
    // no input service.
    void LockCursor();
    void ReleaseCursor();

    Engine::Ref<View> listened_;  // the controller view whose show and hide move the cursor
};

}  // namespace Zundrel::Views::Input
