/*
 * Follows the player's place in a route's missions and tells listeners when it changes. A level
 * start on a chosen route fills the mission list and sets the position to mission 0, hint 0.
 * DoHint then moves the position forward as hints complete, and FailHint can move it back.
 * ShowHint and UnlockHint take an index pair and leave the position alone. Hints are announced
 * through RaiseUpdate, and lookups answer null outside the lists, so callers test the result
 * instead of the range.
 */
#include "game/hints/routes/RouteHintsManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"
#include "game/hints/routes/RouteHints.h"

namespace Vorn::Game::Hints::Routes {

namespace Engine = Zundrel::Engine;

namespace {
// std::clamp needs a lower bound that is not above the upper one, so an empty list uses 0 to 0
// rather than 0 to -1. With count 3, index 5 gives 2 and -1 gives 0; with count 0 the result is 0,
// which the lookups still turn into null.
int Clamp(int value, int count) {
    return std::clamp(value, 0, std::max(count - 1, 0));
}
}  // namespace

void RouteHintsManager::Start() {
    if (gameRestarter == nullptr) {
        return;
    }
    startLevelHandle_ = gameRestarter->OnStartLevel().Add(this, &RouteHintsManager::Initialize);
    endGameHandle_ = gameRestarter->OnEndGame().Add(this, &RouteHintsManager::Clear);
}

void RouteHintsManager::OnDestroy() {
    // Ends a skip that still waits in CheckCompletion, which would otherwise go on using this
    // object's members.
    gameSource_.Cancel();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(startLevelHandle_);
        gameRestarter->OnEndGame().Remove(endGameHandle_);
    }
}

void RouteHintsManager::Initialize() {
    if (routeManager != nullptr && routeManager->CurrentRoute() == kNoRoute) {
        return;
    }
    // The manager lives for the run; a level that links no initializer has its own in its scene.
    RouteHintInitializer* source =
        initializer ? initializer.Get() : world().FindObjectOfType<RouteHintInitializer>();
    const std::vector<IRouteMission*>* missions = source != nullptr ? source->Init() : nullptr;
    // Dropped before the null check, so a level without missions leaves an empty list and no
    // current hint.
    currentMissions_.clear();
    if (missions == nullptr) {
        return;
    }
    for (IRouteMission* mission : *missions) {
        currentMissions_.emplace_back(mission);
    }
    // Each mission gets its place in the list as its index. An entry that resolves to null keeps
    // its slot: in A, null, C the mission C gets 2.
    for (std::size_t i = 0; i < currentMissions_.size(); ++i) {
        if (IRouteMission* mission = currentMissions_[i].Get()) {
            mission->Init(static_cast<int>(i));
        }
    }
    currentMissionIndex_ = 0;
    currentHintIndex_ = 0;
    ShowCurrentHint();
}

void RouteHintsManager::Clear() {
    // Ends the skips still waiting: they belong to the game that ended.
    gameSource_.Cancel();
    // A cancelled source stays cancelled; without a new one the first wait of the next game would
    // end at once.
    gameSource_ = Engine::CancellationTokenSource();
    for (auto& mission : currentMissions_) {
        if (IRouteMission* m = mission.Get()) {
            m->Erase();
        }
    }
}

IRouteMission* RouteHintsManager::MissionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(currentMissions_.size())) {
        return nullptr;
    }
    return currentMissions_[static_cast<std::size_t>(index)].Get();
}

// Accepts a null mission, so CurrentHint can pass on the result of CurrentMission unchecked.
IRouteHint* RouteHintsManager::HintAt(const IRouteMission* mission, int index) {
    if (mission == nullptr || index < 0 || index >= static_cast<int>(mission->Hints().size())) {
        return nullptr;
    }
    return mission->Hints()[static_cast<std::size_t>(index)];
}

// Searches by identity and gives -1 for an unlisted mission. Callers rule out null first, since
// null would match a slot that resolves to null.
int RouteHintsManager::MissionPosition(const IRouteMission* mission) const {
    for (std::size_t i = 0; i < currentMissions_.size(); ++i) {
        if (currentMissions_[i].Get() == mission) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

IRouteMission* RouteHintsManager::CurrentMission() const {
    return MissionAt(currentMissionIndex_);
}
IRouteHint* RouteHintsManager::CurrentHint() const {
    return HintAt(CurrentMission(), currentHintIndex_);
}

std::vector<IRouteMission*> RouteHintsManager::CurrentMissions() const {
    std::vector<IRouteMission*> out;
    // Empty slots are left out, so places in this copy can differ from the mission indexes: A,
    // null, C comes back as A, C.
    for (const auto& mission : currentMissions_) {
        if (IRouteMission* m = mission.Get()) {
            out.push_back(m);
        }
    }
    return out;
}

// Replaces and renumbers the missions, but neither resets the current position nor raises an
// update.
void RouteHintsManager::CurrentMissions(const std::vector<IRouteMission*>& missions) {
    // A list of our own: the manager must not read a source's list after that source is gone.
    currentMissions_.clear();
    for (IRouteMission* mission : missions) {
        currentMissions_.emplace_back(mission);
    }
    for (std::size_t i = 0; i < currentMissions_.size(); ++i) {
        if (IRouteMission* mission = currentMissions_[i].Get()) {
            mission->Init(static_cast<int>(i));
        }
    }
}

void RouteHintsManager::RaiseUpdate(IRouteMission* mission, IRouteHint* hint) {
    if (mission == nullptr || hint == nullptr) {
        return;
    }
    Engine::Trace::Record("routeHints", "RouteHint",
                          {{"mission", mission->Name()},
                           {"hint", hint->Name()},
                           {"index", hint->Index()},
                           {"unlocked", hint->Unlocked()},
                           {"completed", hint->Completed()}});
    onUpdateHint_.Invoke(mission, hint);
}

void RouteHintsManager::ShowCurrentHint() {
    IRouteMission* mission = CurrentMission();
    IRouteHint* hint = CurrentHint();
    if (mission == nullptr || hint == nullptr) {
        return;
    }
    onHint_.Invoke();
    RaiseUpdate(mission, hint);
}

void RouteHintsManager::CompleteMission(IRouteMission* mission) {
    onMissionCompleted_.Invoke(mission);
}

void RouteHintsManager::GoToNextHint() {
    if (IRouteMission* mission = CurrentMission()) {
        // Stays inside the mission: on the last of 3 hints, 2 + 1 is clamped back to 2 and the
        // same hint is announced again.
        currentHintIndex_ = Clamp(currentHintIndex_ + 1, static_cast<int>(mission->Hints().size()));
        ShowCurrentHint();
    }
}

void RouteHintsManager::GoToPrevHint() {
    if (IRouteMission* mission = CurrentMission()) {
        currentHintIndex_ = Clamp(currentHintIndex_ - 1, static_cast<int>(mission->Hints().size()));
        ShowCurrentHint();
    }
}

// Announces a hint for browsing: the current indexes stay, so DoHint and FailHint still count from
// the real position. Clamping lets a caller ask for one step past either end.
void RouteHintsManager::ShowHint(int missionIndex, int hintIndex) {
    IRouteMission* mission = MissionAt(Clamp(missionIndex, static_cast<int>(currentMissions_.size())));
    if (mission == nullptr) {
        return;
    }
    IRouteHint* hint = HintAt(mission, Clamp(hintIndex, static_cast<int>(mission->Hints().size())));
    if (hint == nullptr) {
        return;
    }
    onHint_.Invoke();
    RaiseUpdate(mission, hint);
}

void RouteHintsManager::UnlockHint(int missionIndex, int hintIndex) {
    IRouteMission* mission = MissionAt(Clamp(missionIndex, static_cast<int>(currentMissions_.size())));
    if (mission == nullptr) {
        return;
    }
    IRouteHint* hint = HintAt(mission, Clamp(hintIndex, static_cast<int>(mission->Hints().size())));
    if (hint == nullptr) {
        return;
    }
    // Must come before the update, because listeners read Unlocked() to choose what to draw.
    hint->UnlockHint();
    Engine::Trace::Record("routeHints", "RouteHintUnlocked",
                          {{"mission", mission->Name()}, {"hint", hint->Name()}});
    RaiseUpdate(mission, hint);
}

void RouteHintsManager::UnlockCurrentHint() {
    IRouteHint* hint = CurrentHint();
    if (hint == nullptr) {
        return;
    }
    hint->UnlockHint();
    RaiseUpdate(CurrentMission(), hint);
}

// Stores both indexes unclamped. With a pair outside the lists, ShowCurrentHint finds no hint and
// raises nothing.
void RouteHintsManager::ChangeCurrentHint(int missionIndex, int hintIndex) {
    currentMissionIndex_ = missionIndex;
    currentHintIndex_ = hintIndex;
    ShowCurrentHint();
}

void RouteHintsManager::DoHint(IRouteMission* mission, IRouteHint* hint) {
    if (mission == nullptr || hint == nullptr) {
        return;
    }
    // Raised even when the mission is not in the list; only a listed one can move the position.
    onHint_.Invoke();
    if (MissionPosition(mission) < 0) {
        return;
    }
    const auto& hints = mission->Hints();
    const auto found = std::find(hints.begin(), hints.end(), hint);
    if (found == hints.end()) {
        return;
    }
    // The hint goes in by its place in the mission's list. The token belongs to the running game,
    // so Clear and OnDestroy can end the wait.
    CheckCompletion(mission->Index(), static_cast<int>(found - hints.begin()), gameSource_.Token()).Forget();
}

// Moves one place at most, and only while the given pair is still the current one. A completed
// hint with a successor takes 0, 0 to 0, 1. Failing that, a completed mission with a successor
// takes the position to 1, 0. On the last hint of the last mission nothing moves.
bool RouteHintsManager::CompletionStep(int missionIndex, int hintIndex) {
    IRouteMission* mission = CurrentMission();
    if (mission == nullptr || missionIndex != currentMissionIndex_ || hintIndex != currentHintIndex_) {
        return false;
    }
    IRouteHint* hint = CurrentHint();
    if (hintIndex + 1 < static_cast<int>(mission->Hints().size()) && hint != nullptr && hint->Completed()) {
        ++currentHintIndex_;
        RaiseUpdate(CurrentMission(), CurrentHint());
        return true;
    }
    if (currentMissionIndex_ + 1 < static_cast<int>(currentMissions_.size()) && mission->Completed()) {
        // Raised while the indexes still point at the finished mission; the update for the next
        // one follows the move.
        CompleteMission(mission);
        ++currentMissionIndex_;
        currentHintIndex_ = 0;
        RaiseUpdate(CurrentMission(), CurrentHint());
        return true;
    }
    return false;
}

Engine::Task<> RouteHintsManager::CheckCompletion(int missionIndex, int hintIndex,
                                                  Engine::CancellationToken token) {
    if (!CompletionStep(missionIndex, hintIndex)) {
        co_return;
    }
    try {
        // The step above ran without delay; only hints that were completed early wait here. With
        // hint 1 done before hint 0, finishing 0 moves to 1, and a second later to 2.
        for (IRouteHint* hint = CurrentHint(); hint != nullptr && hint->Completed(); hint = CurrentHint()) {
            co_await Engine::DelayRealtime(Engine::Seconds(kSkipSeconds), token);
            // Read again because the position may have changed during the wait, for example
            // through FailHint. A step that cannot move ends the loop; otherwise a completed last
            // hint would keep it waiting forever.
            IRouteMission* mission = CurrentMission();
            IRouteHint* current = CurrentHint();
            if (mission == nullptr || current == nullptr ||
                !CompletionStep(mission->Index(), current->Index())) {
                co_return;
            }
        }
    } catch (const Engine::OperationCanceledException&) {
        // The game ended while a skip was waiting.
    }
}

void RouteHintsManager::FailHint(IRouteMission* mission, IRouteHint* hint) {
    if (mission == nullptr || hint == nullptr || MissionPosition(mission) < 0) {
        return;
    }
    const auto& hints = mission->Hints();
    const auto found = std::find(hints.begin(), hints.end(), hint);
    if (found == hints.end()) {
        return;
    }
    const int k = static_cast<int>(found - hints.begin());
    // Only the hint directly before the current one counts: at hint 2, a failure of hint 1 steps
    // back to 1, while a failure of hint 0 changes nothing. The mission must match too, so a
    // failure never leads back into an earlier mission.
    if (mission->Index() == currentMissionIndex_ && currentHintIndex_ == k + 1) {
        currentHintIndex_ = k;
        RaiseUpdate(CurrentMission(), CurrentHint());
    }
}

void RouteHintsManager::StopRadar() {
    onStopRadar_.Invoke();
}

void RouteHintsManager::DoRadar(const std::string& elementName, bool enable) {
    Engine::Trace::Record("routeHints", "RouteRadar", {{"element", elementName}, {"enable", enable}});
    onRadar_.Invoke(elementName, enable);
    onAdvancedRadar_.Invoke(elementName, enable);
}

void RouteHintsManager::SetHighLight(bool) {
    throw std::logic_error("RouteHintsManager is not a window");
}
// The Show and Hide overloads contain no co_await or co_return, so they are not coroutines: the
// exception leaves the call itself, before a Task exists.
Engine::Task<> RouteHintsManager::Show(Engine::CancellationToken) {
    throw std::logic_error("RouteHintsManager is not a window");
}
Engine::Task<> RouteHintsManager::Show(float, Engine::CancellationToken) {
    throw std::logic_error("RouteHintsManager is not a window");
}
Engine::Task<> RouteHintsManager::Show(Zundrel::Views::IWindow*, Engine::CancellationToken) {
    throw std::logic_error("RouteHintsManager is not a window");
}
Engine::Task<> RouteHintsManager::Hide(Engine::CancellationToken) {
    throw std::logic_error("RouteHintsManager is not a window");
}
Engine::Task<> RouteHintsManager::Hide(float, Engine::CancellationToken) {
    throw std::logic_error("RouteHintsManager is not a window");
}

}  // namespace Vorn::Game::Hints::Routes
