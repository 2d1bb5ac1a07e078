#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Data::GameProgress {

// An amount the player accumulates (a currency), with its save name and change events.
class IProgressValueData {
public:
    virtual ~IProgressValueData() = default;

    virtual const std::string& SaveName() const = 0;
    virtual int ProgressAmount() const = 0;
    virtual int StartAmount() const = 0;
    virtual void Initialize() = 0;
    // Sets the amount without clamping and without events.
    virtual void LoadFromDisk(int amount) = 0;
    virtual void Add(int amount) = 0;
    virtual void Spend(int amount) = 0;
    virtual void Refresh() = 0;
    virtual Engine::Event<int>& OnAdd() = 0;
    virtual Engine::Event<int>& OnSaveAdd() = 0;
    virtual Engine::Event<int>& OnSpend() = 0;
    virtual Engine::Event<int>& OnSaveSpend() = 0;
    virtual Engine::Event<>& OnRefresh() = 0;
    virtual Engine::Event<>& OnInitializeData() = 0;
};

}  // namespace Zundrel::Game::Data::GameProgress
