#pragma once

#include "engine/events/Event.h"

namespace Vorn::Code::Interfaces {

// Announces that the player changed the graphics quality (the settings screens call QualityUpdated).
class IQualityServiceUpdater {
public:
    virtual ~IQualityServiceUpdater() = default;

    virtual Zundrel::Engine::Event<>& OnQualityUpdated() = 0;
    virtual void QualityUpdated() = 0;
};

}  // namespace Vorn::Code::Interfaces
