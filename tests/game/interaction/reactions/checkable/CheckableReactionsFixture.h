#pragma once

#include <string>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction::Testing {

// The level's flags and an interactable whose response notes "interact" into the lines.
class CheckableReactionsWorld : public InteractionWorld {
protected:
    Engine::SceneObject& InteractableObject(const char* name) {
        Engine::SceneObject& object = Object(name);
        interactable = &object.AddComponent<Interactable>();
        Reaction(object, "interact");
        return object;
    }
    void Achieve(const std::string& name) { events.GetCheckableEvent(name)->Achieve(); }
    void Fail(const std::string& name) { events.GetCheckableEvent(name)->Fail(); }
    bool Achieved(const std::string& name) { return events.GetCheckableEvent(name)->Achieved(); }
    // Notes "<name> achieved" each time the event is achieved.
    void Watch(const std::string& name) {
        events.GetCheckableEvent(name)->OnAchieve().Add(
            [this, name] { lines.push_back(name + " achieved"); });
    }
    // The "interact" lines of the response, without their ends.
    Lines Interactions() const {
        Lines out;
        for (const auto& line : lines) {
            if (line != "interact end") {
                out.push_back(line == "interact start" ? "interact" : line);
            }
        }
        return out;
    }

    CheckableEvents::CheckableEventsProvider events;
    Interactable* interactable = nullptr;
};

}  // namespace Zundrel::Game::Interaction::Testing
