#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// One content a container accepts, and how many times it was filled with it since it was last emptied.
struct FillItem {
    std::string item;  // a label
    Engine::Color color;
    std::string fillEventName;
    int count = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("item", &FillItem::item);
        f.Field("color", &FillItem::color);
        f.Field("fillEventName", &FillItem::fillEventName);
        f.Field("count", &FillItem::count);
    }
};

// A container filled with named contents; the counts are part of the level's puzzle state.
class IFillable {
public:
    virtual ~IFillable() = default;

    virtual std::vector<FillItem>& FillEvents() = 0;
    virtual void SetFillEvents(std::vector<FillItem> value) = 0;
    // Raised with the fill's name on every fill, matched or not.
    virtual Engine::Event<const std::string&>& OnFill() = 0;
    virtual Engine::Event<>& OnUnFill() = 0;
    virtual void Fill(const std::string& fillEventName) = 0;
    // Empties the container: every count back to 0 and the liquid back to its start colour.
    virtual void UnFill() = 0;
    virtual Engine::Color StartColor() const = 0;
    // The liquid's colour now.
    virtual Engine::Color GetColor() const = 0;
};

}  // namespace Zundrel::Game::Interaction
