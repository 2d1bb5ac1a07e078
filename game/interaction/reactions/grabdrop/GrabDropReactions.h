#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IOnConsume.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"

// Reactions on a grabbable item's object to the item reaching the hand or leaving it. Hide, show
// and update do nothing here.
namespace Zundrel::Game::Interaction {

// An animator bool and the value to give it.
struct ParameterAnimation {
    std::string parameterName;
    bool parameterValue = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parameterName", &ParameterAnimation::parameterName);
        f.Field("parameterValue", &ParameterAnimation::parameterValue);
    }
};

// A flag achieved exactly while the item is in the hand: failed again when it is dropped or used up.
class CheckableEventOnGrabDrop : public Engine::Component, public IOnGrab, public IOnDrop, public IOnConsume {
public:
    std::string eventToAchieveIfObjectOnHand;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveIfObjectOnHand", &CheckableEventOnGrabDrop::eventToAchieveIfObjectOnHand);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableEventOnGrabDrop::checkableEventsProvider);
    }

    void DoOnGrab() override;
    void DoOnDrop() override;
    void DoOnConsume() override;
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Animator bools set on grab, on drop and each time the component is enabled.
class AnimatorParameterOnGrabDrop : public OnGrabDrop {
public:
    Engine::Ref<Engine::Animator> animator;
    ParameterAnimation onEnableData;
    ParameterAnimation onDropData;
    ParameterAnimation onGrabData;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &AnimatorParameterOnGrabDrop::animator);
        f.Field("onEnableData", &AnimatorParameterOnGrabDrop::onEnableData);
        f.Field("onDropData", &AnimatorParameterOnGrabDrop::onDropData);
        f.Field("onGrabData", &AnimatorParameterOnGrabDrop::onGrabData);
    }

    void OnEnable() override { Apply(onEnableData); }
    void DoOnDrop() override { Apply(onDropData); }
    void DoOnGrab() override { Apply(onGrabData); }
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override {}

private:
    void Apply(const ParameterAnimation& data);
};

// Shows an object while the item is in the hand (or hides it, with activeOnGrab false).
class ActiveObjectOnGrabDrop : public Engine::Component, public IOnGrab, public IOnDrop {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool activeOnGrab = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnGrabDrop::objectToActive);
        f.Field("activeOnGrab", &ActiveObjectOnGrabDrop::activeOnGrab);
    }

    void DoOnGrab() override { SetActive(activeOnGrab); }
    void DoOnDrop() override { SetActive(!activeOnGrab); }
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}

private:
    void SetActive(bool value);
};

// While the item is in the hand, an overlay shows what the player sees through it.
class ShowThroughtImagePlayerVisionViewOnGrabDrop : public Engine::Component, public IOnGrab, public IOnDrop {
public:
    Engine::AssetRef<Engine::Sprite> imageToSeeThroughtSprite;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("imageToSeeThroughtSprite",
                &ShowThroughtImagePlayerVisionViewOnGrabDrop::imageToSeeThroughtSprite);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowThroughtImagePlayerVisionViewOnGrabDrop::gameInputControllerManager);
        f.Inject(&ShowThroughtImagePlayerVisionViewOnGrabDrop::ctProvider);
    }

    void DoOnGrab() override;
    void DoOnDrop() override;
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                   // injected
};

// Masks the player from the enemies' sight while the item is in the hand.
class DoPlayerIsHidenFromEnemiesOnGrabDrop : public Engine::Component, public IOnGrab, public IOnDrop {
public:
    int levelToMask = 1;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("levelToMask", &DoPlayerIsHidenFromEnemiesOnGrabDrop::levelToMask);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoPlayerIsHidenFromEnemiesOnGrabDrop::player);
    }

    void DoOnGrab() override { SetMask(levelToMask); }
    void DoOnDrop() override { SetMask(0); }
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}

    Player::IPlayer* player = nullptr;  // injected

private:
    void SetMask(int level);
};

// Achieves an event when the first item below it is grabbed, or at once when there is no item.
class AchieveCheckableEventOnGrabChildGrabbable : public Engine::Component {
public:
    std::string eventToAchieve;
    bool achieveOnce = true;
    bool achieveIfNotObject = true;
    Engine::Ref<Engine::SceneObject> activeOtherObjectIfNotObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieve", &AchieveCheckableEventOnGrabChildGrabbable::eventToAchieve);
        f.Field("achieveOnce", &AchieveCheckableEventOnGrabChildGrabbable::achieveOnce);
        f.Field("achieveIfNotObject", &AchieveCheckableEventOnGrabChildGrabbable::achieveIfNotObject);
        f.Field("activeOtherObjectIfNotObject",
                &AchieveCheckableEventOnGrabChildGrabbable::activeOtherObjectIfNotObject);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnGrabChildGrabbable::checkableEventsProvider);
    }

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    void OnGrab();
    void Unsubscribe();

    Engine::InterfaceRef<IGrabbable> grabbable_;  // subscribed to while enabled
    Engine::EventHandle grabHandle_;
};

// Silences every sound playing at the item once it is taken.
class StopSoundsOfTransformOnGrab : public OnGrab {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopSoundsOfTransformOnGrab::audioProvider);
    }

    void DoOnGrab() override;
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override {}

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
};

// Fails an event when the item is taken.
class FailCheckableEventOnGrab : public Engine::Component, public IOnGrab {
public:
    std::string failEventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("failEventName", &FailCheckableEventOnGrab::failEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnGrab::checkableEventsProvider);
    }

    void DoOnGrab() override;
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Kept for levels that name it: it reacts to none of its triggers.
class PlayAnimationOnGrab : public OnGrab {
public:
    std::string eventToFailOnDropName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailOnDropName", &PlayAnimationOnGrab::eventToFailOnDropName);
    }

    void DoOnGrab() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override {}
};

// Plays a sound and makes a noise where the item is dropped.
class PlaySoundOnDrop : public OnDrop {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnDrop::audioName);
        f.Field("noiseIntensity", &PlaySoundOnDrop::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnDrop::audioProvider);
        f.Inject(&PlaySoundOnDrop::noiseManager);
    }

    void DoOnDrop() override;

    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected
};

// A one-way swap on the first drop: the first object goes, the second comes.
class SwitchBetweenObjectsOnDrop : public OnDrop {
public:
    Engine::Ref<Engine::SceneObject> objectActiveOnBegin;
    Engine::Ref<Engine::SceneObject> objectUnactiveOnBegin;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectActiveOnBegin", &SwitchBetweenObjectsOnDrop::objectActiveOnBegin);
        f.Field("objectUnactiveOnBegin", &SwitchBetweenObjectsOnDrop::objectUnactiveOnBegin);
    }

    void DoOnDrop() override;
};

// Achieves an event when the item is dropped (the field keeps its level-data name).
class AchieveCheckableEventOnDrop : public OnDrop {
public:
    std::string eventToFailOnDropName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailOnDropName", &AchieveCheckableEventOnDrop::eventToFailOnDropName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnDrop::checkableEventsProvider);
    }

    void DoOnDrop() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Fails an event when the item is dropped.
class FailCheckableEventOnDrop : public OnDrop {
public:
    std::string eventToFailOnDropName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailOnDropName", &FailCheckableEventOnDrop::eventToFailOnDropName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnDrop::checkableEventsProvider);
    }

    void DoOnDrop() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Turns the dropped item to a set world rotation.
class SetRotationOnDrop : public OnDrop {
public:
    Engine::Vector3 rotation{0.0f};  // Euler degrees

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rotation", &SetRotationOnDrop::rotation);
    }

    void DoOnDrop() override { transform().SetEulerAngles(rotation); }
};

// Sets a collider's trigger flag after the drop made the item's colliders solid.
class SetColliderTriggerOnDrop : public OnDrop {
public:
    Engine::Ref<Engine::Collider> colliderToTrigger;
    bool setToTrigger = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("colliderToTrigger", &SetColliderTriggerOnDrop::colliderToTrigger);
        f.Field("setToTrigger", &SetColliderTriggerOnDrop::setToTrigger);
    }

    void DoOnDrop() override;
};

// Sets an animator bool when the item is dropped.
class AnimatorParameterOnDrop : public OnDrop {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string parameterName;
    bool parameterValue = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &AnimatorParameterOnDrop::animator);
        f.Field("parameterName", &AnimatorParameterOnDrop::parameterName);
        f.Field("parameterValue", &AnimatorParameterOnDrop::parameterValue);
    }

    void DoOnDrop() override;
};

// Enables an interactable when the item is dropped.
class EnableInteractableOnDrop : public OnDrop {
public:
    Engine::Ref<Engine::SceneObject> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnDrop::interactable);
    }

    void DoOnDrop() override;
};

// Removes the item from the level once it is dropped.
class DestroyOnDrop : public OnDrop {
public:
    void DoOnDrop() override;
};

}  // namespace Zundrel::Game::Interaction
