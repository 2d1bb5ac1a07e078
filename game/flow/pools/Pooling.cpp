/*
 * Hands out reusable scene objects by pool name and takes them back. The service finds the named
 * pool, and the pool hands out its oldest free element or has its spawner make one. Recycling
 * moves an element from the pool's active list to its free list and raises the element's recycle
 * event, on which the reset component resets what lies below its object. The service looks for
 * pools just once, when it awakes, so it has to be awake before it is asked for elements.
 */
#include "game/flow/pools/Pooling.h"

#include <algorithm>
#include <exception>

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "game/interaction/interface/IResetable.h"

namespace Zundrel::Game::Spawn::Pooling {

void Poolable::OnSpawn() {
    Engine::Log::Info("On Spawn Item of " + poolName);
    onSpawn_.Invoke();
}

IPoolable* CollectablesPoolSpawner::Spawn(const std::string& poolName) {
    if (collectablesFactory_ == nullptr || factory_ == nullptr) {
        Engine::Log::Error("CollectablesPoolSpawner on '" + gameObject().name +
                           "': the collectables factory or the factory was not injected; pool '" + poolName +
                           "' gets no element");
        return nullptr;
    }
    const auto source = collectablesFactory_->GetCollectable(poolName);
    if (source == nullptr) {
        Engine::Log::Error("CollectablesPoolSpawner on '" + gameObject().name + "': no collectable named '" +
                           poolName + "'");
        return nullptr;
    }
    try {
        Engine::SceneObject& made = factory_->InstantiateTemplate(*source);
        IPoolable* element = made.GetComponent<IPoolable>();
        if (element == nullptr) {
            Engine::Log::Error("CollectablesPoolSpawner: collectable '" + poolName + "' ('" + source->path +
                               "') has no Poolable component");
        }
        return element;
    } catch (const std::exception& e) {
        Engine::Log::Error("CollectablesPoolSpawner: collectable '" + poolName +
                           "' could not be made: " + e.what());
        return nullptr;
    }
}

// Pairs the interface pointer with a reference that tells whether its object still lives, because
// the plain pointer alone would not show that the element was destroyed.
Pool::Element Pool::Hold(IPoolable& poolable) {
    // A poolable that is not a component has no lifetime to watch; its object's stands in.
    Engine::Object* object = dynamic_cast<Engine::Object*>(&poolable);
    if (object == nullptr) {
        object = &poolable.GameObject();
    }
    return Element{&poolable, object};
}

IPoolable* Pool::Spawn() {
    IPoolable* element = nullptr;
    // Elements destroyed while they lay free read null and are skipped. With destroyed A, then B
    // and C in the list, A is dropped, B is handed out and C is first for the next call.
    while (element == nullptr && !availableElements_.empty()) {
        element = availableElements_.front().Get();  // destroyed ones are dropped
        availableElements_.erase(availableElements_.begin());
    }
    if (element == nullptr) {
        PoolSpawner* maker = spawner.Get();
        if (maker == nullptr) {
            Engine::Log::Error("Pool '" + poolName + "' on '" + gameObject().name +
                               "': field 'spawner' refers to nothing; no element");
            return nullptr;
        }
        element = maker->Spawn(poolName);
        if (element == nullptr) {
            return nullptr;
        }
    }
    Engine::SceneObject& object = element->GameObject();
    object.SetActive(true);
    object.transform().SetParent(nullptr);
    element->OnSpawn();
    activeElements_.push_back(Hold(*element));
    return element;
}

// The caller takes the item off the active list first. The recycle event is raised while the
// object is still active and not yet moved; only then is it switched off and put under the pool.
void Pool::PutAway(IPoolable& item) {
    item.OnRecycle();
    Engine::SceneObject& object = item.GameObject();
    object.SetActive(false);
    object.transform().SetParent(&transform());
    object.transform().SetPosition(Engine::Vector3(0.0f));
    availableElements_.push_back(Hold(item));
}

void Pool::Recycle(IPoolable& item) {
    // The address alone is not enough: a new element may get the address of a destroyed one whose
    // entry is still listed. An item that is not handed out, such as one recycled twice, is
    // ignored, so it does not enter the free list a second time.
    auto it = std::find_if(activeElements_.begin(), activeElements_.end(),
                           [&](const Element& e) { return e.poolable == &item && e.Get() != nullptr; });
    if (it == activeElements_.end()) {
        return;
    }
    activeElements_.erase(it);
    PutAway(item);
}

void Pool::Recycle() {
    // The list is moved out first, so a recycle listener that spawns or recycles in this pool
    // changes the emptied member and not the list being walked.
    std::vector<Element> handedOut = std::move(activeElements_);
    activeElements_.clear();
    for (const Element& e : handedOut) {
        if (IPoolable* item = e.Get()) {
            PutAway(*item);
        }
    }
}

void PoolService::Awake() {
    pools_.clear();
    for (Pool* pool : gameObject().GetComponentsInChildren<Pool>(false)) {
        pools_.emplace_back(pool);
    }
}

Pool* PoolService::Find(const std::string& poolName) const {
    // With two pools of one name the first one found is used; destroyed pools are skipped.
    for (const auto& ref : pools_) {
        Pool* pool = ref.Get();
        if (pool != nullptr && pool->poolName == poolName) {
            return pool;
        }
    }
    return nullptr;
}

IPoolable* PoolService::Spawn(const std::string& poolName) {
    Pool* pool = Find(poolName);
    if (pool == nullptr) {
        Engine::Log::Error("Pool " + poolName + " not found.");
        return nullptr;
    }
    return pool->Spawn();
}

void PoolService::RecycleAll() {
    Engine::Log::Info("Recycle All!");
    for (const auto& ref : pools_) {
        if (Pool* pool = ref.Get()) {
            pool->Recycle();
        }
    }
}

void PoolService::Recycle(IPoolable& poolable) {
    if (Pool* pool = Find(poolable.PoolName())) {
        pool->Recycle(poolable);
    }
}

void ResetOnRecycle::Awake() {
    poolable_ = GetComponent<IPoolable>();
    if (poolable_ == nullptr) {
        return;
    }
    poolableAlive_ = dynamic_cast<Engine::Object*>(poolable_);
    poolable_->OnRecycleEvent().Add(this, &ResetOnRecycle::OnRecycle);
}

void ResetOnRecycle::OnDestroy() {
    // When both are destroyed together the poolable may go first; its event is then gone too and
    // must not be touched.
    if (poolable_ != nullptr && poolableAlive_.Get() != nullptr) {
        poolable_->OnRecycleEvent().Remove(this, &ResetOnRecycle::OnRecycle);
    }
    poolable_ = nullptr;
}

void ResetOnRecycle::OnRecycle() {
    Engine::Log::Info("Reset on recycle " + gameObject().name);
    using Interaction::Resetables::IResetable;
    // Inactive children are taken in too, so parts switched off during use are reset as well.
    for (IResetable* resetable : gameObject().GetComponentsInChildren<IResetable>(true)) {
        auto* component = Engine::ComponentOf(resetable);
        Engine::Log::Info("Iterate Reset On Recycle " +
                          (component != nullptr ? component->gameObject().name : gameObject().name));
        resetable->Reset();
    }
}

}  // namespace Zundrel::Game::Spawn::Pooling
