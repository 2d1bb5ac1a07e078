/*
 * Resets a group by collecting its IOnReset components afresh on each call, so members attached
 * since the last reset take part too.
 */
#include "game/interaction/resetables/Resetable.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction::Resetables {

void Resetable::Reset() {
    const std::vector<IOnReset*> members = gameObject().GetComponentsInChildren<IOnReset>(true);
    for (IOnReset* member : members) {
        member->DOReset();
    }
}

}  // namespace Zundrel::Game::Interaction::Resetables
