#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/ai/interface/IDestinationSettable.h"
#include "game/enemy/ai/interface/NPCDestinationsManager.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// One place of a character's way and the checkable events that complete it.
struct DestinationCheckableEvents {
    Engine::Ref<Engine::SceneObject> destination;  // marks the place; switched on while it is the goal
    std::vector<std::string> events;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("destination", &DestinationCheckableEvents::destination);
        f.Field("events", &DestinationCheckableEvents::events);
    }
};

// Sends the character on its object to the last entry of the leading run of complete entries (the first
// entry while that one is not complete); only that entry's marker is on. Once every entry is complete the
// character goes to the last one and every listed event is failed, so the way starts over.
class NPCDestinationsManagerBehaviour final : public NPCDestinationsManager {
public:
    std::vector<DestinationCheckableEvents> destinationsWithEventsToCheck;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("destinationsWithEventsToCheck",
                &NPCDestinationsManagerBehaviour::destinationsWithEventsToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&NPCDestinationsManagerBehaviour::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    void GoToNextDestination() override;
    // The entry the character is sent to; -1 without entries.
    int NextDestinationIndex() const { return next_; }

private:
    struct Subscription {
        std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event;
        Engine::EventHandle handle;
    };

    void OnAchieveEvent();
    bool Complete(const DestinationCheckableEvents& entry) const;
    void SendTo(const DestinationCheckableEvents& entry);
    static void SetMarker(const DestinationCheckableEvents& entry, bool on);

    IDestinationSettable* npcDestinationSettable_ = nullptr;  // on the same object
    int next_ = -1;                                           // nextDestinationEvents
    std::vector<Subscription> subscriptions_;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
