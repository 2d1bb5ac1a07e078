/*
 * Takes a snapshot of the listed items in Awake and replays it on every RestoreItems call. The
 * snapshot is not updated afterwards, so repeated restores lead back to the same places.
 */
#include "game/puzzles/startingroom/ItemPositionRestorer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Puzzles {

void ItemPositionRestorer::Awake() {
    placements_.clear();
    for (const Engine::Ref<Engine::SceneObject>& entry : itemsToRestore) {
        Engine::SceneObject* item = entry.Get();
        if (item == nullptr) {
            continue;
        }
        // Compares the resolved objects, so a list of A, B, A records A and B once each.
        const bool listed = std::any_of(placements_.begin(), placements_.end(),
                                        [&](const Placement& p) { return p.item.Get() == item; });
        if (listed) {
            Engine::Log::Error("ItemPositionRestorer on '" + gameObject().name +
                               "': field 'itemsToRestore' lists '" + item->name +
                               "' twice; it is restored once");
            continue;
        }
        const Engine::Transform& t = item->transform();
        Engine::SceneObject* parent = item->ParentObject();
        // The separate flag is needed because an empty parent reference alone cannot tell an item
        // that lay at the root from one whose parent has since gone.
        placements_.push_back({item, t.position(), t.rotation(), parent, parent != nullptr});
    }
}

void ItemPositionRestorer::RestoreItems() {
    for (const Placement& placement : placements_) {
        Engine::SceneObject* item = placement.item.Get();
        // An item in the player's hand lies under the player: taking it from there would leave the hand
        // holding an item that lies on its table.
        if (item == nullptr || item->GetComponentInParent<Player::IPlayer>(true) != nullptr) {
            continue;
        }
        // A kinematic body is not moved by forces or gravity, so the item stays at the pose set
        // below.
        if (auto* body = item->GetComponent<Engine::Rigidbody>()) {
            body->isKinematic = true;
        }
        Engine::SceneObject* parent = placement.parent.Get();
        // An item that lay at the root is detached again; one whose recorded parent is gone keeps
        // its present parent and only gets its pose back.
        if (parent != nullptr || !placement.hadParent) {
            item->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, true);
        }
        // Set after the parent, so that the recorded pose has the last word.
        item->transform().SetPositionAndRotation(placement.position, placement.rotation);
    }
}

}  // namespace Zundrel::Game::Puzzles
