/*
 * Gives gadget and chase tests a world of fakes that can be driven by hand. The audio, advert,
 * electrocution and voice fakes append a short text line per recorded call to a list the test
 * provides, so the order across them can be compared in one go. The others keep no record: a test
 * sets their public fields or raises their public events, and the rest of each interface answers
 * with fixed values, null or finished tasks. Fakes built with a list keep a reference to it, so it
 * must outlive them; those with a list pointer stay silent while it is null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/body/interface/IHittableByItem.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerFallDetector.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"
#include "services/interface/IAdsService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/services/FakeAdsService.h"

// Stand-ins for what the gadgets, the chase detector, the voices and the vibrations talk to. Each writes
// what it is asked into one shared list of calls, in order, so a test reads the whole exchange.
namespace Zundrel::Testing {

using Calls = std::vector<std::string>;

// The shared advert fake, writing each rewarded request ("ad:<placement>") into the list; no interstitials.
class FakeAds final : public Services::Testing::FakeAdsService {
public:
    explicit FakeAds(Calls& calls) {
        interstitialReady = false;
        // Captures the list by reference, not a copy, so lines appear in the test's own list as
        // soon as the request is made.
        onShowAndWaitRewarded = [&calls](const std::string& placement) {
            calls.push_back("ad:" + placement);
        };
    }
};

// Sounds: "2D:<group>", "3D:<group>@<object>" (at a transform) and "follow:<group>@<object>".
class FakeAudio final : public Game::Audio::Testing::FakeAudioProvider {
public:
    explicit FakeAudio(Calls& calls) {
        // The hook sees each audio call the base fake reports but writes down three methods.
        // Others, such as a stop, leave no line, so a test that compares the whole list does not
        // notice them.
        onCall = [&calls](const Game::Audio::Testing::AudioCall& call) {
            if (call.method == "PlaySound") {
                calls.push_back("2D:" + call.sound);
            } else if (call.method == "Play3DSoundAtTransform") {
                // The object's name is copied into the line at the time of the call, so renaming
                // or destroying the object later does not change what was recorded. The transform
                // has to be non-null here.
                calls.push_back("3D:" + call.sound + "@" + call.transform->Owner().name);
            } else if (call.method == "Play3DSoundFollowingTransform") {
                calls.push_back("follow:" + call.sound + "@" + call.transform->Owner().name);
            }
        };
    }
};

// The on-screen trap button: a component so it has a transform with the charge counter below it.
class FakeTrapButton final : public Engine::Component, public virtual Views::Input::IGameInputView {
public:
    // Public copies of what was last set through the interface, for a test to read; nothing is
    // drawn.
    Engine::AssetRef<Engine::Sprite> icon;
    std::string text;
    bool interactable = false;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    // Returns the transform of the button's own object, so children placed below that object can
    // be found through it.
    Engine::Transform& Transform() const override { return transform(); }
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override { icon = std::move(sprite); }
    void ChangeText(const std::string& value) override { text = value; }
    // Only stores the flag. Neither Tap() nor ForceAction() looks at it, so a tap on a button that
    // is not interactable still reaches the handlers.
    void CanInteract(bool value) override { interactable = value; }
    // Raises the same event as Tap(), so a listener cannot tell a forced action from a tap.
    void ForceAction() override { onActionBegin_.Invoke(); }
    // A tap.
    void Tap() { onActionBegin_.Invoke(); }
    // Lets a test see whether the code that uses the button has attached its handler, or has
    // removed it again.
    size_t Handlers() const { return onActionBegin_.Count(); }
    // Gives "none" for a missing icon, so a test can compare names without checking for null
    // first.
    std::string IconName() const { return icon != nullptr ? icon->name : "none"; }

    // Fixed: showing and hiding do not change it, so this fake cannot tell a test whether the
    // button was hidden.
    bool Visible() const override { return true; }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Game::Data::BidimensionalInput) override {}
    // Shares one event with OnHide, and nothing in this class raises it. Handlers can be attached
    // but are not called by Show or Hide.
    Engine::Event<>& OnShow() override { return none_; }
    Engine::Event<>& OnHide() override { return none_; }
    void SetHighLight(bool) override {}
    // Finished on return, so code that awaits it goes on without needing a frame. The token is
    // ignored here and in the other overloads.
    Engine::Task<> Show(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }

private:
    Engine::Event<> onActionBegin_;
    Engine::Event<> none_;
};

// One control scheme holding only the trap button (null once the button is destroyed).
class FakeController final : public Game::Input::IGameInputController {
public:
    // A reference that turns null with the destroyed button, so the view below follows it instead
    // of leaving a dangling pointer.
    Engine::Ref<FakeTrapButton> trapButton;

    Views::Input::IGameInputView* TrapInputView() const override { return trapButton.Get(); }
    // This and the other views answer null, so code using this scheme finds the trap button and
    // nothing else.
    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return nullptr; }
    Views::Input::IGameLookInputView* LookInput() const override { return nullptr; }
    Views::Input::IGameInputView* InteractInputView() const override { return nullptr; }
    Views::Input::IGameInputView* DropItemInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HintInputView() const override { return nullptr; }
    Views::Input::IGameInputView* StandUpInputView() const override { return nullptr; }
    Views::Input::IGameInputView* BendDownInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return nullptr; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return nullptr; }
    Views::Input::IGameInputView* CheaterInputView() const override { return nullptr; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return views_; }

private:
    // Stays empty. It is a member because InputViews() returns a reference, which needs something
    // that lives as long as the controller.
    std::vector<Engine::Ref<Views::View>> views_;
};

using FakeInputManager = Game::Input::Testing::FakeGameInputControllerManager;

// The avatar: its life, stance and events, a camera and a body the test places.
class FakePlayer final : public Game::Player::Testing::FakePlayerComponent {
public:
    // Held by value and public, so a test can set up the camera or movement directly and both last
    // exactly as long as the player.
    Game::Player::Testing::FakePlayerCamera cameraPart;
    Game::Player::Testing::FakePlayerMovement movementPart;

    FakePlayer() {
        speed = 0.0f;
        // The base class works through pointers, which are aimed here at this object's own parts.
        // They are set in the constructor body because the base members cannot be named in this
        // class's initialiser list.
        playerCamera = &cameraPart;
        playerMovement = &movementPart;
    }
};

// Electrocution of a body: counts the calls; an electrocuted body ignores further calls, as enemies do.
class FakeElectrocutable final : public Engine::Component, public Game::Environment::IElectrocutable {
public:
    // Optional: with no list set the electrocution still takes effect and raises its event, it
    // just leaves no line.
    Calls* calls = nullptr;
    // Nothing here sets it back to false, so a test that wants a second electrocution has to clear
    // it.
    bool electrocuted = false;
    Engine::Event<float> onTemporarilyElectrocuted;

    bool Electrocuted() const override { return electrocuted; }
    // Goes through the timed overload with 5 as the disable time, so the check for a repeated call
    // covers both.
    Engine::Task<> Electrocute() override { return Electrocute(5.0f); }
    Engine::Task<> Electrocute(float disableTime) override {
        if (!electrocuted) {
            // Set before the event is raised, so a handler that calls Electrocute() again changes
            // nothing instead of recursing.
            electrocuted = true;
            if (calls != nullptr) {
                // Written before the event, so this line stands ahead of whatever the handlers
                // write to the same list.
                calls->push_back("electrocuted:" + gameObject().name);
            }
            onTemporarilyElectrocuted.Invoke(disableTime);
        }
        return Engine::CompletedTask();
    }
    Engine::Event<float>& OnTemporarilyElectrocuted() override { return onTemporarilyElectrocuted; }
    // Shares one event with OnRestored, and Electrocute() raises neither; only the timed event
    // reports an electrocution.
    Engine::Event<>& OnElectrocuted() override { return none_; }
    Engine::Event<>& OnRestored() override { return none_; }

private:
    Engine::Event<> none_;
};

// A target that matters by its address: instances give the same answers, so a test uses two of
// them to check that code compares pointers. Setters do nothing, so it stays visible, alive and
// not catchable whatever the code under test asks, and it offers no positions or collider.
class FakeTarget final : public Game::IA::ITarget {
public:
    Engine::Event<>& OnBeCatched() override { return none_; }
    bool IsVisible() const override { return true; }
    void SetIsVisible(bool) override {}
    bool Alive() const override { return true; }
    int MaskedToEnemiesWithLevel() const override { return 0; }
    void SetMaskedToEnemiesWithLevel(int) override {}
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        return false;
    }
    void OnCatch(Engine::Transform&) override {}
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return nullptr; }
    Engine::Transform* FeetPosition() const override { return nullptr; }
    Engine::Collider* Collider() const override { return nullptr; }

private:
    Engine::Event<> none_;
};

// An enemy's sight; its eyes are its own object. See() raises the sighting as the real sight does.
class FakeSight final : public Engine::Component, public Game::IA::Enemy::IEnemySeeTarget {
public:
    // Can be set together with the flag below without calling See(), giving an enemy that sees its
    // target but has raised no event.
    Game::IA::ITarget* current = nullptr;
    bool seeing = false;
    Engine::Event<> onTargetSeen, onTargetLost;

    // Stores the target and the flag before raising the event, because handlers ask SeeTarget()
    // and CurrentTarget() while it runs. It raises the event on each call, also for a target
    // already seen. Null clears the state and still raises onTargetSeen; onTargetLost is left for
    // the test to raise.
    void See(Game::IA::ITarget* target) {
        current = target;
        seeing = target != nullptr;
        onTargetSeen.Invoke();
    }
    bool SeeTarget() const override { return seeing; }
    Game::IA::ITarget* CurrentTarget() const override { return current; }
    // Moving or turning the enemy's object therefore moves or turns its eyes too.
    Engine::Transform* OriginPoint() const override { return &transform(); }
    Engine::Event<>& OnTargetSeen() override { return onTargetSeen; }
    Engine::Event<>& OnTargetLost() override { return onTargetLost; }
    // Distance and angle are constants and their setters do nothing, so code that widens or
    // narrows the sight has no effect on this fake.
    float MaxDistanceToSee() const override { return 15.0f; }
    void SetMaxDistanceToSee(float) override {}
    float AngleToSee() const override { return 90.0f; }
    void SetAngleToSee(float) override {}
    void ModifySeeAngle(float) override {}
    // Starting and stopping leave the state alone; a stopped sight still raises events when a test
    // calls See().
    void BeginAbility() override {}
    void StopAbility() override {}
};

// Serves mainly by being present on an object, which marks that enemy as trappable for code that
// looks for the interface. FallIntoTrap() finishes at once and does not raise the trapped event.
class FakeTrappable final : public Engine::Component, public Game::IA::Enemy::HitEnemy::ITrappable {
public:
    Engine::Event<float>& OnBeTrapped() override { return trapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3) override { return Engine::CompletedTask(); }

private:
    Engine::Event<float> trapped_;
};

// Calling GetHitByItem() finishes at once and raises nothing; a test plays a hit by invoking the
// public event itself.
class FakeHittableByItem final : public Engine::Component, public Game::IA::IHittableByItem {
public:
    Engine::Event<> onGetHitByItem;
    Engine::Task<> GetHitByItem() override { return Engine::CompletedTask(); }
    Engine::Task<> GetHitByItem(float) override { return Engine::CompletedTask(); }
    Engine::Event<>& OnGetHitByItem() override { return onGetHitByItem; }
};

// As with the item fake, a test raises the hit by hand, passing the duration with it, for example
// 3 seconds. Neither Hit() overload raises an event, and IsHit() stays false even after the test
// has raised one.
class FakeHittableByProjectil final : public Engine::Component,
                                      public Game::IA::Enemy::HitEnemy::IHittableByProjectil {
public:
    Engine::Event<float> onTemporarilyHit;
    bool IsHit() const override { return false; }
    Engine::Event<float>& OnTemporarilyHit() override { return onTemporarilyHit; }
    // Shares one silent event with OnHit, so only the temporary hit can be played through this
    // fake.
    Engine::Event<>& OnRestoreFromHit() override { return none_; }
    Engine::Event<>& OnHit() override { return none_; }
    Engine::Task<> Hit(float) override { return Engine::CompletedTask(); }
    Engine::Task<> Hit() override { return Engine::CompletedTask(); }

private:
    Engine::Event<> none_;
};

// A voice set: writes "voice:<object>" for every line asked of it.
class FakeSoundSet final : public Game::Audio::RandomizableSetOfSounds {
public:
    // Null until a test sets it; until then a request for a line passes without a trace.
    Calls* calls = nullptr;
    void PlayRandomSound() override {
        if (calls != nullptr) {
            calls->push_back("voice:" + gameObject().name);
        }
    }
    // The transform is ignored, so a voice played at a place gives the same line as one without,
    // named after the set's own object and not after the place.
    void PlayRandomSound(Engine::Transform&) override { PlayRandomSound(); }
};

// Detects nothing by itself: Initialize() is empty, and a fall happens when a test invokes the
// public event.
class FakeFallDetector final : public Engine::Component, public Game::Player::IPlayerFallDetector {
public:
    Engine::Event<> onFall;
    Engine::Event<>& OnFall() override { return onFall; }
    void Initialize() override {}
};

using FakeTime = Utils::Testing::FakeTimeAdapter;

// Raises the start of each day as the game's progress service does.
class FakeProgress final : public Data::Progression::IGameProgressService {
public:
    // Hands out the public event, so a handler attached here runs when a test either invokes
    // newLife or calls OnStartNewDay().
    Engine::Event<>& OnNewLifeStarts() override { return newLife; }
    Engine::Event<Data::Progression::IGameProgressItem*>& OnStartMission() override { return mission_; }
    // There is no current game, so code under test that asks for one gets null.
    Data::Progression::IGameProgressItem* CurrentGame() override { return nullptr; }
    void InitializeGame(Engine::CancellationToken) override {}
    // Finishes at once and does not start a day; handlers of newLife are not called by it.
    Engine::Task<> OnStartLocation(Game::Scene::Location, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // Raises the event during the call itself, so the handlers have run by the time it returns and
    // no frame is needed.
    void OnStartNewDay() override { newLife.Invoke(); }

    Engine::Event<> newLife;

private:
    // Only there to be subscribed to: it is private and nothing in this class raises it.
    Engine::Event<Data::Progression::IGameProgressItem*> mission_;
};

}  // namespace Zundrel::Testing
