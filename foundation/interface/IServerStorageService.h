/*
 * Declares how a cloud provider takes documents and reports results: requests go in through
 * SaveData and LoadData, while argument-free events tell subscribers how a read, retrieval or save
 * ended.
 */
#pragma once

#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/CloudData.h"

namespace Zundrel::Data::Persistence {

// The document-storage half of a cloud provider. Each On... operation raises the matching event
// (OnReadCompleted raises OnReadSuccessEvent, OnSaveCompleted OnSaveSuccessEvent).
class IServerStorageService {
public:
    virtual ~IServerStorageService() = default;

    virtual Engine::Event<>& OnReadCanceledEvent() = 0;
    virtual Engine::Event<>& OnReadFaultedEvent() = 0;
    virtual Engine::Event<>& OnReadSuccessEvent() = 0;
    virtual Engine::Event<>& OnRetrieveDataEvent() = 0;
    virtual Engine::Event<>& OnRetrieveNullEvent() = 0;
    virtual Engine::Event<>& OnSaveCanceledEvent() = 0;
    virtual Engine::Event<>& OnSaveFaultedEvent() = 0;
    virtual Engine::Event<>& OnSaveSuccessEvent() = 0;

    // Returns no status, so the outcome has to reach callers through the save events, which do not
    // say which user's save ended.
    virtual void SaveData(const CloudDictionary& data, const std::string& _user) = 0;
    virtual std::string LoadData(const std::string& dataName) = 0;

    // These reporting operations are public, so code holding only this interface can signal an
    // outcome to subscribers.
    virtual void OnReadCanceled() = 0;
    virtual void OnReadFaulted() = 0;
    virtual void OnReadCompleted() = 0;
    virtual void OnRetrieveData() = 0;
    virtual void OnRetrieveNull() = 0;
    virtual void OnSaveCanceled() = 0;
    virtual void OnSaveFaulted() = 0;
    virtual void OnSaveCompleted() = 0;
};

}  // namespace Zundrel::Data::Persistence
