#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Vorn::Game::Hints {

// A checkable-event test of a hint: it holds when the event's achieved state equals isMandatory.
struct HintCondition {
    std::string conditionName;
    bool isMandatory = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditionName", &HintCondition::conditionName);
        f.Field("isMandatory", &HintCondition::isMandatory);
    }
};

// One contextual hint of an object.
struct HintInfo {
    // Localisation key; also the hint's name in analytics.
    std::string hint;
    std::vector<HintCondition> conditions;
    bool canBeRepeated = false;
    // Set the first time it is shown; never cleared.
    bool hasBeenShown = false;
    // The component (an IShowTextSource) that shows it.
    Zundrel::Engine::Ref<Zundrel::Engine::Component> textSource;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hint", &HintInfo::hint);
        f.Field("textSource", &HintInfo::textSource);
        f.Field("conditions", &HintInfo::conditions);
        f.Field("canBeRepeated", &HintInfo::canBeRepeated);
        f.Field("hasBeenShown", &HintInfo::hasBeenShown);
    }
};

// The contextual hints of an object the player looks at, in priority order.
class IInteractableHint {
public:
    virtual ~IInteractableHint() = default;

    virtual bool HintAvailable() const = 0;
    virtual const std::vector<HintInfo>& Hints() const = 0;
    // The hint chosen by the last UpdateHint; null when none.
    virtual const HintInfo* LastHint() const = 0;
    // Shows the last hint; the first time it marks it shown.
    virtual Zundrel::Engine::Task<> ShowHint(Zundrel::Engine::CancellationToken cancellationToken) = 0;
    // Raised with the hint key and its text.
    virtual Zundrel::Engine::Event<const std::string&, const std::string&>& OnShowHint() = 0;
    // Picks the current hint; whether one is available.
    virtual bool UpdateHint() = 0;
};

}  // namespace Vorn::Game::Hints
