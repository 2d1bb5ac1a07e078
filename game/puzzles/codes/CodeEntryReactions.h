/*
 * Turns the events of a code entry on the same object into level effects such as score, speed,
 * sound, copies, hidden meshes or a new code. Control runs from an event of IPasswordEnterer to
 * React, which one intermediate class per event forwards to the DoOn hook that a concrete reaction
 * implements. SourceEvent picks the event, so the binding is written once, in
 * PasswordEntererReaction. OnConditionMet repeats the pattern for a condition to interact.
 * Concrete reactions describe their editor settings through DeclareFields and, where they need
 * services, their injected pointers through DeclareInjections.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/net/MeshFilter.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/GameScore.h"
#include "game/interaction/interface/IConditionToInteract.h"
#include "game/puzzles/codes/CodePasswordGenerators.h"
#include "game/puzzles/interface/IPasswordEnterer.h"
#include "game/world/interface/MovementController.h"
#include "ui/framework/interface/ICanvasRoot.h"

// The level's responses to a code entry on the same object: the whole code, a digit, a right or a wrong
// digit, or a condition to interact becoming met.
namespace Zundrel::Game::Interaction {

// Binds one event of the sibling code entry when it starts; without an entry it stays inert.
class PasswordEntererReaction : public Engine::Component {
public:
    // An override in a subclass replaces the binding step, so it has to call this one as well; the
    // same holds for OnDestroy and the unbinding.
    void Start() override;
    void OnDestroy() override;

protected:
    // Returns a reference to the enterer's own event, not a copy, so that subscribing and
    // unsubscribing reach the same object.
    virtual Engine::Event<>& SourceEvent(IPasswordEnterer& enterer) const = 0;
    virtual void React() = 0;

private:
    Engine::InterfaceRef<IPasswordEnterer> passwordEnterer_;
    // Identifies this reaction's subscription, which is what allows it to be removed without
    // touching other listeners of the event.
    Engine::EventHandle handle_;
};

// SourceEvent and React are final here and in the three classes that follow, so a concrete
// reaction can neither switch to another event nor bypass its hook; it only fills in the DoOn
// method.
class OnPasswordEntered : public PasswordEntererReaction {
public:
    virtual void DoOnPasswordEntered() = 0;

protected:
    Engine::Event<>& SourceEvent(IPasswordEnterer& enterer) const final {
        return enterer.OnPasswordEntered();
    }
    void React() final { DoOnPasswordEntered(); }
};

class OnDigitEntered : public PasswordEntererReaction {
public:
    virtual void DoOnDigitEntered() = 0;

protected:
    Engine::Event<>& SourceEvent(IPasswordEnterer& enterer) const final { return enterer.OnDigitEntered(); }
    void React() final { DoOnDigitEntered(); }
};

class OnDigitEnteredRight : public PasswordEntererReaction {
public:
    virtual void DoOnDigitEnteredRight() = 0;

protected:
    Engine::Event<>& SourceEvent(IPasswordEnterer& enterer) const final {
        return enterer.OnDigitEnteredRight();
    }
    void React() final { DoOnDigitEnteredRight(); }
};

class OnDigitEnteredWrong : public PasswordEntererReaction {
public:
    virtual void DoOnDigitEnteredWrong() = 0;

protected:
    Engine::Event<>& SourceEvent(IPasswordEnterer& enterer) const final {
        return enterer.OnDigitEnteredWrong();
    }
    void React() final { DoOnDigitEnteredWrong(); }
};

// Reacts when the condition to interact on its object becomes met.
class OnConditionMet : public Engine::Component {
public:
    // The hook takes no arguments, so an implementation has to draw what it needs from its own
    // fields and injected services.
    virtual void DoOnConditionMet() = 0;
    void Start() override;
    void OnDestroy() override;

private:
    // The source is a different interface from IPasswordEnterer, which is why this class keeps its
    // own reference and handle instead of deriving from PasswordEntererReaction.
    Engine::InterfaceRef<IConditionToInteract> conditionToInteract_;
    Engine::EventHandle handle_;
};

class AddScoreOnPasswordEntered final : public OnPasswordEntered {
public:
    Engine::Ref<Score::GameScore> gameScore;
    int scoreToAdd = 0;
    void DoOnPasswordEntered() override;

    // F is a visitor chosen by the caller: it needs only a Field method taking a name and a member
    // pointer. The quoted name is independent of the member, so renaming one does not rename the
    // other, and a member left out here stays unknown to the visitor.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameScore", &AddScoreOnPasswordEntered::gameScore);
        f.Field("scoreToAdd", &AddScoreOnPasswordEntered::scoreToAdd);
    }
};

class AddSpeedOnPasswordEntered final : public OnPasswordEntered {
public:
    Engine::Ref<Environment::MovementController> movementController;
    // Stays 0 until set, and is one fixed amount; AddSpeedOnDigitEnteredRight takes its amount
    // from a provider by difficulty instead.
    float addSpeedValue = 0.0f;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &AddSpeedOnPasswordEntered::movementController);
        f.Field("addSpeedValue", &AddSpeedOnPasswordEntered::addSpeedValue);
    }
};

// Makes a copy after a delay of game time.
class CopyObjectOnPasswordEntered final : public OnPasswordEntered {
public:
    // Refers to the scene object and not to a copy maker type, so the copy maker has to be looked
    // up on that object at run time.
    Engine::Ref<Engine::SceneObject> copyMaker;  // the object of the copy maker
    float delaySeconds = 0.0f;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("copyMaker", &CopyObjectOnPasswordEntered::copyMaker);
        f.Field("delaySeconds", &CopyObjectOnPasswordEntered::delaySeconds);
    }
    // Kept apart from DeclareFields because these are services supplied by injection, not settings
    // of the level. The pointers are not owned here and are null until injection has run.
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CopyObjectOnPasswordEntered::timeAdapter);
        f.Inject(&CopyObjectOnPasswordEntered::ctProvider);
    }

    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    // The hook returns void and cannot wait, so the delay lives in a task of its own. The code
    // entry's event therefore goes on to its other listeners without waiting for the copy.
    Engine::Task<> CopyLater();
};

// A solved code is replaced by a fresh one.
class GenerateCodePasswordOnPasswordEntered final : public OnPasswordEntered {
public:
    // Typed as the numeric base class, so it accepts CodePasswordGenerator and
    // CodePasswordGeneratorDifficultyAdaptable but not CharactersPasswordGenerator, which does not
    // derive from it. GeneratePassword is virtual, so a call through this reference still copies
    // the derived generator's settings first.
    Engine::Ref<CodePasswordGeneratorBasic> codePasswordGenerator;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codePasswordGenerator", &GenerateCodePasswordOnPasswordEntered::codePasswordGenerator);
    }
};

class HideMeshesOnPasswordEntered final : public OnPasswordEntered {
public:
    // Empty by default, which leaves nothing to hide.
    std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshFilters", &HideMeshesOnPasswordEntered::meshFilters);
    }
};

// Starts an interaction with another interactable, its conditions included, and does not wait for it.
class InteractOnPasswordEntered final : public OnPasswordEntered {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // the object of the interactable
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractOnPasswordEntered::interactable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractOnPasswordEntered::ctProvider);
    }

    // The source event carries no arguments, so a cancellation token for the started interaction
    // has to come from this provider.
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
};

class LevelUpSpeedOnPasswordEntered final : public OnPasswordEntered {
public:
    // Refers to the speed manager, whereas the reactions that add or set a given speed refer to
    // the movement controller.
    Engine::Ref<Environment::MovementSpeedManager> movementSpeedManager;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementSpeedManager", &LevelUpSpeedOnPasswordEntered::movementSpeedManager);
    }
};

// A 3D sound at this object; one class per trigger.
template <class Base>
class PlaySoundOnCodeEntry : public Base {
public:
    std::string audioName;

    // The sound classes built on this template declare no fields of their own and inherit this
    // function. A subclass that adds fields must call it from its own DeclareFields, or audioName
    // is no longer declared.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnCodeEntry::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnCodeEntry::audioProvider);
    }

    Audio::IAudioProvider* audioProvider = nullptr;  // injected

protected:
    // Base is a template parameter, so transform() needs the this-> prefix; without it the
    // compiler would not look for the name in the base class. With no audio provider the reaction
    // stays silent.
    void Play() {
        if (audioProvider != nullptr) {
            audioProvider->Play3DSoundAtTransform(audioName, this->transform());
        }
    }
};

// Only forwards to Play, because the name of the hook depends on the trigger and the template
// cannot implement it for all of them.
class PlaySoundOnPasswordEntered final : public PlaySoundOnCodeEntry<OnPasswordEntered> {
public:
    void DoOnPasswordEntered() override { Play(); }
};

class PlaySoundOnDigitEnteredRight final : public PlaySoundOnCodeEntry<OnDigitEnteredRight> {
public:
    void DoOnDigitEnteredRight() override { Play(); }
};

class PlaySoundOnDigitEnteredWrong final : public PlaySoundOnCodeEntry<OnDigitEnteredWrong> {
public:
    void DoOnDigitEnteredWrong() override { Play(); }
};

class SetSpeedOnPasswordEntered final : public OnPasswordEntered {
public:
    Engine::Ref<Environment::MovementController> movementController;
    float speedValue = 0.0f;
    void DoOnPasswordEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &SetSpeedOnPasswordEntered::movementController);
        f.Field("speedValue", &SetSpeedOnPasswordEntered::speedValue);
    }
};

// Disables an interactable for some game time after each digit; overlapping waits each re-enable it.
class DisableInteractableForSecondsOnDigitEntered final : public OnDigitEntered {
public:
    Engine::Ref<Engine::SceneObject> interactableToDisable;  // the object of the interactable
    // Counted in game time, through the time adapter below, and not in real time.
    float secondsToDisable = 0.0f;
    void DoOnDigitEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToDisable", &DisableInteractableForSecondsOnDigitEntered::interactableToDisable);
        f.Field("secondsToDisable", &DisableInteractableForSecondsOnDigitEntered::secondsToDisable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DisableInteractableForSecondsOnDigitEntered::ctProvider);
        f.Inject(&DisableInteractableForSecondsOnDigitEntered::timeAdapter);
    }

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected

private:
    // A task for the same reason as CopyLater: the void hook starts the wait but cannot stay
    // suspended in it.
    Engine::Task<> DisableForAWhile();
};

// Unlike DisableInteractableForSecondsOnDigitEntered it holds no time adapter, no cancellation
// token provider and no task of its own; the length of the pause is just a number beside the
// controller it concerns.
class PauseMovementControllerOnDigitEntered final : public OnDigitEntered {
public:
    Engine::Ref<Environment::MovementController> movementController;
    float secondsToPause = 0.0f;
    void DoOnDigitEntered() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &PauseMovementControllerOnDigitEntered::movementController);
        f.Field("secondsToPause", &PauseMovementControllerOnDigitEntered::secondsToPause);
    }
};

class AddSpeedOnDigitEnteredRight final : public OnDigitEnteredRight {
public:
    Engine::Ref<Environment::MovementController> movementController;
    // A reference to a provider instead of a number, so one placed reaction can serve all
    // difficulties.
    Engine::Ref<Utils::ByDifficultyFloatProvider> addSpeedValues;
    void DoOnDigitEnteredRight() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &AddSpeedOnDigitEnteredRight::movementController);
        f.Field("addSpeedValues", &AddSpeedOnDigitEnteredRight::addSpeedValues);
    }
};

// One copy from each of the first n copy makers, n by difficulty.
class CopyNObjectsByDifficultOnDigitEnterWrong final : public OnDigitEnteredWrong {
public:
    // The order matters: with five entries and a count of 3, entries 0, 1 and 2 each make a copy
    // and the last two stay idle. Put the makers that are wanted at every difficulty first.
    std::vector<Engine::Ref<Engine::SceneObject>> copyMakers;  // the objects of the copy makers
    Engine::Ref<Utils::ByDifficultyIntProvider> nCopies;
    void DoOnDigitEnteredWrong() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("copyMakers", &CopyNObjectsByDifficultOnDigitEnterWrong::copyMakers);
        f.Field("nCopies", &CopyNObjectsByDifficultOnDigitEnterWrong::nCopies);
    }
};

class SetSpeedOnDigitEnteredWrong final : public OnDigitEnteredWrong {
public:
    Engine::Ref<Environment::MovementController> movementController;
    // A fixed speed for this one reaction; SetSpeedToLevelOnDigitEnteredWrong has no such number
    // and relies on the speed manager.
    float speedValue = 0.0f;
    void DoOnDigitEnteredWrong() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &SetSpeedOnDigitEnteredWrong::movementController);
        f.Field("speedValue", &SetSpeedOnDigitEnteredWrong::speedValue);
    }
};

class SetSpeedToLevelOnDigitEnteredWrong final : public OnDigitEnteredWrong {
public:
    Engine::Ref<Environment::MovementSpeedManager> movementSpeedManager;
    void DoOnDigitEnteredWrong() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementSpeedManager", &SetSpeedToLevelOnDigitEnteredWrong::movementSpeedManager);
    }
};

// The localised message as the HUD's timed message when the condition becomes met.
class ShowMessageOnConditionMet final : public OnConditionMet {
public:
    // Goes through the localisation service before it is shown, so it is not necessarily the text
    // the player reads.
    std::string message;
    void DoOnConditionMet() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("message", &ShowMessageOnConditionMet::message);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowMessageOnConditionMet::canvasRoot);
        f.Inject(&ShowMessageOnConditionMet::localizationService);
        f.Inject(&ShowMessageOnConditionMet::ctProvider);
    }

    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected
};

}  // namespace Zundrel::Game::Interaction
