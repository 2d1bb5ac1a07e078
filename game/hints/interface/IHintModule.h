#pragma once

#include <string>

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Scriptables::Items {
class IItemData;
}
namespace Zundrel::Scriptables::Puzles {
class IPuzleData;
}

namespace Vorn::Game::Hints {

class IHintData;

// A hint page: everything the hints know about one catalogued item or puzzle, in lockable panels.
class IHintModule {
public:
    virtual ~IHintModule() = default;
    // Shows one catalogue row.
    virtual void UpdateData(const IHintData* data) = 0;
    // The page itself.
    virtual Zundrel::Views::IWindow* View() = 0;
    // Raised after any panel of the page was unlocked.
    virtual Zundrel::Engine::Event<>& OnGetDirtyEvent() = 0;
    // The element name of the shown entry.
    virtual Zundrel::Engine::Event<const std::string&>& OnCheatRequested() = 0;
    virtual Zundrel::Engine::Event<const std::string&, bool>& OnRadarRequested() = 0;
    virtual Zundrel::Engine::Event<const std::string&, bool>& OnAdvancedRadarRequested() = 0;
};

class IHintItemModule : public virtual IHintModule {
public:
    virtual Zundrel::Engine::Event<const Zundrel::Scriptables::Puzles::IPuzleData*>&
    OnClickedLinkedPuzleEvent() = 0;
};

class IHintPuzleModule : public virtual IHintModule {
public:
    virtual Zundrel::Engine::Event<const Zundrel::Scriptables::Items::IItemData*>&
    OnClickLinkedItemEvent() = 0;
    virtual Zundrel::Engine::Event<const Zundrel::Scriptables::Puzles::IPuzleData*>&
    OnClickLinkedPuzleEvent() = 0;
};

}  // namespace Vorn::Game::Hints
