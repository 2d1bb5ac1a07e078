/*
 * Declares a stateless contract in which the commands return nothing and no event is offered, so a
 * caller sees their outcome through the const queries.
 */
#pragma once

namespace Zundrel::Data::Persistence {

// A cloud back end's life: set-up, sign-in, registration and synchronisation.
class ICloudImplementation {
public:
    virtual ~ICloudImplementation() = default;

    virtual bool Initialized() const = 0;
    virtual bool Logged() const = 0;
    virtual bool Logging() const = 0;
    virtual bool Enabled() const = 0;
    virtual void Initialize() = 0;
    virtual void Login() = 0;
    virtual void Register() = 0;
    virtual void Synchronize() = 0;
    virtual void Upload() = 0;
    virtual void Check() = 0;
    virtual void Erase() = 0;
    // Not const, unlike the queries above, so an implementation may change its state while
    // answering.
    virtual bool CheckRegistration() = 0;
};

}  // namespace Zundrel::Data::Persistence
