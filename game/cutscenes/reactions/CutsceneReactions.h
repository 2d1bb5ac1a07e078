#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game {
class IEnemiesStarter;
}
namespace Zundrel::Game::Player {
class IPlayer;
}

// Level components tied to one named cutscene's begin or end, to every cutscene, or that start one from a
// trigger volume.
namespace Zundrel::Game::Cutscenes {

// The cutscene of a name and one of its events: found among the manager's cutscenes when the component is
// created; a name that matches none leaves the component inert.
class CutsceneReactionBase : public Engine::Component {
public:
    std::string cutsceneName;
    ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &CutsceneReactionBase::cutsceneName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CutsceneReactionBase::cutsceneManager);
    }

    void Awake() override;
    void OnDestroy() override { StopListening(); }

    ICutscene* Cutscene() const { return cutscene_.Get(); }

protected:
    // True for the begin of the cutscene, false for its end.
    virtual bool OnBegin() const = 0;
    virtual void React() = 0;
    void StopListening();

private:
    void OnCutsceneEvent() { React(); }

    Engine::InterfaceRef<ICutscene> cutscene_;
    bool listening_ = false;
};

class BeginCutsceneReaction : public CutsceneReactionBase {
protected:
    bool OnBegin() const final { return true; }
};

class EndCutsceneReaction : public CutsceneReactionBase {
protected:
    bool OnBegin() const final { return false; }
};

// Achieves a checkable event at the cutscene's first begin only.
class AchieveCheckableEventOnBeginCutscene final : public BeginCutsceneReaction {
public:
    std::string checkableEvent;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("checkableEvent", &AchieveCheckableEventOnBeginCutscene::checkableEvent);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&AchieveCheckableEventOnBeginCutscene::checkableEventsProvider);
    }

protected:
    void React() override;
};

// Achieves a checkable event at the cutscene's end: the first end only, unless achieveOnce is off.
class AchieveCheckableEventOnEndCutscene final : public EndCutsceneReaction {
public:
    std::string checkableEvent;
    bool achieveOnce = true;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("checkableEvent", &AchieveCheckableEventOnEndCutscene::checkableEvent);
        f.Field("achieveOnce", &AchieveCheckableEventOnEndCutscene::achieveOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&AchieveCheckableEventOnEndCutscene::checkableEventsProvider);
    }

protected:
    void React() override;
};

// Switches its own object on when it is off in the hierarchy, else off when unactiveIfActived.
template <class Timing>
class ActiveObjectOnCutscene final : public Timing {
public:
    bool unactiveIfActived = true;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("unactiveIfActived", &ActiveObjectOnCutscene::unactiveIfActived);
    }

protected:
    void React() override;
};
using ActiveObjectOnBeginCutscene = ActiveObjectOnCutscene<BeginCutsceneReaction>;
using ActiveObjectOnEndCutscene = ActiveObjectOnCutscene<EndCutsceneReaction>;

// The same for each listed object, in order.
class ActiveOtherObjectsOnBeginCutscene final : public BeginCutsceneReaction {
public:
    bool unactiveIfActived = true;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("unactiveIfActived", &ActiveOtherObjectsOnBeginCutscene::unactiveIfActived);
        f.Field("objectsToActive", &ActiveOtherObjectsOnBeginCutscene::objectsToActive);
    }

protected:
    void React() override;
};

// The same at the end; unactiveAnyways also switches an active object off.
class ActiveOtherObjectsOnEndCutscene final : public EndCutsceneReaction {
public:
    bool unactiveIfActived = true;
    bool unactiveAnyways = false;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("unactiveIfActived", &ActiveOtherObjectsOnEndCutscene::unactiveIfActived);
        f.Field("unactiveAnyways", &ActiveOtherObjectsOnEndCutscene::unactiveAnyways);
        f.Field("objectsToActive", &ActiveOtherObjectsOnEndCutscene::objectsToActive);
    }

protected:
    void React() override;
};

// Flips an enemy object's active state and has the enemies starter start it at the given state.
class ActivateEnemyOnEndCutscene final : public EndCutsceneReaction {
public:
    Engine::Ref<Engine::SceneObject> enemyGameObject;
    // The object of the enemy's initial state and position.
    Engine::Ref<Engine::SceneObject> enemyInitialStatePosition;
    IEnemiesStarter* enemiesStarter = nullptr;  // found in the scene when created
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("enemyGameObject", &ActivateEnemyOnEndCutscene::enemyGameObject);
        f.Field("enemyInitialStatePosition", &ActivateEnemyOnEndCutscene::enemyInitialStatePosition);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&ActivateEnemyOnEndCutscene::cancellationTokenProvider);
    }

protected:
    void React() override;
};

// Gives every direct child of an object the named layer.
template <class Timing>
class ChangeLayerOfObjectOnCutscene final : public Timing {
public:
    Engine::Ref<Engine::SceneObject> objectToChangeLayer;
    std::string changeLayerName;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("objectToChangeLayer", &ChangeLayerOfObjectOnCutscene::objectToChangeLayer);
        f.Field("changeLayerName", &ChangeLayerOfObjectOnCutscene::changeLayerName);
    }

protected:
    void React() override;
};
using ChangeLayerOfObjectOnBeginCutscene = ChangeLayerOfObjectOnCutscene<BeginCutsceneReaction>;
using ChangeLayerOfObjectOnEndCutscene = ChangeLayerOfObjectOnCutscene<EndCutsceneReaction>;

// Lets a rigid body fall when the cutscene begins.
class EnableRigidbodyOnBeginCutscene final : public BeginCutsceneReaction {
public:
    Engine::Ref<Engine::Rigidbody> rb;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("rb", &EnableRigidbodyOnBeginCutscene::rb);
    }

protected:
    void React() override;
};

// Marks an enemy dead, without its death sequence, when the cutscene begins.
class KillEnemyOnBeginCutscene final : public BeginCutsceneReaction {
public:
    Engine::Ref<Engine::SceneObject> killableEnemy;  // carries the enemy's life

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("killableEnemy", &KillEnemyOnBeginCutscene::killableEnemy);
    }

protected:
    void React() override;
};

// Moves the player to a transform when the cutscene begins.
class MovePlayerToTransformOnBeginCutscene final : public BeginCutsceneReaction {
public:
    Engine::Ref<Engine::SceneObject> targetTransform;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("targetTransform", &MovePlayerToTransformOnBeginCutscene::targetTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.InjectOptional(&MovePlayerToTransformOnBeginCutscene::player);
    }

protected:
    void React() override;
};

// Forces the scene's audio zones into a zone's ambience when the cutscene begins.
class PlayAmbienceSoundOnBeginCutscene final : public BeginCutsceneReaction {
public:
    Engine::Ref<Engine::SceneObject> audioZone;               // carries the audio zone
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("audioZone", &PlayAmbienceSoundOnBeginCutscene::audioZone);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&PlayAmbienceSoundOnBeginCutscene::ctProvider);
    }

protected:
    void React() override;
};

// Cancels an enemy's pending death and, 200 ms of game time later, restarts its AI.
class ResetEnemyOnEndCutscene final : public EndCutsceneReaction {
public:
    Engine::Ref<Engine::SceneObject> enemyAI;        // carries the AI
    Engine::Ref<Engine::SceneObject> killableEnemy;  // carries the enemy's life
    Utils::ITimeAdapter* timeAdapter = nullptr;      // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("enemyAI", &ResetEnemyOnEndCutscene::enemyAI);
        f.Field("killableEnemy", &ResetEnemyOnEndCutscene::killableEnemy);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&ResetEnemyOnEndCutscene::timeAdapter);
    }

protected:
    void React() override;

private:
    Engine::Task<> Reset();
};

// Sends "EndCutscene_" + the cutscene's name with the difficulty and the lives left.
class SendAnalyticEventOnEndCutscene final : public EndCutsceneReaction {
public:
    Data::ISettings* settings = nullptr;               // injected
    Services::IAnalyticsService* analytics = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&SendAnalyticEventOnEndCutscene::settings);
        f.Inject(&SendAnalyticEventOnEndCutscene::analytics);
    }

protected:
    void React() override;
};

// Sets an animator's boolean parameter at the cutscene's end.
class SetBooleanAnimatorParameterOnEndCutscene final : public EndCutsceneReaction {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string parameterName;
    bool valueToSet = true;

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("animator", &SetBooleanAnimatorParameterOnEndCutscene::animator);
        f.Field("parameterName", &SetBooleanAnimatorParameterOnEndCutscene::parameterName);
        f.Field("valueToSet", &SetBooleanAnimatorParameterOnEndCutscene::valueToSet);
    }

protected:
    void React() override;
};

// Shows a localised line on the HUD message view at the cutscene's end.
class ShowTextOnEndCutscene final : public EndCutsceneReaction {
public:
    std::string textToShow;                                             // localisation key
    Views::ICanvasRoot* canvas = nullptr;                               // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        CutsceneReactionBase::DeclareFields(f);
        f.Field("textToShow", &ShowTextOnEndCutscene::textToShow);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CutsceneReactionBase::DeclareInjections(f);
        f.Inject(&ShowTextOnEndCutscene::canvas);
        f.Inject(&ShowTextOnEndCutscene::localizationService);
        f.Inject(&ShowTextOnEndCutscene::ctProvider);
    }

protected:
    void React() override;
};

// Switches an audio listener off while any cutscene plays.
class DisableAudiolistenerOnCutscenes final : public Engine::Component {
public:
    Engine::Ref<Engine::AudioListener> audioListener;
    ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioListener", &DisableAudiolistenerOnCutscenes::audioListener);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DisableAudiolistenerOnCutscenes::cutsceneManager);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnCutsceneBegin();
    void OnCutsceneEnd();
};

// Gives a camera another depth while any cutscene plays.
class ChangeCameraDepthOnCutscenesBegin final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cameraToChangeDepth;
    float newDepth = 0.0f;
    float currentDepth = 0.0f;                    // remembered when created
    ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cameraToChangeDepth", &ChangeCameraDepthOnCutscenesBegin::cameraToChangeDepth);
        f.Field("newDepth", &ChangeCameraDepthOnCutscenesBegin::newDepth);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ChangeCameraDepthOnCutscenesBegin::cutsceneManager);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCutsceneBegin();
    void OnCutsceneEnd();
};

// Plays a cutscene every time the player's body enters the trigger.
class PlayCutsceneOnPlayerTriggerEnter final : public Engine::Component {
public:
    std::string cutsceneName;
    bool keepCutsceneActive = false;
    bool showPlayerAndEnemies = true;
    ICutsceneManager* cutsceneManager = nullptr;              // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &PlayCutsceneOnPlayerTriggerEnter::cutsceneName);
        f.Field("keepCutsceneActive", &PlayCutsceneOnPlayerTriggerEnter::keepCutsceneActive);
        f.Field("showPlayerAndEnemies", &PlayCutsceneOnPlayerTriggerEnter::showPlayerAndEnemies);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnPlayerTriggerEnter::cutsceneManager);
        f.Inject(&PlayCutsceneOnPlayerTriggerEnter::ctProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Plays a cutscene when a body with the tag enters, once unless playOnce is off.
class PlayCutsceneOnTriggerEnterByTag final : public Engine::Component {
public:
    std::string tagName;
    std::string cutsceneName;
    bool disableCutSceneOnFinish = true;
    bool showGameOnFinish = true;
    bool playOnce = true;
    bool played = false;
    ICutsceneManager* cutsceneManager = nullptr;              // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("tagName", &PlayCutsceneOnTriggerEnterByTag::tagName);
        f.Field("cutsceneName", &PlayCutsceneOnTriggerEnterByTag::cutsceneName);
        f.Field("disableCutSceneOnFinish", &PlayCutsceneOnTriggerEnterByTag::disableCutSceneOnFinish);
        f.Field("showGameOnFinish", &PlayCutsceneOnTriggerEnterByTag::showGameOnFinish);
        f.Field("playOnce", &PlayCutsceneOnTriggerEnterByTag::playOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnTriggerEnterByTag::cutsceneManager);
        f.Inject(&PlayCutsceneOnTriggerEnterByTag::ctProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Cutscenes
