#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/IServerAuthenticatorService.h"

namespace Zundrel::Data::Persistence {

// Base of a cloud provider's sign-in component; a provider says who is signed in and how to sign in.
class ServerAuthenticatorService : public Engine::Component, public IServerAuthenticatorService {
public:
    Engine::Event<>& OnSignInCanceledEvent() override { return onSignInCanceled_; }
    Engine::Event<>& OnSignInFaultedEvent() override { return onSignInFaulted_; }
    Engine::Event<>& OnSignInSuccessEvent() override { return onSignInSuccess_; }

    virtual void Authenticate() = 0;

    void OnSignInCanceled() { onSignInCanceled_.Invoke(); }
    void OnSignInFault() { onSignInFaulted_.Invoke(); }
    void OnSignInSuccesfull() { onSignInSuccess_.Invoke(); }

private:
    Engine::Event<> onSignInCanceled_;
    Engine::Event<> onSignInFaulted_;
    Engine::Event<> onSignInSuccess_;
};

}  // namespace Zundrel::Data::Persistence
