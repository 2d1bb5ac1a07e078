/*
 * Publishes the editor-set economy to the container as IEconomy; with the field unset it logs an
 * error and leaves the interface unbound.
 */
#include "game/flow/economy/EconomyInstaller.h"

#include "engine/log/Log.h"

namespace Zundrel::Data::Economy {

void EconomyInstaller::InstallBindings(Engine::Container& container) {
    if (Economy* bound = economy.Get()) {
        container.Bind<IEconomy>().FromInstance(bound);
        return;
    }
    Engine::Log::Error("EconomyInstaller on '" + gameObject().name +
                       "', field 'economy': no economy; IEconomy is not bound");
}

}  // namespace Zundrel::Data::Economy
