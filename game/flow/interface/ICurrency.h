#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/Event.h"
#include "foundation/interface/IPersistentDataSaver.h"
#include "game/flow/interface/IProgressValueData.h"

namespace Zundrel::Engine {
class Sprite;
}

namespace Zundrel::Data::Economy {

// A soft currency: an amount with an optional maximum and an infinite state in which spending costs
// nothing. Every change is stored at once by its save listener.
class ICurrency : public Game::Data::GameProgress::IProgressValueData,
                  public Persistence::IPersistentDataSaver {
public:
    virtual Engine::Event<int64_t>& OnSetInfiniteTimeStart() = 0;
    virtual Engine::Event<int64_t>& OnSetInfiniteTime() = 0;
    virtual Engine::Event<bool>& OnSetInfinite() = 0;
    virtual Engine::Event<>& OnSetInfiniteCurrency() = 0;
    virtual Engine::Event<>& OnAnimate() = 0;
    // Whether Add and Spend raise OnAdd and OnSpend (saving goes on either way).
    virtual bool AutoSave() const = 0;
    virtual void SetAutoSave(bool value) = 0;
    virtual bool HasMaxAmount() const = 0;
    virtual bool IsInfinite() const = 0;
    virtual int64_t InfiniteTimeStart() const = 0;
    virtual int64_t InfiniteTimeToWait() const = 0;
    virtual int MaxAmount() const = 0;
    virtual std::shared_ptr<const Engine::Sprite> Icon() const = 0;
    virtual void SetInfiniteCurrency(int64_t startTime, int64_t timeToWait) = 0;
    // False also clears both times.
    virtual void SetInfiniteState(bool state) = 0;
    virtual void Animate() = 0;
};

}  // namespace Zundrel::Data::Economy
