#pragma once

#include "engine/di/Container.h"
#include "foundation/interface/IZundrelFactory.h"

namespace Zundrel::Utils {

// The factory of the container it is bound in.
class FactoryDI final : public IZundrelFactory {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FactoryDI::diContainer);
    }

    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override;
    Engine::SceneObject* InstantiatePrefab(const Engine::SceneObject& original) override;

    Engine::Container* diContainer = nullptr;  // injected
};

}  // namespace Zundrel::Utils
