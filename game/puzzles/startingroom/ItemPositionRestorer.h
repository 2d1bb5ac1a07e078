#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Puzzles {

// Puts loose items back where they lay, and under the parent they had, when the level was loaded.
class ItemPositionRestorer : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> itemsToRestore;

    // Records each item's world pose and parent.
    void Awake() override;
    // Each item, in list order: its body made kinematic, back under its parent, at its recorded pose; an
    // item in the player's hand stays there.
    void RestoreItems();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemsToRestore", &ItemPositionRestorer::itemsToRestore);
    }

private:
    struct Placement {
        Engine::Ref<Engine::SceneObject> item;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Ref<Engine::SceneObject> parent;
        bool hadParent = false;  // false: the item lay at the root
    };
    std::vector<Placement> placements_;  // one per listed item, in list order
};

}  // namespace Zundrel::Game::Puzzles
