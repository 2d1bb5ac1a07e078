/*
 * Carries the player from one teleport zone to another when a detector reports that a zone was
 * entered, and moves enemies at once through a separate trigger. Starting a game collects the
 * active zones and subscribes to the detector; an entry is then matched by name to a destination
 * and runs as a coroutine of two halves, fade out and fade in. The teleporting flag spans both
 * halves and blocks further entries. Zones and detector can disappear while the controller still
 * refers to them, so they are held or watched through Refs.
 */
#include "game/flow/teleport/TeleportZones.h"

#include <exception>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/player/interface/IPlayAnimation.h"
#include "game/player/interface/IPlayer.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Environment {

namespace {

// Null both when the reference yields no object and when the object has no such component, so
// callers need a single check.
Player::IPlayAnimation* AnimationOn(const Engine::Ref<Engine::SceneObject>& holder) {
    Engine::SceneObject* object = holder.Get();
    return object != nullptr ? object->GetComponent<Player::IPlayAnimation>() : nullptr;
}

}  // namespace

std::string LocationName(Scene::Location location) {
    switch (location) {
        case Scene::Location::Initial:
            return "Initial";
        case Scene::Location::SilentLocation:
            return "SilentLocation";
    }
    // Reached by values the switch does not name: one with the number 7 prints "7". With no
    // default case, compilers can warn when an enumerator is added.
    return std::to_string(static_cast<int>(location));
}

Player::IPlayAnimation* TeleportZone::EnterPlayAnimation() const {
    return AnimationOn(enterPlayAnimation);
}

Player::IPlayAnimation* TeleportZone::ExitPlayAnimation() const {
    return AnimationOn(exitPlayAnimation);
}

// Taken from the object that holds the enter animation, not from the zone's own transform. Without
// that animation the result is the zero vector, which a caller cannot tell from a real position at
// the origin.
Engine::Vector3 TeleportZone::Position() const {
    Player::IPlayAnimation* animation = EnterPlayAnimation();
    return animation != nullptr ? animation->Transform().position() : Engine::Vector3(0.0f);
}

Engine::Vector3 TeleportZone::Rotation() const {
    Player::IPlayAnimation* animation = EnterPlayAnimation();
    return animation != nullptr ? animation->Transform().eulerAngles() : Engine::Vector3(0.0f);
}

Engine::Collider* TeleportZone::TriggerCollider() const {
    return GetComponent<Engine::Collider>();
}

// A null argument leaves the current pointer alone, so a value that was injected or given earlier
// survives, and Init cannot be used to clear one.
void TeleportZonesController::Init(Views::ISceneTransitionView* view, Player::IPlayer* playerToMove,
                                   Zundrel::Data::Progression::IGameProgressService* progress) {
    if (view != nullptr) {
        sceneTransitionView = view;
    }
    if (playerToMove != nullptr) {
        player = playerToMove;
    }
    if (progress != nullptr) {
        gameProgressService_ = progress;
    }
}

// Call at the start of each game: the location and the zone list are rebuilt even when the
// subscription is kept. Zones that become active later are not in the list until the next call.
void TeleportZonesController::OnStartGame(IA::IZoneDetector& zoneDetector) {
    currentLocation_ = Scene::Location::Initial;
    zones_.clear();
    for (TeleportZone* zone : world().FindObjectsOfType<TeleportZone>(false)) {
        if (zone->isActiveAndEnabled()) {
            zones_.emplace_back(zone);
        }
    }
    // The player's detector usually lives for the run: one subscription is enough for every game.
    if (detector_ == &zoneDetector &&
        (detectorAlive_.Get() != nullptr || detectorAlive_.GetHandle().generation == 0)) {
        return;
    }
    Unsubscribe();
    detector_ = &zoneDetector;
    detectorAlive_ = dynamic_cast<Engine::Object*>(&zoneDetector);
    zoneDetector.OnEnterZone().Add(this, &TeleportZonesController::OnEnterZone);
}

// Remove is skipped when the detector was watched and is gone, since the call would go through a
// dangling pointer. The pointers are cleared either way, so a second call does nothing.
void TeleportZonesController::Unsubscribe() {
    const bool watched = detectorAlive_.GetHandle().generation != 0;
    if (detector_ != nullptr && (!watched || detectorAlive_.Get() != nullptr)) {
        detector_->OnEnterZone().Remove(this, &TeleportZonesController::OnEnterZone);
    }
    detector_ = nullptr;
    detectorAlive_ = nullptr;
}

void TeleportZonesController::OnDestroy() {
    // A detector that outlives this component would otherwise keep a handler pointing at a
    // destroyed object.
    Unsubscribe();
}

bool TeleportZonesController::StartsInInitialLocation() const {
    if (gameProgressService_ == nullptr) {
        return false;
    }
    try {
        const auto* game = gameProgressService_->CurrentGame();
        return game != nullptr && game->StartLocation() == Scene::Location::Initial;
    } catch (const std::exception&) {
        return false;  // a progress service without missions has no current game
    }
}

void TeleportZonesController::SetTeleporting(bool value) {
    teleporting_ = value;
    Engine::Log::Info(std::string("Teleporting is ") + (value ? "True" : "False"));
}

void TeleportZonesController::OnEnterZone(Scene::ILocationTrigger* zoneTrigger,
                                          Engine::CancellationToken token) {
    // Entries during a teleport are dropped, not queued, so two runs do not compete for the player
    // and the fade.
    if (teleporting_ || zoneTrigger == nullptr) {
        return;
    }
    ITeleportZone* zone = zoneTrigger->TeleportZone();
    if (zone == nullptr) {
        return;
    }
    // While the current game starts in the initial location, zones without a mission lead nowhere.
    if (StartsInInitialLocation() && !zone->HasMission()) {
        return;
    }
    ITeleportZone* destination = nullptr;
    // Names are compared exactly, case included, and the first match in the list is taken, so zone
    // names should be unique. Zones destroyed since OnStartGame read as null and are passed over.
    for (const auto& ref : zones_) {
        TeleportZone* candidate = ref.Get();
        if (candidate != nullptr && candidate->ZoneName() == zone->ZoneToTeleportName()) {
            destination = candidate;
            break;
        }
    }
    if (destination == nullptr) {
        Engine::Log::Error("No hay una zona con ese nombre");
        return;
    }
    if (sceneTransitionView == nullptr || player == nullptr || timeAdapter == nullptr) {
        Engine::Log::Error("TeleportZonesController on '" + gameObject().name +
                           "': no ISceneTransitionView, IPlayer or ITimeAdapter; the teleport to zone '" +
                           destination->ZoneName() + "' is ignored");
        return;
    }
    // Nobody awaits the result, which is why Teleport handles exceptions itself.
    Teleport(*zone, *destination, std::move(token)).Forget();
}

Engine::Task<> TeleportZonesController::Teleport(ITeleportZone& from, ITeleportZone& to,
                                                 Engine::CancellationToken token) {
    Engine::Log::Info("START teleport from zone " + LocationName(from.Location()) + " to zone " +
                      LocationName(to.Location()));
    SetTeleporting(true);
    try {
        // RunTeleport clears the flag when it completes and the handlers below clear it otherwise;
        // a flag left set would block later teleports. Cancellation has its own handler so that it
        // is not logged as a failure.
        co_await RunTeleport(from, to, token);
    } catch (const Engine::OperationCanceledException&) {
        // Never left stuck in a teleport; the player stays as the cancelled steps left it.
        SetTeleporting(false);
        co_return;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Teleport failed: ") + e.what());
        SetTeleporting(false);
        co_return;
    }
}

Engine::Task<> TeleportZonesController::RunTeleport(ITeleportZone& from, ITeleportZone& to,
                                                    Engine::CancellationToken token) {
    // The zones may go with their scene while this runs: what is needed of them is read now.
    const Scene::Location fromLocation = from.Location();
    const Scene::Location toLocation = to.Location();
    const float fadeOut = from.FadeOutDuration();
    const float fadeIn = to.FadeInDuration();
    Player::IPlayAnimation* exitAnimation = from.ExitPlayAnimation();
    // A destination that is not a component has no life to watch.
    const Engine::Ref<Engine::Object> toAlive = dynamic_cast<Engine::Object*>(&to);

    std::vector<Engine::Task<>> first;
    first.push_back(sceneTransitionView->Show(fadeOut, token));
    player->SetCanLook(false);
    player->SetCanMove(false);
    if (exitAnimation != nullptr) {
        first.push_back(exitAnimation->Play(token));
        // Only a zone with an exit animation waits here. If a mission also starts below, its 5000
        // begins after this wait, so the first half lasts at least 1000 + 5000 = 6000.
        co_await timeAdapter->Delay(1000);
    }
    // Asked again here, not carried over from OnEnterZone, so the answer is the one that holds
    // now. True also proves that gameProgressService_ is not null for the call below.
    if (StartsInInitialLocation()) {
        Engine::Log::Info("Start mission...");
        // Started without being awaited: the first half waits for the delay added below, not for
        // the mission start to finish.
        gameProgressService_->OnStartLocation(toLocation, token).Forget();
        first.push_back(timeAdapter->Delay(5000, token));
    }
    co_await Engine::WhenAll(std::move(first));

    // Must come before any further use of the destination, which may have been destroyed during
    // the waits above. Thrown as a cancellation, it makes Teleport end without an error in the
    // log.
    if (toAlive.GetHandle().generation != 0 && toAlive.Get() == nullptr) {
        throw Engine::OperationCanceledException(token);  // the destination went with its scene
    }
    std::vector<Engine::Task<>> second;
    if (Player::IPlayAnimation* enterAnimation = to.EnterPlayAnimation()) {
        Engine::Log::Info("Play enter animation of Location " + LocationName(toLocation));
        second.push_back(enterAnimation->Play(token));
    }
    co_await timeAdapter->Delay(1000, token);
    // The empty token keeps a cancellation from reaching the fade in, so the transition view is
    // not stopped half hidden.
    second.push_back(sceneTransitionView->Hide(fadeIn, Engine::CancellationToken()));
    co_await Engine::WhenAll(std::move(second));

    // Updated only once both halves are done; a cancelled or failed teleport leaves the previous
    // location.
    currentLocation_ = toLocation;
    SetTeleporting(false);
    Engine::Log::Info("END teleport from zone " + LocationName(fromLocation) + " to zone " +
                      LocationName(toLocation));
}

// Colliders whose own object has no enemy walker, the player's for example if it has none, pass
// through without effect.
void TeleportEnemyOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    auto* walker = other.gameObject().GetComponent<IA::IEnemyWalker>();
    Engine::SceneObject* target = transformToTeleport.Get();
    if (walker == nullptr || target == nullptr) {
        return;
    }
    walker->MoveToTransformInstant(target->transform());
}

// The controller declares injections and so goes through RegisterInjectableComponent; the other
// two declare none and register directly.
void RegisterGameFlowTeleportTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<TeleportZone>("TeleportZone");
    Engine::RegisterInjectableComponent<TeleportZonesController>(registry, "TeleportZonesController");
    registry.RegisterComponent<TeleportEnemyOnTriggerEnter>("TeleportEnemyOnTriggerEnter");
}

}  // namespace Zundrel::Game::Environment
