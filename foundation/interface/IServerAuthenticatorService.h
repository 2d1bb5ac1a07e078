#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Data::Persistence {

// The sign-in half of a cloud provider. Events carry no arguments.
class IServerAuthenticatorService {
public:
    virtual ~IServerAuthenticatorService() = default;

    virtual std::string ID() const = 0;
    virtual Engine::Event<>& OnSignInCanceledEvent() = 0;
    virtual Engine::Event<>& OnSignInFaultedEvent() = 0;
    virtual Engine::Event<>& OnSignInSuccessEvent() = 0;
};

}  // namespace Zundrel::Data::Persistence
