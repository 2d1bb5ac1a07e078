#pragma once

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Interaction {

class IGrabbable;

// The scene object of an item: the grabbable's own object, or else the owner of its carried transform.
Engine::SceneObject* ItemObjectOf(IGrabbable* grabbable);

}  // namespace Zundrel::Game::Interaction
