#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "game/hints/interface/IRadarListener.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Scriptables::Items {
class IItemData;
}
namespace Zundrel::Scriptables::Puzles {
class IPuzleData;
}

namespace Vorn::Game::Hints {

class IHintModule;

// A help screen that tells when it starts closing.
class IUIView : public virtual Zundrel::Views::IGameView {
public:
    virtual Zundrel::Engine::Event<>& OnCloseHintsViewActionBegin() = 0;
};

// The hints screen: the catalogue's entries on two tabs and the page of the selected one. It raises the
// cheat of the shown entry (after closing itself) and the radar switches.
class IHintsUIView : public virtual IRadarListener, public virtual IUIView {
public:
    // Raised with the element name of the shown entry when the player asks for its cheat.
    virtual Zundrel::Engine::Event<const std::string&>& OnCheat() = 0;
    // The puzzle page, then the item page; empty before Init.
    virtual const std::vector<IHintModule*>& Modules() const = 0;
    // The page shown; null before the first show.
    virtual IHintModule* SelectedModule() const = 0;
    virtual void SelectItemAndShow(const Zundrel::Scriptables::Items::IItemData* item) = 0;
    virtual void SelectPuzleAndShow(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) = 0;
    // Selects the entry of that asset and scrolls to it; an asset without an entry is ignored.
    virtual void SelectItem(const Zundrel::Scriptables::Items::IItemData* item) = 0;
    virtual void SelectPuzle(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) = 0;
    // Once, after the scene is up: builds the entries, marks the completed ones, selects the first puzzle.
    virtual void Init() = 0;
};

}  // namespace Vorn::Game::Hints
