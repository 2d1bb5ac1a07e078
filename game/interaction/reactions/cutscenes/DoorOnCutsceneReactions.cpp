/*
 * Ties a door to one event of one cutscene found by name. Listen looks up both and subscribes; the
 * event then reaches React through OnCutsceneEvent, and OnDestroy undoes the subscription.
 * Subclasses choose the event, the reaction and whether Listen runs in Awake or Start.
 */
#include "game/interaction/reactions/cutscenes/DoorOnCutsceneReactions.h"

#include "engine/core/SceneObject.h"
#include "game/cutscenes/interface/ICutsceneManager.h"

namespace Zundrel::Game::Interaction {

void DoorOnCutsceneBase::Listen() {
    openClose_ = GetComponent<IOpenClose>();
    if (cutsceneManager == nullptr) {
        return;
    }
    // The first cutscene with the name wins, and its reference is kept so that OnDestroy can reach
    // the same event again.
    for (Cutscenes::ICutscene* cutscene : cutsceneManager->Cutscenes()) {
        if (cutscene != nullptr && cutscene->CutSceneName() == cutsceneName) {
            cutscene_ = cutscene;
            EventOf(*cutscene).Add(this, &DoorOnCutsceneBase::OnCutsceneEvent);
            return;
        }
    }
}

void DoorOnCutsceneBase::OnDestroy() {
    if (Cutscenes::ICutscene* cutscene = cutscene_.Get()) {
        EventOf(*cutscene).Remove(this, &DoorOnCutsceneBase::OnCutsceneEvent);
    }
    cutscene_ = nullptr;
}

void DoorOnCutsceneBase::OnCutsceneEvent() {
    // Without a door on the object the subscription still exists, but the event has no effect.
    if (IOpenClose* door = openClose_.Get()) {
        React(*door);
    }
}

Engine::Event<>& CloseOnBeginCutscene::EventOf(Cutscenes::ICutscene& cutscene) const {
    return cutscene.OnCutsceneBegin();
}

void CloseOnBeginCutscene::React(IOpenClose& door) {
    door.SetClosed(true, false).Forget();
}

Engine::Event<>& OpenOnEndCutscene::EventOf(Cutscenes::ICutscene& cutscene) const {
    return cutscene.OnEndCutscene();
}

void OpenOnEndCutscene::React(IOpenClose& door) {
    if (!door.IsOpen()) {
        door.SetOpen(true, false).Forget();
    }
}

Engine::Event<>& CloseOnEndCutscene::EventOf(Cutscenes::ICutscene& cutscene) const {
    return cutscene.OnEndCutscene();
}

void CloseOnEndCutscene::React(IOpenClose& door) {
    door.SetClosed(true, false).Forget();
}

}  // namespace Zundrel::Game::Interaction
