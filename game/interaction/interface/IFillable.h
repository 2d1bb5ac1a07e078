#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// One content a container accepts: its colour, the name it is filled by, and how often it was filled
// since the last emptying.
struct FillItem {
    std::string item;
    Engine::Color color;
    std::string fillEventName;
    int count = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("item", &FillItem::item);
        f.Field("color", &FillItem::color);
        f.Field("fillEventName", &FillItem::fillEventName);
        f.Field("count", &FillItem::count, Engine::kNotNegative);
    }
};

// A container filled with named contents and emptied.
class IFillable {
public:
    virtual ~IFillable() = default;
    virtual const std::vector<FillItem>& FillEvents() const = 0;
    virtual void SetFillEvents(std::vector<FillItem> value) = 0;
    virtual Engine::Event<const std::string&>& OnFill() = 0;
    virtual Engine::Event<>& OnUnFill() = 0;
    virtual void Fill(const std::string& fillEventName) = 0;
    virtual void UnFill() = 0;
    // The colour of the empty liquid.
    virtual Engine::Color StartColor() const = 0;
    // The current colour of the liquid.
    virtual Engine::Color GetColor() const = 0;
};

}  // namespace Zundrel::Game::Interaction
