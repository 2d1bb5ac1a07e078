#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/IPoolService.h"
#include "game/interaction/interface/ICollectablesFactory.h"

namespace Zundrel::Game::Spawn::Pooling {

// A pooled element; its pool name names the pool it returns to.
class Poolable final : public Engine::Component, public IPoolable {
public:
    std::string poolName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("poolName", &Poolable::poolName);
    }

    Engine::SceneObject& GameObject() const override { return gameObject(); }
    const std::string& PoolName() const override { return poolName; }
    void OnSpawn() override;
    void OnRecycle() override { onRecycle_.Invoke(); }
    Engine::Event<>& OnSpawnEvent() override { return onSpawn_; }
    Engine::Event<>& OnRecycleEvent() override { return onRecycle_; }

private:
    Engine::Event<> onSpawn_;
    Engine::Event<> onRecycle_;
};

// Makes new elements for a pool.
class PoolSpawner : public Engine::Component, public IPoolSpawner {
public:
    IPoolable* Spawn(const std::string& poolName) override = 0;
};

// Makes collectables by name through the level's collectables factory.
class CollectablesPoolSpawner final : public PoolSpawner {
public:
    void Inject(Interaction::Collectables::ICollectablesFactory* collectables,
                Utils::IZundrelFactory* factory) {
        collectablesFactory_ = collectables;
        factory_ = factory;
    }
    IPoolable* Spawn(const std::string& poolName) override;

private:
    Interaction::Collectables::ICollectablesFactory* collectablesFactory_ = nullptr;
    Utils::IZundrelFactory* factory_ = nullptr;
};

// A named pool: free elements are kept off under it, oldest first, and handed out again.
class Pool final : public Engine::Component, public IPool {
public:
    std::string poolName;
    Engine::Ref<PoolSpawner> spawner;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("poolName", &Pool::poolName);
        f.Field("spawner", &Pool::spawner);
    }

    const std::string& PoolName() const override { return poolName; }
    IPoolable* Spawn() override;
    void Recycle(IPoolable& item) override;
    void Recycle() override;

    size_t AvailableCount() const { return availableElements_.size(); }
    size_t ActiveCount() const { return activeElements_.size(); }

private:
    // Elements are components; a reference reads null once its element was destroyed.
    struct Element {
        IPoolable* poolable = nullptr;
        Engine::Ref<Engine::Object> alive;
        IPoolable* Get() const { return alive.Get() != nullptr ? poolable : nullptr; }
    };
    static Element Hold(IPoolable& poolable);
    void PutAway(IPoolable& item);

    std::vector<Element> availableElements_;
    std::vector<Element> activeElements_;
};

// The pools among its object's active descendants, found once when it is created.
class PoolService final : public Engine::Component, public IPoolService {
public:
    void Awake() override;
    IPoolable* Spawn(const std::string& poolName) override;
    void RecycleAll() override;
    void Recycle(IPoolable& poolable) override;

    const std::vector<Engine::Ref<Pool>>& Pools() const { return pools_; }

private:
    Pool* Find(const std::string& poolName) const;

    std::vector<Engine::Ref<Pool>> pools_;
};

// Puts every resettable below its object back when its pooled element is recycled.
class ResetOnRecycle final : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRecycle();

    IPoolable* poolable_ = nullptr;
    Engine::Ref<Engine::Object> poolableAlive_;
};

}  // namespace Zundrel::Game::Spawn::Pooling
