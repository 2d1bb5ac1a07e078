#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/interaction/interactables/InteractableHoldTime.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

// Moves an object along with a hold: the tween starts on each interaction begin and is undone when the
// hold is stopped. Once the tween has finished it stops listening, unless it returns to the start.
class BaseTweenOnInteractHoldingTime : public Zundrel::Engine::Component {
public:
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::InteractableHoldTime> interactableHoldTime;
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> objectTransform;
    bool returnToOriginalPositionWhenFinished = false;
    // Where the object goes back to; the zero vector: taken when the component is enabled.
    Zundrel::Engine::Vector3 originalPosition{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableHoldTime", &BaseTweenOnInteractHoldingTime::interactableHoldTime);
        f.Field("objectTransform", &BaseTweenOnInteractHoldingTime::objectTransform);
        f.Field("returnToOriginalPositionWhenFinished",
                &BaseTweenOnInteractHoldingTime::returnToOriginalPositionWhenFinished);
        f.Field("originalPosition", &BaseTweenOnInteractHoldingTime::originalPosition);
    }

    void OnEnable() override;
    void OnDisable() override;

    virtual void DoOnInteractionBegin() = 0;
    // Kills every tween on the object without completing it.
    virtual void DoOnCancelHoldInteraction();
    virtual void OnInteractionCompleted();

protected:
    static Zundrel::Engine::TweenManager* Tweens() { return Zundrel::Engine::TweenManager::Current(); }
    float HoldingTime() const;
    // Calls OnInteractionCompleted when the tween completes, unless this component is gone by then.
    void CompleteOnEnd(Zundrel::Engine::Tween tween);

private:
    void Subscribe();
    void Unsubscribe();

    Zundrel::Engine::Ref<Zundrel::Game::Interaction::InteractableHoldTime> subscribed_;  // listened to
};

// Moves the object to finalTransform's position over the holding time; back in 0.2 s when stopped.
class MoveObjectOnInteractHoldingTime : public BaseTweenOnInteractHoldingTime {
public:
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> finalTransform;

    template <class F>
    static void DeclareFields(F& f) {
        BaseTweenOnInteractHoldingTime::DeclareFields(f);
        f.Field("finalTransform", &MoveObjectOnInteractHoldingTime::finalTransform);
    }

    void OnEnable() override;
    void DoOnInteractionBegin() override;
    void DoOnCancelHoldInteraction() override;
};

// Turns the object to finalRotation over the holding time; back in 0.2 s when stopped. Its
// originalPosition holds Euler angles (local ones with doLocalRotation).
class RotateObjectOnInteractHoldingTime : public BaseTweenOnInteractHoldingTime {
public:
    Zundrel::Engine::Vector3 finalRotation{0.0f};
    bool doLocalRotation = false;
    Zundrel::Engine::RotateMode rotateMode = Zundrel::Engine::RotateMode::Fast;

    template <class F>
    static void DeclareFields(F& f) {
        BaseTweenOnInteractHoldingTime::DeclareFields(f);
        f.Field("finalRotation", &RotateObjectOnInteractHoldingTime::finalRotation);
        f.Field("doLocalRotation", &RotateObjectOnInteractHoldingTime::doLocalRotation);
        f.Field("rotateMode", &RotateObjectOnInteractHoldingTime::rotateMode);
    }

    void OnEnable() override;
    void DoOnInteractionBegin() override;
    void DoOnCancelHoldInteraction() override;
};

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
