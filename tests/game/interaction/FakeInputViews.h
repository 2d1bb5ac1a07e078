/*
 * Stands in for the on-screen controls and for what holds or gates them, so that a test can drive
 * them by hand and read back what was done. A view applies a show or hide before the call returns
 * and can write it to a list shared with other views, which keeps the order across views. The
 * scheme hands out the views a test assigned, and null for the others. The condition answers from
 * a field, and a test raises its event directly.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"
#include "ui/framework/interface/IShowViewCondition.h"

// The shared controls a reaction shows and hides, and a scheme that holds them, for the interaction
// tests. Each view records its state and appends "show <name>" or "hide <name>" to `calls` when given.
namespace Zundrel::Game::Interaction::Testing {

class FakeInputView final : public Engine::Component, public virtual Views::Input::IGameInputView {
public:
    // Not owned, so the list must outlive the last show or hide. With null nothing is recorded,
    // but the state fields still change.
    std::vector<std::string>* calls = nullptr;
    bool visible = false;
    std::string text;
    Engine::AssetRef<Engine::Sprite> icon;
    bool interactable = true;
    // Grows only through ForceAction. Tap raises the same event without counting, so a test can
    // tell a forced action from a tap.
    int forced = 0;
    // The token of the latest show, whichever overload was called; Hide leaves it alone.
    Engine::CancellationToken lastShowToken;

    // A tap of the player.
    void Tap() { onActionBegin_.Invoke(); }
    // Lets a test check that the code it exercises has subscribed to the action, or has let go of
    // it.
    size_t Listeners() const { return onActionBegin_.Count(); }

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return visible; }
    // Input does not give back what SetInput received: the value is dropped and the answer is a
    // default one.
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Game::Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override { icon = std::move(sprite); }
    void ChangeText(const std::string& value) override { text = value; }
    void ForceAction() override {
        // Counted before the event goes out, so a listener that reads `forced` already sees this
        // call.
        ++forced;
        onActionBegin_.Invoke();
    }
    void CanInteract(bool value) override { interactable = value; }
    // Show and Hide do not raise these two events; a test that needs them invokes them through the
    // accessors.
    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    // The token is stored but not checked, so a show under a cancelled token still makes the view
    // visible. A caller that does not await the task sees the effect too.
    Engine::Task<> Show(Engine::CancellationToken token) override {
        lastShowToken = token;
        visible = true;
        Note("show ");
        return Engine::CompletedTask();
    }
    // The duration and the window are ignored. Forwarding keeps it at one note for one call.
    Engine::Task<> Show(float, Engine::CancellationToken token) override { return Show(token); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken token) override { return Show(token); }
    // Hiding a hidden view is noted again, so a list can reveal repeated calls.
    Engine::Task<> Hide(Engine::CancellationToken) override {
        visible = false;
        Note("hide ");
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(float, Engine::CancellationToken token) override { return Hide(token); }

private:
    void Note(const char* what) {
        if (calls != nullptr) {
            // `what` ends in a space: "hide " on an object named "Trap" is noted as "hide Trap".
            calls->push_back(what + gameObject().name);
        }
    }

    Engine::Event<> onActionBegin_, onShow_, onHide_;
};

// A control scheme whose shared controls are the views a test sets.
class FakeScheme final : public Input::IGameInputController {
public:
    // Views are borrowed, not owned. One left null looks to callers like a scheme without that
    // control.
    FakeInputView* action = nullptr;
    FakeInputView* reward = nullptr;
    FakeInputView* hint = nullptr;
    FakeInputView* trap = nullptr;
    FakeInputView* bendDown = nullptr;
    FakeInputView* pause = nullptr;
    FakeInputView* openHints = nullptr;
    // Independent of the pointers above: setting `action` does not add it here, so a test that
    // needs both fills both.
    std::vector<Engine::Ref<Views::View>> views;

    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return nullptr; }
    Views::Input::IGameLookInputView* LookInput() const override { return nullptr; }
    Views::Input::IGameInputView* InteractInputView() const override { return nullptr; }
    Views::Input::IGameInputView* DropItemInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return reward; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return action; }
    Views::Input::IGameInputView* HintInputView() const override { return hint; }
    Views::Input::IGameInputView* StandUpInputView() const override { return nullptr; }
    Views::Input::IGameInputView* BendDownInputView() const override { return bendDown; }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return pause; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return openHints; }
    Views::Input::IGameInputView* TrapInputView() const override { return trap; }
    Views::Input::IGameInputView* CheaterInputView() const override { return nullptr; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return views; }
};

// A show condition with a switch for its answer; it counts how often it was asked.
class FakeShowCondition final : public Views::ShowViewCondition {
public:
    bool met = true;
    int asked = 0;

    bool ConditionIsMet() override {
        ++asked;
        return met;
    }
    Engine::Event<>& OnConditionsDirtyEvent() override { return dirty; }

    // Changing `met` does not raise this; a test invokes it when the asker should look again.
    Engine::Event<> dirty;
};

}  // namespace Zundrel::Game::Interaction::Testing
