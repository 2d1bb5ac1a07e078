#pragma once

#include <string>
#include <vector>

namespace Zundrel::Engine {
class Sprite;
}
namespace Zundrel::Scriptables::Items {
class IItemData;
}
namespace Zundrel::Scriptables::Puzles {
class IPuzleData;
}

namespace Vorn::Game::Hints {

// A playable character, for the radar of a hint page and the portrait beside it.
class IPlayableCharacterDataAsset {
public:
    virtual ~IPlayableCharacterDataAsset() = default;
    // The checkable event achieved while the player plays the character; empty: any character.
    virtual const std::string& PlayingWithCharacterEvent() const = 0;
    virtual const Zundrel::Engine::Sprite* CharacterSprite() const = 0;
};

// One row of the hint catalogue: what unlocks the cheat and the radars of its page.
class IHintData {
public:
    virtual ~IHintData() = default;
    // Checkable events that must all be achieved before the cheat and the radars can be unlocked.
    virtual const std::vector<std::string>& EventsAchievedToUnlockCheat() const = 0;
    // Checkable events none of which may be achieved for the cheat and the radars to be unlocked.
    virtual const std::vector<std::string>& EventsNotAchievedToUnlockCheat() const = 0;
    // Further events that must all be achieved before a radar can be unlocked.
    virtual const std::vector<std::string>& EventsToUnlockRadar() const = 0;
    // Null: the radar works with any character.
    virtual const IPlayableCharacterDataAsset* Character() const = 0;
};

class IHintItemData : public virtual IHintData {
public:
    virtual const Zundrel::Scriptables::Items::IItemData* ItemData() const = 0;
};

class IHintPuzleData : public virtual IHintData {
public:
    virtual const Zundrel::Scriptables::Puzles::IPuzleData* PuzleData() const = 0;
};

// The hint catalogue: one page per item and per puzzle, in editor order. Initialize runs once first.
class IHintsData {
public:
    virtual ~IHintsData() = default;
    virtual const std::vector<const IHintData*>& Items() const = 0;
    virtual const std::vector<const IHintData*>& Puzles() const = 0;
    // Builds the two lists and the assets' HasRequirements flags.
    virtual void Initialize() = 0;
};

// Loads the catalogue from the engine's resources. Nothing in the game makes one; the mediator works
// with the catalogue linked in its data.
class IHintsSource {
public:
    virtual ~IHintsSource() = default;
    // Null until a load found the catalogue.
    virtual IHintsData* Data() const = 0;
    virtual void Initialize() = 0;
    virtual void Initialize(const std::string& path) = 0;
};

}  // namespace Vorn::Game::Hints
