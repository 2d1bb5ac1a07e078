/*
 * On each clip event, invokes the public event first and then starts the matching action on every
 * action component of the same object. The tasks are not awaited, so their delays overlap and the
 * handler returns before they finish.
 */
#include "game/player/animation/DummyAnimationEvents.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/player/interface/IDummyAnimationAction.h"

namespace Zundrel::Game::Player {

void DummyAnimationEvents::StartActionEvent() {
    OnStartAction.Invoke();
    for (IDummyAnimationAction* action : gameObject().GetComponents<IDummyAnimationAction>()) {
        action->DOStartAction().Forget();
    }
}

void DummyAnimationEvents::EndActionEvent() {
    OnEndAction.Invoke();
    for (IDummyAnimationAction* action : gameObject().GetComponents<IDummyAnimationAction>()) {
        action->DOEndAction().Forget();
    }
}

}  // namespace Zundrel::Game::Player
