#pragma once

namespace Vorn::Game::Hints {

class IHintData;

// One flag of one kind of hint page (an item's or a puzzle's), read and set through the unlock record.
class IHintModuleSave {
public:
    virtual ~IHintModuleSave() = default;
    // Sets the flag of the row's entry; does not save (the page's dirty event does).
    virtual void OnSave(const IHintData* data) = 0;
    virtual bool Unlocked(const IHintData* data) = 0;
};

}  // namespace Vorn::Game::Hints
