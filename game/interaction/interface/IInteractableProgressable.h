#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

class IInteractable;

// One candidate group of a progressable chain: its interactables, and the report that it progressed.
template <class T>
class IInteractableProgressable {
public:
    virtual ~IInteractableProgressable() = default;
    // The group's interactables that are still alive.
    virtual std::vector<IInteractable*> Interactables() const = 0;
    virtual void Initialize() = 0;
    virtual Engine::Event<T>& OnProgressEvent() = 0;
};

// Picks the groups of a chain at random and switches their interactables.
template <class T>
class IInteractablesProgressableSource {
public:
    virtual ~IInteractablesProgressableSource() = default;
    // The picked group of that index in chain order.
    virtual IInteractableProgressable<T>* GetInteractableFromSelectedGroupByID(int id) = 0;
    // Switches off the interactables of every candidate, picked or not.
    virtual void DisableAll() = 0;
    virtual void DisableByID(int id) = 0;
    virtual void EnableByID(int id) = 0;
    // True when a picked group of that index exists.
    virtual bool AreInteractablesAvailable(int id) const = 0;
    virtual const std::vector<IInteractableProgressable<T>*>& ProgressableInteractables() const = 0;
    virtual void SetProgressableInteractables(std::vector<IInteractableProgressable<T>*> value) = 0;
    virtual void Initialize() = 0;
};

// A chain that steps through the picked groups, one more switched on at each report.
template <class T>
class IInteractablesProgressable {
public:
    virtual ~IInteractablesProgressable() = default;
    virtual Engine::Event<>& OnInitialize() = 0;
    // The index of the newest switched-on group.
    virtual int ProgressValue() const = 0;
    virtual IInteractablesProgressableSource<T>* Source() const = 0;
};

}  // namespace Zundrel::Game::Interaction
