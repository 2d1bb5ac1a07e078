#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "game/puzzles/interface/IPuzzle.h"
#include "game/puzzles/startingroom/ItemPositionRestorer.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}

namespace Zundrel::Game::Puzzles {

// One starting-room set-up: showing it switches its objects, interactables and checkable events into the
// state of that set-up and names where and how the player wakes up.
class FirstPuzzle : public Engine::Component, public IPuzzle {
public:
    Engine::Ref<Engine::SceneObject> playerPuzzleTransform;
    bool beginStandingUp = true;
    bool beginVisible = false;
    // Objects of this set-up only: switched on when shown, off when hidden.
    std::vector<Engine::Ref<Engine::SceneObject>> objectsInPuzzle;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToDisable;
    // Objects carrying an interactable.
    std::vector<Engine::Ref<Engine::SceneObject>> interactablesToEnable;
    std::vector<Engine::Ref<Engine::SceneObject>> interactablesToDisable;
    // Failed at the end of showing.
    std::vector<std::string> checkableEventsToFail;
    Engine::Ref<ItemPositionRestorer> itemPositionRestorer;
    // Achieved at the start of showing, then checkableEventToFailOnShowPuzzle is failed.
    std::vector<std::string> checkableEventsToAchieveOnShowPuzzle;
    std::string checkableEventToFailOnShowPuzzle;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    Engine::Transform* PlayerPuzzleTransform() const override;
    bool BeginStandingUp() const override { return beginStandingUp; }
    bool PlayerIsVisible() const override { return beginVisible; }
    Engine::Event<>& OnPuzzleShown() override { return onPuzzleShown_; }
    void ShowPuzzle() override;
    void HidePuzzle() override;
    void SetPuzzleShown() override { onPuzzleShown_.Invoke(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerPuzzleTransform", &FirstPuzzle::playerPuzzleTransform);
        f.Field("beginStandingUp", &FirstPuzzle::beginStandingUp);
        f.Field("beginVisible", &FirstPuzzle::beginVisible);
        f.Field("objectsInPuzzle", &FirstPuzzle::objectsInPuzzle);
        f.Field("objectsToDisable", &FirstPuzzle::objectsToDisable);
        f.Field("interactablesToEnable", &FirstPuzzle::interactablesToEnable);
        f.Field("interactablesToDisable", &FirstPuzzle::interactablesToDisable);
        f.Field("checkableEventsToFail", &FirstPuzzle::checkableEventsToFail);
        f.Field("itemPositionRestorer", &FirstPuzzle::itemPositionRestorer);
        f.Field("checkableEventsToAchieveOnShowPuzzle", &FirstPuzzle::checkableEventsToAchieveOnShowPuzzle);
        f.Field("checkableEventToFailOnShowPuzzle", &FirstPuzzle::checkableEventToFailOnShowPuzzle);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FirstPuzzle::checkableEventsProvider);
    }

private:
    void ShowObjectInPuzzle(Engine::SceneObject& object);

    Engine::Event<> onPuzzleShown_;
};

}  // namespace Zundrel::Game::Puzzles
