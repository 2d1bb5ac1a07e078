#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "game/player/gadgets/TaserManager.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerFallDetector.h"

namespace Vorn::Code::Game::Interaction::Vibration {

namespace Engine = Zundrel::Engine;
namespace Player = Zundrel::Game::Player;

// Base of the components that buzz the device once per event of the player or the level. They vibrate
// whatever the vibration setting says; each listens only while it is enabled.
class VibrateBase : public Engine::Component {
public:
    // One vibration of the device, then "OnVibrate" in the log.
    virtual void OnVibrate();
};

// Called from scene data: a cutscene signal or an animation event.
class VibrateDuringCutscene final : public VibrateBase {
public:
    void DoVibrate();
};

// On every achieve of one checkable event.
class VibrateOnAchieveCheckableEvent final : public VibrateBase {
public:
    std::string eventToCheck;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheck", &VibrateOnAchieveCheckableEvent::eventToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VibrateOnAchieveCheckableEvent::checkableEventsProvider);
    }

    void OnEnable() override;
    void OnDisable() override;

    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    // The event the handler was added to: a provider reset in between must not leave it there.
    std::shared_ptr<Zundrel::CheckableEvents::ICheckableSimpleEvent> subscribed_;
};

// Base of the vibrations on one event of the injected player.
class VibrateOnPlayerBehaviour : public VibrateBase {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VibrateOnPlayerBehaviour::player);
    }

    void OnEnable() override { OnEnableHandler(); }
    void OnDisable() override { OnDisableHandler(); }
    virtual void OnEnableHandler() = 0;
    virtual void OnDisableHandler() = 0;

    Player::IPlayer* player = nullptr;  // injected

protected:
    Player::Watched<Player::IPlayer> subscribed_;
};

// At the jump-scare death.
class VibrateOnPlayerJumpscare final : public VibrateOnPlayerBehaviour {
public:
    void OnEnableHandler() override;
    void OnDisableHandler() override;
};

// When the player is stunned.
class VibrateOnPlayerStunt final : public VibrateOnPlayerBehaviour {
public:
    void OnEnableHandler() override;
    void OnDisableHandler() override;
};

// When the fall detector on this object reports a fall.
class VibrateOnPlayerFalling final : public VibrateBase {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Player::Watched<Player::IPlayerFallDetector> fallDetector_;  // found on this object when created
};

// After the first sweep of every taser attack, hit or not.
class VibrateOnUseTaser final : public VibrateBase {
public:
    Engine::Ref<Player::TaserManager> taserManager;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("taserManager", &VibrateOnUseTaser::taserManager);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUseTaser(bool hit);
};

}  // namespace Vorn::Code::Game::Interaction::Vibration

namespace Zundrel::Game::Player {

// Buzzes the device when the player on this object is hit or stunned, only while the vibration setting is
// on.
class VibrateOnPlayerAttacked final : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VibrateOnPlayerAttacked::settings);
    }

    void Start() override;
    void OnDestroy() override;
    void Vibrate();

    Zundrel::Data::ISettings* settings = nullptr;  // injected

private:
    Watched<IPlayer> player_;  // found on this object at start
};

}  // namespace Zundrel::Game::Player
