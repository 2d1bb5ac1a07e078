#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"
#include "game/interaction/resetables/Resetable.h"

// Props held still until a body with one of the listed tags touches their trigger; then they fall
// and start raising collision reactions.
namespace Zundrel::Game::Interaction {

// On a trigger collider below the falling prop; it drops the prop once.
class FallObjectTrigger : public Engine::Component {
public:
    // The first body on its object or above it, found at start.
    Engine::Ref<Engine::Rigidbody> rb;
    std::vector<std::string> tags;
    // The collisionable of its parent, found at start; none is allowed.
    Engine::Ref<Collisionable> collisionableObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rb", &FallObjectTrigger::rb);
        f.Field("tags", &FallObjectTrigger::tags);
        f.Field("collisionableObject", &FallObjectTrigger::collisionableObject);
    }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

// On the falling prop itself; it can be reset to stand still again where it fell.
class FallObjectSameObjectTrigger : public Resetables::OnReset {
public:
    Engine::Ref<Engine::Rigidbody> rb;
    std::vector<std::string> tags;
    Engine::Ref<Collisionable> collisionableObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rb", &FallObjectSameObjectTrigger::rb);
        f.Field("tags", &FallObjectSameObjectTrigger::tags);
        f.Field("collisionableObject", &FallObjectSameObjectTrigger::collisionableObject);
    }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    // With a collisionable: its events off, and the body still again (or the collider off without one).
    void DOReset() override;
};

}  // namespace Zundrel::Game::Interaction
