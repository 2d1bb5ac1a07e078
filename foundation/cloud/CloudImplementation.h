#pragma once

#include "engine/core/Component.h"
#include "foundation/interface/ICloudImplementation.h"
#include "foundation/interface/ICloudService.h"

namespace Zundrel::Data::Persistence {

// Base of a cloud back end's driver. As it stands the cloud is switched off: it reports itself disabled
// and every step does nothing.
class CloudImplementation : public Engine::Component, public ICloudImplementation {
public:
    bool Initialized() const override { return initialized; }
    bool Logged() const override { return logged; }
    bool Logging() const override { return logging; }
    bool Enabled() const override { return false; }
    void Initialize() override {}
    void Login() override {}
    void Register() override {}
    void Synchronize() override {}
    void Upload() override {}
    void Check() override {}
    void Erase() override {}
    bool CheckRegistration() override { return true; }
    virtual void ConfirmUpload() {}

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CloudImplementation::cloudService);
    }

    bool initialized = false;
    bool logged = false;
    bool logging = false;
    ICloudService* cloudService = nullptr;  // injected when a provider is bound

protected:
    CloudImplementation() = default;
};

}  // namespace Zundrel::Data::Persistence
