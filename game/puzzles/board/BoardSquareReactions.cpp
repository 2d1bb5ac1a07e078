/*
 * Ties effects in the scene to the events of the board square on the same object. The base class
 * finds the square in Start and hands it to Bind, where each reaction picks its events and
 * registers handlers through Listen. Listen records every subscription, and OnDestroy uses that
 * record to remove them. The effects themselves run later, whenever the square raises the event.
 */
#include "game/puzzles/board/BoardSquareReactions.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/interaction/interface/IPlayerTransporter.h"

namespace Zundrel::Game::Puzzles::Board {

void BoardSquareReaction::Start() {
    IBoardSquare* square = gameObject().GetComponent<IBoardSquare>();
    if (square == nullptr) {
        Engine::Log::Error(std::string(name()) + " on '" + gameObject().name +
                           "': no board square on the object");
        return;
    }
    // Stored before Bind, because OnDestroy relies on it to tell whether the recorded events may
    // still be touched.
    square_ = square;
    Bind(*square);
}

void BoardSquareReaction::OnDestroy() {
    // The subscriptions hold raw pointers to events obtained from the square, so they are followed
    // only while the square still resolves. Otherwise the records are just dropped.
    if (square_.Get() != nullptr) {
        for (const Subscription& subscription : subscriptions_) {
            subscription.event->Remove(subscription.handle);
        }
    }
    subscriptions_.clear();
}

// The event is chosen once, at binding; changing justEnemyUncheck after Start has no effect on
// which uncheck is followed.
void AchieveCheckableEventOnCheckBoardSquare::Bind(IBoardSquare& square) {
    Listen(UncheckEvent(square, justEnemyUncheck), [this] { Achieve(); });
}

void AchieveCheckableEventOnCheckBoardSquare::Achieve() {
    checkableEventsProvider->GetCheckableEvent(eventName)->Achieve();
}

void ActiveObjectOnCheckBoardSquare::Bind(IBoardSquare& square) {
    Listen(square.OnCheck(), [this] { ActiveOne(); });
    Listen(square.OnUncheck(), [this] { DisableAll(); });
}

void ActiveObjectOnCheckBoardSquare::ActiveOne() {
    // Clearing first keeps at most one object on, even if two checks arrive with no uncheck
    // between them.
    DisableAll();
    if (objectsToActive.empty()) {
        return;
    }
    // The result is used directly as an index, so with three objects it must be 0, 1 or 2. An
    // empty list has no valid index, hence the early return above.
    const int index = Engine::Random::Range(0, static_cast<int>(objectsToActive.size()));
    if (Engine::SceneObject* chosen = objectsToActive[static_cast<size_t>(index)].Get()) {
        chosen->SetActive(true);
    }
}

void ActiveObjectOnCheckBoardSquare::DisableAll() {
    for (const Engine::Ref<Engine::SceneObject>& object : objectsToActive) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(false);
        }
    }
}

void FreePlayerFromTransportOnCheckBoardSquare::Bind(IBoardSquare& square) {
    Listen(UncheckEvent(square, justEnemyUncheck), [this] { FreePlayer(); });
}

void FreePlayerFromTransportOnCheckBoardSquare::FreePlayer() {
    const Engine::SceneObject* parent = transportsParent.Get();
    Engine::SceneObject* place = transformWhereLeavePlayer.Get();
    if (parent == nullptr || place == nullptr) {
        Engine::Log::Error("FreePlayerFromTransportOnCheckBoardSquare on '" + gameObject().name +
                           "': fields 'transportsParent' and 'transformWhereLeavePlayer' must be set");
        return;
    }
    // Stops at the first transporter that reports carrying the player; if none does, nothing
    // happens.
    for (auto* transporter : parent->GetComponentsInChildren<Environment::IPlayerTransporter>(true)) {
        if (transporter->TransportingPlayer()) {
            transporter->FreePlayer(place->transform());
            return;
        }
    }
}

void PlayCutsceneOnUncheckSquare::Bind(IBoardSquare& square) {
    Listen(UncheckEvent(square, justEnemyUncheck), [this] { Play(); });
}

// The token is fetched on each play rather than kept from Start, and Forget lets the handler
// return while the cutscene runs.
void PlayCutsceneOnUncheckSquare::Play() {
    cutsceneManager
        ->PlayCutscene(cutsceneName, 0.0f, keepCutsceneActive, showPlayerAndEnemies, ctProvider->GetToken())
        .Forget();
}

void PlayParticleSystemOnPreCheckBoardSquare::Bind(IBoardSquare& square) {
    Listen(square.OnPreCheck(), [this] { PlayParticles(); });
}

void PlayParticleSystemOnPreCheckBoardSquare::PlayParticles() {
    // An unset effect is silently ignored, so the square works without particles.
    if (Engine::ParticleEffect* effect = ps.Get()) {
        effect->Play();
    }
}

}  // namespace Zundrel::Game::Puzzles::Board
