#pragma once

namespace Zundrel::Scriptables::Items {
class IItemData;
}
namespace Zundrel::Scriptables::Puzles {
class IPuzleData;
}

namespace Vorn::Game::Hints {

// An entry of the hints screen's list. Declared for the record's completion check; the hints screen adds
// the rest.
class ISelectableHintView {
public:
    virtual ~ISelectableHintView() = default;
};

// An entry for an item's page.
class IHintItemView : public virtual ISelectableHintView {
public:
    virtual const Zundrel::Scriptables::Items::IItemData* ItemData() const = 0;
};

// An entry for a puzzle's page.
class IHintPuzleView : public virtual ISelectableHintView {
public:
    virtual const Zundrel::Scriptables::Puzles::IPuzleData* PuzleData() const = 0;
};

}  // namespace Vorn::Game::Hints
