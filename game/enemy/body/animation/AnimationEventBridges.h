#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MethodTarget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/interaction/interface/IOnInteract.h"

// Clips of enemies and animated props mark moments with named animation events; the bridges below are the
// receivers those events call by name on the animated object, each forwarding to one service. The second
// group plays animator states when something happens to the object.
namespace Zundrel::Game::IA::Enemy {

// "PlaySoundFromAnimationEvent" and "PlaySoundFromAnimationEventSometimes", with the sound-group name.
class SoundPlayerFromAnimationEvent : public Engine::Component,
                                      public Engine::MethodTarget<SoundPlayerFromAnimationEvent> {
public:
    float probToPlay = 0.5f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("probToPlay", &SoundPlayerFromAnimationEvent::probToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SoundPlayerFromAnimationEvent::audioProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("PlaySoundFromAnimationEvent", &SoundPlayerFromAnimationEvent::PlaySoundFromAnimationEvent);
        m.Add("PlaySoundFromAnimationEventSometimes",
              &SoundPlayerFromAnimationEvent::PlaySoundFromAnimationEventSometimes);
    }

    // Plays in 3D following this object.
    virtual void PlaySoundFromAnimationEvent(const std::string& soundName);
    // With probToPlay, and silent behind a sound barrier.
    void PlaySoundFromAnimationEventSometimes(const std::string& soundName);
};

// "ActiveObject" and "DisableObject".
class ActiveObjectFromAnimationEvent : public Engine::Component,
                                       public Engine::MethodTarget<ActiveObjectFromAnimationEvent> {
public:
    Engine::Ref<Engine::SceneObject> objToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objToActive", &ActiveObjectFromAnimationEvent::objToActive);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("ActiveObject", &ActiveObjectFromAnimationEvent::ActiveObject);
        m.Add("DisableObject", &ActiveObjectFromAnimationEvent::DisableObject);
    }

    void ActiveObject();
    void DisableObject();
};

// "AchieveEvent" with a name: achieves the checkable event eventNameCode + name (no separator).
class AchieveCheckableEventFromAnimationEvent
    : public Engine::Component,
      public Engine::MethodTarget<AchieveCheckableEventFromAnimationEvent> {
public:
    std::string eventNameCode;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventNameCode", &AchieveCheckableEventFromAnimationEvent::eventNameCode);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventFromAnimationEvent::checkableEventsProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("AchieveEvent", &AchieveCheckableEventFromAnimationEvent::AchieveEvent);
    }

    void AchieveEvent(const std::string& eventName);
};

// "OpenDoor".
class OpenDoorFromAnimationEvent : public Engine::Component,
                                   public Engine::MethodTarget<OpenDoorFromAnimationEvent> {
public:
    // The object carrying the door.
    Engine::Ref<Engine::SceneObject> door;
    bool updateMotion = true;
    bool doAnimation = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("door", &OpenDoorFromAnimationEvent::door);
        f.Field("updateMotion", &OpenDoorFromAnimationEvent::updateMotion);
        f.Field("doAnimation", &OpenDoorFromAnimationEvent::doAnimation);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("OpenDoor", &OpenDoorFromAnimationEvent::OpenDoor);
    }

    void OpenDoor();
};

// An interaction plays the clip's state and lasts the clip's length.
class PlayAnimationClipOnInteract : public Engine::Component, public Game::Interaction::IOnInteract {
public:
    Engine::AssetRef<Engine::AnimationClip> clip;
    Engine::Ref<Engine::Animator> animator;      // empty: the one on the object or a parent, taken at start
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clip", &PlayAnimationClipOnInteract::clip);
        f.Field("animator", &PlayAnimationClipOnInteract::animator);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayAnimationClipOnInteract::timeAdapter);
    }

    void Start() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// An interaction plays the named state; it does not wait.
class PlayAnimatorOnInteract : public Engine::Component, public Game::Interaction::IOnInteract {
public:
    std::string animName;
    Engine::Ref<Engine::Animator> animator;  // empty: the one on the object or a parent, taken at start

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animName", &PlayAnimatorOnInteract::animName);
        f.Field("animator", &PlayAnimatorOnInteract::animator);
    }

    void Start() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// An interaction plays one of the named states; it does not wait.
class PlayRandomAnimationOnInteract : public Engine::Component, public Game::Interaction::IOnInteract {
public:
    std::vector<std::string> animNames;
    Engine::Ref<Engine::Animator> animator;  // empty: the one on the object or a parent, taken at start

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animNames", &PlayRandomAnimationOnInteract::animNames);
        f.Field("animator", &PlayRandomAnimationOnInteract::animator);
    }

    void Start() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// The enemy stopping to open a door or use an interactable plays one of the named states.
class PlayAnimationOnInteract : public Engine::Component {
public:
    std::vector<std::string> animationNames;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationNames", &PlayAnimationOnInteract::animationNames);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStopToInteract();

    Engine::InterfaceRef<Abilities::IEnemyAnimator> facade_;  // on the object or a parent, found at start
};

}  // namespace Zundrel::Game::IA::Enemy
