#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Notifications {

// NotificationBehaviour, NotificationBehaviourSaverListener and NotificationIngameProvider for scene files.
void RegisterFoundationNotificationsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Notifications
