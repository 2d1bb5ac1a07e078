/*
 * Replaces the player with settable answers and a log, so that code driving an IPlayer can be
 * tested without the real avatar. Queries read the public fields; most actions go through Note,
 * which logs the name and then calls onCall, while spawns and stance changes keep counters of
 * their own. Actions do not touch the switches or raise the events, so a test plays out the
 * consequences itself, for instance from onCall. FakePlayerComponent adds a place in a scene.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Player::Testing {

// The player avatar for tests: its parts, switches and answers are public fields (null parts by default),
// the events are public for a test to raise, and each action is recorded by name in `calls` and handed
// to onCall when set. Stance changes and moves end at once; with stanceChanges a stance change takes
// stanceSeconds of game time and then sets `standing`.
class FakePlayer : public virtual IPlayer {
public:
    // The parts are borrowed: nothing here deletes them, so the test keeps them alive while the
    // player is in use.
    IPlayerCamera* playerCamera = nullptr;
    IPlayerMovement* playerMovement = nullptr;
    IPlayerAnimator* animator = nullptr;
    IItemsGrabber* itemsGrabber = nullptr;
    IItemsSelector* itemsSelector = nullptr;
    IItemsInteractor* itemsInteractor = nullptr;
    IItemsCrafter* itemsCrafter = nullptr;
    IWeaponsRecharger* weaponsRecharger = nullptr;
    IA::IZoneDetector* zoneDetector = nullptr;
    IA::ITarget* target = nullptr;
    // Must be set before PlayerTransform is called on a plain FakePlayer, which dereferences it
    // unchecked. FakePlayerComponent overrides that method and ignores this field.
    Engine::Transform* bodyTransform = nullptr;  // PlayerTransform

    // The switches are answers, not gates: MoveTo is logged even while canMove is false, and
    // ForceDeath leaves alive true until the test clears it.
    bool canMove = true;
    bool canLook = true;
    bool standing = true;
    bool alive = true;
    bool roomToStand = true;
    bool canBeCatched = true;
    bool canBeStunned = true;
    float speed = 1.0f;
    bool stanceChanges = false;
    // Has no effect while stanceChanges is false.
    float stanceSeconds = 0.2f;

    // These actions are counted here and not in `calls`: Count("StandUp") stays 0 however often
    // StandUp ran, and onCall does not hear of it.
    int standUps = 0;
    int bendDowns = 0;
    int standupChecks = 0;
    int spawns = 0;
    // Holds the address from the latest Spawn, so the spawn transform must still exist when a test
    // reads through it. Null means no spawn yet.
    Engine::Transform* spawnedAt = nullptr;
    bool spawnedVisible = false;
    std::vector<std::string> calls;  // the actions by name: "Reset", "Free", "Stun", ...
    // Runs inside the action, before it returns to its caller, so it can change a switch or raise
    // an event as the real action's effect.
    std::function<void(const std::string&)> onCall;

    // Stun and GetHit only log their names and leave onStun and onGetHit quiet; a test that needs
    // the listeners to react raises the event.
    Engine::Event<> onLive, onKilledByEnemy, onCatched, onDeadByAccident, onStun, onGetHit, onJumpscare;

    // How often the named action was asked.
    int Count(const std::string& action) const {
        // Compares whole names, case included: with calls of MoveTo, Free, MoveTo, Count("MoveTo")
        // gives 2 and Count("moveTo") gives 0.
        return static_cast<int>(std::count(calls.begin(), calls.end(), action));
    }

    Engine::Event<>& OnLive() override { return onLive; }
    Engine::Event<>& OnKilledByEnemy() override { return onKilledByEnemy; }
    Engine::Event<>& OnCatched() override { return onCatched; }
    Engine::Event<>& OnDeadByAccident() override { return onDeadByAccident; }
    bool CanBeCatched() const override { return canBeCatched; }
    void SetCanBeCatched(bool value) override { canBeCatched = value; }
    bool CanBeStunned() const override { return canBeStunned; }
    void SetCanBeStunned(bool value) override { canBeStunned = value; }

    IPlayerCamera* PlayerCamera() const override { return playerCamera; }
    IPlayerMovement* PlayerMovement() const override { return playerMovement; }
    IPlayerAnimator* playerAnimator() const override { return animator; }
    IItemsGrabber* ItemsGrabber() const override { return itemsGrabber; }
    IItemsSelector* ItemsSelector() const override { return itemsSelector; }
    IItemsInteractor* ItemsInteractor() const override { return itemsInteractor; }
    IItemsCrafter* ItemsCrafter() const override { return itemsCrafter; }
    IWeaponsRecharger* WeaponsRecharger() const override { return weaponsRecharger; }
    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    bool IsStanding() const override { return standing; }
    bool Alive() const override { return alive; }
    float Speed() const override { return speed; }
    // The height itself is dropped; a test can tell that it was asked for, not which value.
    void SetHeightModifier(float) override { Note("SetHeightModifier"); }
    IA::IZoneDetector* ZoneDetector() const override { return zoneDetector; }
    IA::ITarget* TargetBehaviour() const override { return target; }
    Engine::Transform& PlayerTransform() const override { return *bodyTransform; }
    Engine::Event<>& OnPlayerStun() override { return onStun; }
    Engine::Event<>& OnGetHitEvent() override { return onGetHit; }
    Engine::Event<>& OnPlayerJumpscare() override { return onJumpscare; }

    Engine::Task<> Spawn(Engine::Transform& spawnTransform, bool visible,
                         Engine::CancellationToken) override {
        ++spawns;
        spawnedAt = &spawnTransform;
        spawnedVisible = visible;
        return Engine::CompletedTask();
    }
    // The count goes up before the wait and `standing` changes after it: with the default 0.2
    // seconds, a bent player looked at after 0.1 seconds has standUps 1 and is still not standing.
    // The token is ignored, so cancelling does not stop the change. Without stanceChanges,
    // `standing` keeps whatever the test gave it.
    Engine::Task<> StandUp(Engine::CancellationToken) override {
        ++standUps;
        if (stanceChanges) {
            co_await Engine::Delay(Engine::Seconds(stanceSeconds));
            standing = true;
        }
    }
    // Mirrors StandUp with the same delay. Neither cancels the other, so if the two overlap, the
    // one that finishes last decides `standing`.
    Engine::Task<> BendDown(Engine::CancellationToken) override {
        ++bendDowns;
        if (stanceChanges) {
            co_await Engine::Delay(Engine::Seconds(stanceSeconds));
            standing = false;
        }
    }
    // Counts the question as well as answering it, so a test can prove that the room overhead was
    // checked. StandUp itself does not ask.
    bool CanStandup() override {
        ++standupChecks;
        return roomToStand;
    }
    // Both MoveTo overloads log the same name, so Count("MoveTo") adds them up; neither keeps its
    // destination or moves bodyTransform.
    Engine::Task<> MoveTo(std::vector<Engine::Transform*>, Engine::CancellationToken) override {
        Note("MoveTo");
        return Engine::CompletedTask();
    }
    Engine::Task<> MoveTo(Engine::Vector3, float, Engine::AnimationCurve,
                          Engine::CancellationToken) override {
        Note("MoveTo");
        return Engine::CompletedTask();
    }
    void Teleport(Engine::Transform&) override { Note("Teleport"); }
    Engine::Task<> LookAt(Engine::Vector3, Engine::CancellationToken) override {
        Note("LookAt");
        return Engine::CompletedTask();
    }
    Engine::Task<> JumpScare(Engine::Vector3, Engine::CancellationToken) override {
        Note("JumpScare");
        return Engine::CompletedTask();
    }
    void GetHit() override { Note("GetHit"); }
    void Reset() override { Note("Reset"); }
    void Restart() override { Note("Restart"); }
    void Catch(Engine::Transform&, Engine::Vector3) override { Note("Catch"); }
    void Free() override { Note("Free"); }
    void RestoreFall() override { Note("RestoreFall"); }
    void ForceDeath() override { Note("ForceDeath"); }
    void Stun() override { Note("Stun"); }
    void OnShoot(const std::string&) override { Note("OnShoot"); }

private:
    // The name is logged before the callback runs, so onCall already finds the current action in
    // Count. A callback that triggers another action nests: that action is logged and reported
    // before the first one returns. One that repeats its own action without a condition would
    // never end.
    void Note(const std::string& action) {
        calls.push_back(action);
        if (onCall) {
            onCall(action);
        }
    }
};

// The same avatar as a component, for tests that place it in a scene: its transform is the object's.
class FakePlayerComponent : public Engine::Component, public FakePlayer {
public:
    // Follows the object in the scene, so a test moves the player by moving the object.
    Engine::Transform& PlayerTransform() const override { return transform(); }
};

}  // namespace Zundrel::Game::Player::Testing
