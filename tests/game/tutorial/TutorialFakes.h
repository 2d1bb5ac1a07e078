/*
 * Supplies the fake controls, views, interactables and labels that the tutorial tests run on, and
 * a small world that wires them together. FakeScheme hands its controls to the code under test
 * through the manager's current controller, while views are reached through the canvas and labels
 * through the preview. Tests raise the public events and read the public flags, counters and lists
 * directly. Shows, hides and messages return finished tasks, so their effects are visible as soon
 * as the call returns. TutorialWorld is the base a fixture derives from, and the order of its
 * members decides what is built first and destroyed last.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/ui/Text.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IHUD.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/tutorial/ControlsTutorial.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/Fakes.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/menus/interface/ITouchScreenTutorialView.h"

// Stand-ins for what the tutorial and its steps reach: controls, views, interactables, labels.
namespace Zundrel::Game::Tutorial::Testing {

// A window whose shows and hides end at once; a hide also ends its highlight, as a view's does.
template <class I>
class FakeControl : public virtual I {
public:
    bool visible = false;
    bool highlight = false;
    // Counts calls, not changes: showing a control that is already visible adds one more.
    int shows = 0;
    int hides = 0;
    // onAction is the common name for a use of the control; the derived fakes return it from
    // OnActionBegin, so a test can raise it the same way for a button, the movement or the look
    // control.
    Engine::Event<> onShow, onHide, onAction;

    Engine::Event<>& OnShow() override { return onShow; }
    Engine::Event<>& OnHide() override { return onHide; }
    void SetHighLight(bool value) override { highlight = value; }
    // The overloads differ in their extra argument alone, and that is ignored: a show with a
    // duration ends as promptly as one without. The token isn't looked at either, so a cancelled
    // one doesn't stop the show.
    Engine::Task<> Show(Engine::CancellationToken) override { return Shown(); }
    Engine::Task<> Show(float, Engine::CancellationToken) override { return Shown(); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken) override { return Shown(); }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Hidden(); }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { return Hidden(); }

private:
    // The flag is set before the event is raised, so a handler of onShow already sees the control
    // as visible. The highlight is left alone, which lets such a handler set it and have it last.
    Engine::Task<> Shown() {
        ++shows;
        visible = true;
        onShow.Invoke();
        return Engine::CompletedTask();
    }
    // Both flags are cleared before onHide is raised. A highlight therefore has to be set again
    // after each hide, which tests use to find out whether a step is still listening to onShow.
    Engine::Task<> Hidden() {
        ++hides;
        visible = false;
        highlight = false;
        onHide.Invoke();
        return Engine::CompletedTask();
    }
};

// A button that acts when onAction is raised, by the test or through ForceAction. Neither way
// looks at visible, so a hidden button can be pressed too.
class FakeButton final : public FakeControl<Views::Input::IGameInputView> {
public:
    Engine::Event<>& OnActionBegin() override { return onAction; }
    // The interface returns a reference, so there is no null to give back; throwing makes an
    // unexpected use show up at once.
    Engine::Transform& Transform() const override { throw std::logic_error("no transform"); }
    bool Visible() const override { return visible; }
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string&) override {}
    void ForceAction() override { onAction.Invoke(); }
    // Ignored, so code that forbids interaction does not stop a test from raising onAction.
    void CanInteract(bool) override {}
};

// Input is a default value whatever SetInput was given, and SetInput raises no event. A test that
// wants movement raises onAction itself, and onEnd for its end.
class FakeMovement final : public FakeControl<Views::Input::IGameMovementInputView> {
public:
    Engine::Event<> onEnd;
    Engine::RectTransform* RectTransform() const override { return nullptr; }
    Engine::Event<>& OnActionBegin() override { return onAction; }
    Engine::Event<>& OnActionEnd() override { return onEnd; }
    bool Visible() const override { return visible; }
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(float, float) override {}
    void SetToOrigin() override {}
};

// Stays available whatever SetAvailable is told, and its Input does not follow SetInput; a look is
// simulated by raising onAction.
class FakeLook final : public FakeControl<Views::Input::IGameLookInputView> {
public:
    Engine::Event<>& OnActionBegin() override { return onAction; }
    bool Visible() const override { return visible; }
    bool Available() const override { return true; }
    void SetAvailable(bool) override {}
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(float, float) override {}
};

// A control scheme holding the fake controls above.
class FakeScheme final : public Input::IGameInputController {
public:
    // Held by value, so the pointers handed out by the getters are valid just as long as the
    // scheme. Tests use these members directly to raise events and read flags.
    FakeMovement movement;
    FakeLook look;
    FakeButton interact, standUp, bendDown, openHints;

    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return Mutable(movement); }
    Views::Input::IGameLookInputView* LookInput() const override { return Mutable(look); }
    Views::Input::IGameInputView* InteractInputView() const override { return Mutable(interact); }
    // A control that has no fake here is reported as null, so code that starts to use one of them
    // needs a fake added first.
    Views::Input::IGameInputView* DropItemInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HintInputView() const override { return nullptr; }
    Views::Input::IGameInputView* StandUpInputView() const override { return Mutable(standUp); }
    Views::Input::IGameInputView* BendDownInputView() const override { return Mutable(bendDown); }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return nullptr; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return Mutable(openHints); }
    Views::Input::IGameInputView* TrapInputView() const override { return nullptr; }
    Views::Input::IGameInputView* CheaterInputView() const override { return nullptr; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return views_; }

private:
    // The getters are const but must return pointers that can be written through. Casting const
    // away is valid because TutorialWorld holds its scheme as a non-const object; writing through
    // these pointers into a scheme declared const would be undefined.
    template <class T>
    static T* Mutable(const T& control) {
        return const_cast<T*>(&control);
    }
    // Stays empty: the fake controls are not listed as views, so code walking InputViews finds
    // none of them.
    std::vector<Engine::Ref<Views::View>> views_;
};

using Zundrel::Testing::FakeCanvasRoot;

// A view among the canvas views that only notes its shows and hides.
class QuietView : public Views::View {
public:
    int shows = 0;
    int hides = 0;
    // Awake and Start are replaced by empty bodies, so the base versions don't run and the view
    // needs no further set-up in a test.
    void Awake() override {}
    void Start() override {}
    using Views::View::Hide;
    using Views::View::Show;
    // The using-declarations above keep the base's other Show and Hide overloads callable on this
    // class; overriding one overload would otherwise hide the rest from name lookup.
    Engine::Task<> Show(Engine::CancellationToken) override {
        ++shows;
        SetVisible(true);
        return Engine::CompletedTask();
    }
    // OnHide is raised after the view has been made invisible, so a handler sees the final state.
    // A message step relies on this event to learn that its message has gone.
    Engine::Task<> Hide(Engine::CancellationToken) override {
        ++hides;
        SetVisible(false);
        OnHide().Invoke();
        return Engine::CompletedTask();
    }
};

// Adds nothing of its own: it joins the counting view with the touch panel interface, so that it
// can sit among the canvas views and be recognised there by that interface.
class FakeTouchPanel final : public QuietView, public virtual Views::ITouchScreenTutorialView {};

// The HUD message line: each message is noted and ends at once.
class FakeMessageView final : public QuietView, public virtual Views::IGameMessageView {
public:
    // Texts from SetMessage and from the ShowMessage overloads land in this one list, in the order
    // of the calls.
    std::vector<std::string> messages;
    // Unlike ShowMessage, this raises no onShowMessage.
    void SetMessage(const std::string& message) override { messages.push_back(message); }
    Engine::Event<>& OnShowMessage() override { return onShowMessage; }
    // Numbers, token and colour are dropped in each of the three overloads, so a test can tell
    // which text was shown but not for how long or in what colour.
    Engine::Task<> ShowMessage(const std::string& message, float, int, Engine::CancellationToken,
                               Engine::Color) override {
        return Note(message);
    }
    Engine::Task<> ShowMessage(const std::string& message, float, Engine::CancellationToken,
                               Engine::Color) override {
        return Note(message);
    }
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken,
                               Engine::Color) override {
        return Note(message);
    }
    Engine::Event<> onShowMessage;

private:
    // The text is stored before the event is raised, so a handler already finds it in messages.
    // The view is neither shown nor hidden here; a test that needs the message to go calls Hide
    // itself.
    Engine::Task<> Note(const std::string& message) {
        messages.push_back(message);
        onShowMessage.Invoke();
        return Engine::CompletedTask();
    }
};

// An interactable that raises OnInteract whenever it is used while enabled.
class FakeInteractable final : public Engine::Component, public Interaction::IInteractable {
public:
    bool enabled = true;
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return onInteract_; }
    Engine::Event<>& OnInteractionBegin() override { return onBegin_; }
    // A disabled interactable answers false and raises nothing. Otherwise the handlers run inside
    // this call, so whatever waits for OnInteract may have moved on, and even have disabled this
    // object, before true is returned.
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        if (!enabled) {
            return Engine::FromResult(false);
        }
        onInteract_.Invoke();
        return Engine::FromResult(true);
    }
    // Skips no check: with enabled false it returns false just as Interact does.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken token) override {
        return Interact(token);
    }
    void StopInteraction() override {}

private:
    // onBegin_ can be subscribed to but is not raised by this class.
    Engine::Event<> onInteract_, onBegin_;
};

// A selectable with a name, a shown name and colliders.
class FakeSelectable final : public Engine::Component, public Interaction::ISelectable {
public:
    // The two names are independent: setting one leaves the other as it was, so a test can check
    // that both are put back.
    std::string itemName;
    std::string localizedName;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    const std::string& ItemName() const override { return itemName; }
    void SetItemName(const std::string& value) override { itemName = value; }
    const std::string& LocalizedName() const override { return localizedName; }
    // Looked up on the same object at each call, so the interactable may be added before or after
    // the selectable.
    Interaction::IInteractable* Interactable() const override {
        return gameObject().GetComponent<Interaction::IInteractable>();
    }
    Interaction::IGrabbable* Grabbable() const override { return nullptr; }
    Interaction::IConsumable* Consumable() const override { return nullptr; }
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return nullptr; }
    // Follows the object's own active flag, so switching the object off makes the selectable
    // inactive with no further call.
    bool IsActive() const override { return gameObject().activeSelf(); }
    Engine::Transform& Transform() const override { return transform(); }
    void SetLocalizedName(const std::string& value) override { localizedName = value; }
    void Select() override {}
    void Unselect() override {}
};

// The screen icon of a label: only its text matters.
class FakeHud final : public Player::IHUD {
public:
    // Not owned: a test points it at a Text component living in the world and reads the label's
    // text from there.
    Engine::Text* text = nullptr;

    Engine::Image* Icon() const override { return nullptr; }
    void SetIcon(Engine::Image*) override {}
    Engine::Text* IconText() const override { return text; }
    void SetIconText(Engine::Text* value) override { text = value; }
    Engine::Transform& Transform() const override { throw std::logic_error("no transform"); }
    void SetOpacity(float) override {}
    // OnShow and OnHide hand out the same event, and Show and Hide don't raise it. A test needing
    // to tell the two apart would have to split it first.
    Engine::Event<>& OnShow() override { return window_; }
    Engine::Event<>& OnHide() override { return window_; }
    void SetHighLight(bool) override {}
    Engine::Task<> Show(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }

private:
    Engine::Event<> window_;
};

// The in-world label over one selectable.
class FakeLabel final : public Player::IInteractableHUD {
public:
    // Has to be set by the test, since it is how a label is matched to its object; it stays null
    // otherwise.
    Interaction::ISelectable* labelled = nullptr;
    FakeHud hud;

    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool NeedsInteractable() const override { return false; }
    void SetNeedsInteractable(bool) override {}
    std::shared_ptr<const Engine::Sprite> Icon() const override { return nullptr; }
    Engine::Transform& Transform() const override { throw std::logic_error("no transform"); }
    Engine::Collider* Collider() const override { return nullptr; }
    // The const getter gives out a writable pointer, which is valid as long as the label object
    // itself isn't const.
    Player::IHUD* Hud() const override { return const_cast<FakeHud*>(&hud); }
    Interaction::ISelectable* Selectable() const override { return labelled; }
    // Entering and leaving share one event that this class does not raise, so labels here don't
    // react to distance.
    Engine::Event<IInteractableHUD*>& OnEnterInteractZone() override { return zone_; }
    Engine::Event<IInteractableHUD*>& OnExitInteractZone() override { return zone_; }
    void SetHUD(Player::IHUD*) override {}

private:
    Engine::Event<IInteractableHUD*> zone_;
};

// Offers a fixed list of labels. AddNewInteractable and RemoveInteractable change nothing, so
// tests fill huds themselves, and the "all" and "current" getters return that same list. The
// pointers are borrowed: the labels must outlive their use through the preview.
class FakePreview final : public Player::IItemsInteractorPreview {
public:
    std::vector<Player::IInteractableHUD*> huds;
    const std::vector<Player::IInteractableHUD*>& AllInteractableHuds() const override { return huds; }
    const std::vector<Player::IInteractableHUD*>& CurrentInteractableHuds() const override { return huds; }
    void AddNewInteractable(Player::IInteractableHUD*, std::shared_ptr<const Engine::Sprite>) override {}
    void RemoveInteractable(Player::IInteractableHUD*) override {}
    Engine::Event<Player::IInteractableHUD*>& OnAddInteractable() override { return added_; }
    Engine::Event<Player::IInteractableHUD*>& OnRemoveInteractable() override { return added_; }
    float PreviewDistance() const override { return 1.0f; }
    void SetPreviewDistance(float) override {}
    void Begin() override {}
    void Stop() override {}

private:
    Engine::Event<Player::IInteractableHUD*> added_;
};

// A step the test finishes by hand, or that faults when told to.
class ScriptedStep final : public ControlsTutorial {
public:
    // Must be set before the step is played, as it is dereferenced without a check. Several steps
    // can share one journal, which then records the order in which they began.
    std::vector<std::string>* journal = nullptr;
    bool faults = false;

    // The journal entry comes first, so a step that faults is still recorded as begun. This is a
    // plain function and not a coroutine, so the exception leaves the call itself instead of being
    // stored in a returned task.
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override {
        journal->push_back("play " + gameObject().name);
        if (faults) {
            throw std::runtime_error(gameObject().name + " broke");
        }
        return NewStep(token);
    }
    // Makes the step's completion callable from a test; whatever awaits the step can run on inside
    // this call.
    void Press() { CompleteStep(); }
};

// A world with a frame loop and a task scheduler; frames of 0.1 s.
class TutorialWorld {
protected:
    // Frames(1) advances the loop by 0.1 s and Frames(10) by about one second; a count of zero or
    // less does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // Creates the object in the "Level" scene, so it can be called only once scene has been
    // initialised; the constructor body and derived fixtures come late enough.
    Engine::SceneObject& Object(const std::string& name) { return world.CreateObject(name, nullptr, &scene); }

    Engine::CaptureSink log;
    // Points to a component in the world, which is created in the constructor body; it is null
    // until then.
    Player::Testing::FakePlayer* player = nullptr;
    FakeScheme scheme;
    Input::Testing::FakeGameInputControllerManager manager;
    FakeCanvasRoot canvas;
    Localization::Testing::FakeLocalizationService localization;
    Audio::Testing::FakeAudioProvider audio;
    Game::Testing::FakeGameRestarter restarter;
    Zundrel::Testing::FakeCheckableEvents checkables;
    // Declared after the fakes above, so it is destroyed before them, and components that point to
    // the scheme, the manager or the canvas go while those still exist. The members below are
    // built from the world and from each other, so their order matters too.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Level");

    // The body runs when all members exist. The scheme becomes the current controller here, before
    // a derived fixture can start a step that asks the manager for it.
    TutorialWorld() {
        manager.currentController = &scheme;
        player = &Object("Player").AddComponent<Player::Testing::FakePlayerComponent>();
    }
};

}  // namespace Zundrel::Game::Tutorial::Testing
