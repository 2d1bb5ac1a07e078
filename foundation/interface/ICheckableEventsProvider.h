#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::CheckableEvents {

// The level's flags by name. A lookup finds the event of exactly that name (case-sensitive) or creates
// it, not achieved, so achievers and listeners may start in any order and share one event per name.
// Events are shared: a holder keeps its event alive after Reset, detached from the provider.
class ICheckableEventsProvider {
public:
    virtual ~ICheckableEventsProvider() = default;

    virtual std::shared_ptr<ICheckableSimpleEvent> GetCheckableEvent(const std::string& name) = 0;
    // Raised with the name when a lookup creates an event (once per name between resets).
    virtual Engine::Event<const std::string&>& OnAddCheckableEvent() = 0;
    // Forgets every event, silently: later lookups create fresh ones without handlers; events already
    // handed out keep their state and handlers but are no longer found by name.
    virtual void Reset() = 0;
};

// The second provider, never reset by the game loop, so its flags last the whole run (nothing stores
// them). Its own type only tells the container which instance is wanted.
class IPersistentCheckableEventsProvider : public virtual ICheckableEventsProvider {};

}  // namespace Zundrel::CheckableEvents
