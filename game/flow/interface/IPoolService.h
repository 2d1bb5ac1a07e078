#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Spawn::Pooling {

// A pooled element: free (off, under its pool) or handed out.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual Engine::SceneObject& GameObject() const = 0;
    // The pool the element returns to.
    virtual const std::string& PoolName() const = 0;
    virtual void OnRecycle() = 0;
    virtual void OnSpawn() = 0;
    virtual Engine::Event<>& OnSpawnEvent() = 0;
    virtual Engine::Event<>& OnRecycleEvent() = 0;
};

// A named pool of reusable objects.
class IPool {
public:
    virtual ~IPool() = default;
    virtual const std::string& PoolName() const = 0;
    // The oldest free element, or a new one from the pool's spawner; null when it has none.
    virtual IPoolable* Spawn() = 0;
    // Takes a handed-out element back; others are ignored.
    virtual void Recycle(IPoolable& item) = 0;
    // Takes every handed-out element back.
    virtual void Recycle() = 0;
};

// Makes new elements for a pool.
class IPoolSpawner {
public:
    virtual ~IPoolSpawner() = default;
    virtual IPoolable* Spawn(const std::string& poolName) = 0;
};

// The pools of a level, by name.
class IPoolService {
public:
    virtual ~IPoolService() = default;
    // Null, with an error, when no pool has that name.
    virtual IPoolable* Spawn(const std::string& poolName) = 0;
    virtual void RecycleAll() = 0;
    virtual void Recycle(IPoolable& poolable) = 0;
};

}  // namespace Zundrel::Game::Spawn::Pooling
