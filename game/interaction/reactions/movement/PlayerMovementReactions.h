#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/body/interface/Capturer.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/ITeleportZonesController.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IPlayerTransporter.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/PlayerSwapper.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Interaction {

// Walks the player along a scripted path (crouching first unless it may pass standing), with the
// colliders in the way switched off and the controls held back meanwhile.
class MovePlayerToPositionOnInteract : public OnInteract {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> path;
    std::vector<Engine::Ref<Engine::Collider>> collidersToAvoid;
    bool canPassStandingUp = false;
    Player::IPlayer* player = nullptr;                                         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("path", &MovePlayerToPositionOnInteract::path);
        f.Field("collidersToAvoid", &MovePlayerToPositionOnInteract::collidersToAvoid);
        f.Field("canPassStandingUp", &MovePlayerToPositionOnInteract::canPassStandingUp);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MovePlayerToPositionOnInteract::player);
        f.Inject(&MovePlayerToPositionOnInteract::gameInputControllerManager);
        f.Inject(&MovePlayerToPositionOnInteract::timeAdapter);
    }

    // A cancelled or failed walk still switches the colliders and the pause button back on, and gives
    // movement and look back to a player that is still alive; the failure then passes on.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    Engine::Task<> Walk(Engine::CancellationToken cancellationToken);
    Views::Input::IGameInputView* SchemeView(
        Views::Input::IGameInputView* (Input::IGameInputController::*which)() const) const;
};

// Carries the player on a moving object: the player's body is parented to the attach point until a
// trigger volume or puzzle frees it (or the game ends, which gives the body its own parent back).
class AttachPlayerToTransformOnInteract : public OnInteract, public Environment::IPlayerTransporter {
public:
    Engine::Ref<Engine::SceneObject> transformToAttach;
    Player::IPlayer* player = nullptr;                                         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;                                   // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToAttach", &AttachPlayerToTransformOnInteract::transformToAttach);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AttachPlayerToTransformOnInteract::player);
        f.Inject(&AttachPlayerToTransformOnInteract::gameInputControllerManager);
        f.Inject(&AttachPlayerToTransformOnInteract::gameRestarter);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    bool TransportingPlayer() const override { return transportingPlayer_; }
    void SetTransportingPlayer(bool value) override { transportingPlayer_ = value; }
    Engine::Task<> BeginTransport(Engine::Transform& transformToAttachPlayer,
                                  Engine::CancellationToken cancellationToken) override;
    void FreePlayer(Engine::Transform& transformWhereLeavePlayer) override;
    void OnDestroy() override;

private:
    // Puts the player's body back under the player and forgets the end of the game.
    void RecoverPlayerParent();
    Views::Input::IGameMovementInputView* MovementView() const;

    bool transportingPlayer_ = false;
    bool listeningEndGame_ = false;
    Engine::EventHandle endGameHandle_;
};

// Puts the player at a place at once, or behind the scene-transition screen with the game paused.
class InstantTeleportPlayerOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> targetTransform;
    bool doTransition = false;
    bool startCrouching = false;
    Player::IPlayer* player = nullptr;                           // injected
    IPauseController* pauseController = nullptr;                 // injected
    Views::ISceneTransitionView* sceneTransitionView = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("targetTransform", &InstantTeleportPlayerOnInteract::targetTransform);
        f.Field("doTransition", &InstantTeleportPlayerOnInteract::doTransition);
        f.Field("startCrouching", &InstantTeleportPlayerOnInteract::startCrouching);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InstantTeleportPlayerOnInteract::player);
        f.Inject(&InstantTeleportPlayerOnInteract::pauseController);
        f.Inject(&InstantTeleportPlayerOnInteract::sceneTransitionView);
    }

    // A transition cancelled once the game is paused resumes the game before the failure passes on.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Plays a scripted camera animation with its own interactable disabled meanwhile, so it cannot start
// twice; a cancelled animation still enables it and the colliders again.
class AnimateCameraOnInteract : public OnInteract {
public:
    // The object carrying the scripted animation.
    Engine::Ref<Engine::SceneObject> animationDummy;
    std::vector<Engine::Ref<Engine::Collider>> collidersToAvoid;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationDummy", &AnimateCameraOnInteract::animationDummy);
        f.Field("collidersToAvoid", &AnimateCameraOnInteract::collidersToAvoid);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

class ChangePlayerSpeedOnInteract : public OnInteract {
public:
    float speedModifier = 0.0f;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("speedModifier", &ChangePlayerSpeedOnInteract::speedModifier);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ChangePlayerSpeedOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

class ChangePlayerHeightOnInteract : public OnInteract {
public:
    float heightModifier = 0.0f;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("heightModifier", &ChangePlayerHeightOnInteract::heightModifier);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ChangePlayerHeightOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

class StunPlayerOnInteract : public OnInteract {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StunPlayerOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Switches the controlled character.
class SwapPlayerOnInteract : public OnInteract {
public:
    int swapToPlayerID = 0;
    Engine::Ref<Puzzles::PlayerSwapper> playerSwapper;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("swapToPlayerID", &SwapPlayerOnInteract::swapToPlayerID);
        f.Field("playerSwapper", &SwapPlayerOnInteract::playerSwapper);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

class TryCaptureOnInteract : public OnInteract {
public:
    Engine::Ref<IA::Capture::Capturer> capturer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("capturer", &TryCaptureOnInteract::capturer);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Starts the teleport of a zone of the level and does not wait for it.
class UseTeleportOnInteract : public OnInteract {
public:
    // The zone trigger whose teleport is used.
    Engine::Ref<Engine::SceneObject> teleportZone;
    Environment::ITeleportZonesController* teleportZonesController = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("teleportZone", &UseTeleportOnInteract::teleportZone);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&UseTeleportOnInteract::teleportZonesController);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Interaction
