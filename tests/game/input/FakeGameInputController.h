#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"

namespace Zundrel::Game::Input::Testing {

// Counts its shows, hides and forced presses; shown until hidden. A forced press raises OnActionBegin.
class FakeWindow : public virtual Views::IWindow {
public:
    // Each request adds one here, even when the window is already in the state asked for: two
    // shows in a row give 2.
    int shows = 0;
    int hides = 0;
    // Starts true, so a view counts as visible before the first Show. A test about appearing has
    // to hide it first.
    bool shown = true;

    // Show and Hide do not raise these two events. A test that needs one raised invokes it through
    // the returned reference.
    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    // The count and the flag change before the completed task is returned, so a caller sees the
    // result without running a frame. The token is not looked at.
    Engine::Task<> Show(Engine::CancellationToken) override {
        ++shows;
        shown = true;
        return Engine::CompletedTask();
    }
    // The overloads drop their extra argument and forward, so a call through one of them still
    // counts exactly once.
    Engine::Task<> Show(float, Engine::CancellationToken token) override { return Show(token); }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken token) override { return Show(token); }
    Engine::Task<> Hide(Engine::CancellationToken) override {
        ++hides;
        shown = false;
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(float, Engine::CancellationToken token) override { return Hide(token); }

private:
    Engine::Event<> onShow_, onHide_;
};

// A button that is pressed by calling ForceAction; nothing else in this class raises the press.
class FakeInputView final : public FakeWindow, public Views::Input::IGameInputView {
public:
    // Presses so far, whether or not the button was shown at the time.
    int forced = 0;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    // The interface returns a reference, so there is no null to answer with. Throwing makes an
    // unexpected use fail the test at the call.
    Engine::Transform& Transform() const override { throw std::logic_error("no transform"); }
    bool Visible() const override { return shown; }
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string&) override {}
    // Counted before the event is raised, so a handler that reads the count already sees its own
    // press: 1 during the first.
    void ForceAction() override {
        ++forced;
        onActionBegin_.Invoke();
    }
    void CanInteract(bool) override {}

private:
    Engine::Event<> onActionBegin_;
};

// Movement control whose begin and end a test raises itself through the two events.
class FakeMovementInputView final : public FakeWindow, public Views::Input::IGameMovementInputView {
public:
    // Null until a test sets it, and not owned: the transform has to outlive its use here.
    Engine::RectTransform* rect = nullptr;

    Engine::RectTransform* RectTransform() const override { return rect; }
    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Event<>& OnActionEnd() override { return onActionEnd_; }
    bool Visible() const override { return shown; }
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(float, float) override {}
    // Does not raise OnActionEnd. A test that wants the end of a movement invokes the event
    // itself.
    void SetToOrigin() override {}

private:
    Engine::Event<> onActionBegin_, onActionEnd_;
};

// A control scheme whose views are public members (the look, item-info and controller views are absent).
class FakeGameInputController final : public IGameInputController {
public:
    // Mutable because the const getters below return non-const pointers to these members. The
    // pointers stay valid only as long as this controller.
    mutable FakeMovementInputView movement;
    mutable FakeInputView interact, drop, shoot, rewarded, action, hint, standUp, bendDown, hidingPlace,
        exitHidingPlace, pause, openHints, trap, cheater;
    // Starts empty and is not filled from the members above; a test adds the views it wants
    // walked.
    std::vector<Engine::Ref<Views::View>> inputViews;  // the scheme's views, for a test that walks them

    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return &movement; }
    Views::Input::IGameLookInputView* LookInput() const override { return nullptr; }
    Views::Input::IGameInputView* InteractInputView() const override { return &interact; }
    Views::Input::IGameInputView* DropItemInputView() const override { return &drop; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return &shoot; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return &rewarded; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return &action; }
    Views::Input::IGameInputView* HintInputView() const override { return &hint; }
    Views::Input::IGameInputView* StandUpInputView() const override { return &standUp; }
    Views::Input::IGameInputView* BendDownInputView() const override { return &bendDown; }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return &hidingPlace; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return &exitHidingPlace; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return &pause; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return &openHints; }
    Views::Input::IGameInputView* TrapInputView() const override { return &trap; }
    Views::Input::IGameInputView* CheaterInputView() const override { return &cheater; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return inputViews; }
};

}  // namespace Zundrel::Game::Input::Testing
