/*
 * Ties each notification component class to the text name it is registered under; the function
 * only fills the registry it is given and keeps no state.
 */
#include "foundation/notifications/NotificationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "foundation/notifications/NotificationBehaviour.h"
#include "foundation/notifications/NotificationBehaviourSaverListener.h"
#include "foundation/notifications/NotificationIngameProvider.h"

namespace Zundrel::Game::Notifications {

void RegisterFoundationNotificationsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<NotificationBehaviour>("NotificationBehaviour");
    // Goes through the helper for injectable components, while the other two use the registry's
    // plain registration.
    Engine::RegisterInjectableComponent<NotificationBehaviourSaverListener>(
        registry, "NotificationBehaviourSaverListener");
    registry.RegisterComponent<NotificationIngameProvider>("NotificationIngameProvider");
}

}  // namespace Zundrel::Game::Notifications
