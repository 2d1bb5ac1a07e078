#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Services {

// The store-review prompt: the platform review component listens to these two events.
class IInAppReviewManager {
public:
    virtual ~IInAppReviewManager() = default;

    virtual Engine::Event<>& OnInitialize() = 0;
    virtual Engine::Event<>& OnShowEvent() = 0;
    // Raises OnInitialize: the review info is fetched.
    virtual void Initialize() = 0;
    // Raises OnShowEvent: the prompt is asked for with the fetched info.
    virtual void Show() = 0;
};

}  // namespace Zundrel::Services
