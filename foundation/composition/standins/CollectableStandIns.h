/*
 * Holds the demo level's list of collectables as scene data, which Start hands to the injected
 * factory once the component starts. Entries are read at that moment, so later changes to the list
 * lay nothing out.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/ICollectablesFactory.h"

namespace Zundrel::Composition {

// A level script for the demo: lays collectables out from their pools when the level starts.
class PopulateCollectablesStandIn final : public Engine::Component {
public:
    // One request to the factory: name, amount, position and parent are passed on as they stand,
    // and an amount left out of the data stays 0.
    struct Entry {
        std::string collectableName;
        int amount = 0;
        Engine::Vector3 position{0.0f};
        Engine::Ref<Engine::SceneObject> parent;

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("collectableName", &Entry::collectableName);
            f.Field("amount", &Entry::amount);
            f.Field("position", &Entry::position);
            f.Field("parent", &Entry::parent);
        }
    };
    std::vector<Entry> collectables;
    // May stay null: Start then lays nothing out and logs 0.
    Game::Interaction::Collectables::ICollectablesFactory* collectablesFactory = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collectables", &PopulateCollectablesStandIn::collectables);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PopulateCollectablesStandIn::collectablesFactory);
    }

    void Start() override;
};

}  // namespace Zundrel::Composition
