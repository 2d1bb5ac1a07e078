/*
 * Carries out a pick-up in a fixed order: player check, event, optional return to the pool, trace
 * entry, then the object's reactions.
 */
#include "game/interaction/collectables/Collectable.h"

#include "engine/core/SceneObject.h"
#include "engine/trace/Trace.h"
#include "game/interaction/interface/IOnCollect.h"

namespace Zundrel::Game::Interaction::Collectables {

void Collectable::Collect() {
    if (player == nullptr || !player->CanMove()) {
        return;
    }
    // Raised before recycling, so listeners receive the collectable before it goes back to its
    // pool.
    onCollect_.Invoke(this);
    bool recycled = false;
    if (recycleOnCollect) {
        auto* poolable = GetComponent<Spawn::Pooling::IPoolable>();
        // Without a poolable or a pool service the object stays where it is, and the trace says
        // recycled is false.
        if (poolable != nullptr && poolService != nullptr) {
            poolService->Recycle(*poolable);
            recycled = true;
        }
    }
    Engine::Trace::Record("collectables", "Collected",
                          {{"collectable", collectableName}, {"amount", amount}, {"recycled", recycled}});
    // The reactions run also when the object was just put away.
    for (IOnCollect* reaction : gameObject().GetComponents<IOnCollect>()) {
        reaction->OnCollect();
    }
}

}  // namespace Zundrel::Game::Interaction::Collectables
