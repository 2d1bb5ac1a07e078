#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// One content a fillable item accepts.
struct FillItem {
    std::string item;  // a label
    Engine::Color color;
    std::string fillEventName;
    int count = 0;  // fills of this content since the last emptying
};

// An item that can be filled with named contents (a bottle, a bucket) and emptied.
class IFillable {
public:
    virtual ~IFillable() = default;
    virtual const std::vector<FillItem>& FillEvents() const = 0;
    virtual void SetFillEvents(std::vector<FillItem> value) = 0;
    virtual Engine::Event<const std::string&>& OnFill() = 0;
    virtual Engine::Event<>& OnUnFill() = 0;
    virtual void Fill(const std::string& fillEventName) = 0;
    virtual void UnFill() = 0;
    virtual Engine::Color StartColor() const = 0;
    // The colour of the current contents.
    virtual Engine::Color GetColor() const = 0;
};

}  // namespace Zundrel::Game::Interaction
