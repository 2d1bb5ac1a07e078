#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}

namespace Zundrel::Game::Interaction {

// Base of the components that react to the door (IOpenClose) on their own object: found and subscribed
// when the component starts, unsubscribed when it is destroyed. Without a door it does nothing.
class OpenCloseReaction : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    // The door, while it lives.
    IOpenClose* OpenClose() const { return openClose_.Get(); }
    // A motion of the door begins, in either direction.
    virtual void DoOnStartInteraction() {}
    // A motion ended with the door open (or a snap opened it).
    virtual void DoOnOpen() {}
    // A motion ended with the door closed (or a snap closed it).
    virtual void DoOnClose() {}

private:
    void Unsubscribe();

    Engine::InterfaceRef<IOpenClose> openClose_;
};

// Closes the door again, with its animation, secondsToClose of game time after each opening, when it is
// still open then. Every opening starts its own wait, and nothing cancels one.
class CloseAfterSecondsOnOpen final : public OpenCloseReaction {
public:
    float secondsToClose = 3.0f;

    void Inject(Utils::ITimeAdapter* timeAdapter);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("secondsToClose", &CloseAfterSecondsOnOpen::secondsToClose);
    }

protected:
    void DoOnOpen() override;

private:
    Engine::Task<> CloseAfterWait();

    Utils::ITimeAdapter* timeAdapter_ = nullptr;
};

// Makes the interactable usable when the door has opened.
class EnableInteractableOnOpen final : public OpenCloseReaction {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnOpen::interactable);
    }

protected:
    void DoOnOpen() override;
};

// Makes the interactable unusable when the door has closed.
class DisableInteractableOnClose final : public OpenCloseReaction {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &DisableInteractableOnClose::interactable);
    }

protected:
    void DoOnClose() override;
};

// Switches the navigation obstacle on when the door has closed, carving as setCarveState says.
class EnableObstacleOnClose final : public OpenCloseReaction {
public:
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    bool setCarveState = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("obstacle", &EnableObstacleOnClose::obstacle);
        f.Field("setCarveState", &EnableObstacleOnClose::setCarveState);
    }

protected:
    void DoOnClose() override;
};

// Switches the navigation obstacle off when the door has opened.
class DisableObstacleOnOpen final : public OpenCloseReaction {
public:
    Engine::Ref<Engine::NavMeshObstacle> obstacle;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("obstacle", &DisableObstacleOnOpen::obstacle);
    }

protected:
    void DoOnOpen() override;
};

// Switches an object off when the door has opened.
class InactiveObjectOnOpen final : public OpenCloseReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToInactive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToInactive", &InactiveObjectOnOpen::objectToInactive);
    }

protected:
    void DoOnOpen() override;
};

// Switches an object on when the door has opened.
class ActiveObjectOnOpen final : public OpenCloseReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnOpen::objectToActive);
    }

protected:
    void DoOnOpen() override;
};

// Switches an object on when the door has closed.
class ActiveObjectOnClose final : public OpenCloseReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnClose::objectToActive);
    }

protected:
    void DoOnClose() override;
};

}  // namespace Zundrel::Game::Interaction
