#pragma once

namespace Zundrel::Engine {
class Transform;
}
namespace Zundrel::Game::Scene {
class ILocationTrigger;
class ZoneTrigger;
}  // namespace Zundrel::Game::Scene

namespace Zundrel::Game::IA::Enemy {

// The zone trigger behind a location trigger; null for null or for a trigger of another kind.
Scene::ZoneTrigger* AsZoneTrigger(Scene::ILocationTrigger* zone);
// The zone of a begin transform that carries a zone waypoint: its nearest zone trigger among its parents.
Scene::ZoneTrigger* ZoneOfBeginTransform(Engine::Transform& beginTransform);

}  // namespace Zundrel::Game::IA::Enemy
