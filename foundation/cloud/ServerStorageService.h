/*
 * Pairs each read, retrieve and save outcome with an event that a cloud provider's storage
 * component raises. Listeners subscribe through the accessors; the provider does its work and then
 * calls the matching On... operation, which invokes the event at once on the calling thread.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/IServerStorageService.h"

namespace Zundrel::Data::Persistence {

// Base of a cloud provider's document-storage component: the provider reads, writes and erases documents
// and reports each outcome through the On... operations.
class ServerStorageService : public Engine::Component, public IServerStorageService {
public:
    // Hands out the member itself, so subscribers and the Invoke in OnReadCanceled share one
    // event; the reference is good only while this component lives.
    Engine::Event<>& OnReadCanceledEvent() override { return onReadCanceled_; }
    Engine::Event<>& OnReadFaultedEvent() override { return onReadFaulted_; }
    Engine::Event<>& OnReadSuccessEvent() override { return onReadSuccess_; }
    Engine::Event<>& OnRetrieveDataEvent() override { return onRetrieveData_; }
    Engine::Event<>& OnRetrieveNullEvent() override { return onRetrieveNull_; }
    Engine::Event<>& OnSaveCanceledEvent() override { return onSaveCanceled_; }
    Engine::Event<>& OnSaveFaultedEvent() override { return onSaveFaulted_; }
    Engine::Event<>& OnSaveSuccessEvent() override { return onSaveSuccess_; }

    // An erase has no outcome event here, unlike a read or a save.
    virtual void EraseData(const std::string& dataName) = 0;

    void OnReadCanceled() override { onReadCanceled_.Invoke(); }
    void OnReadFaulted() override { onReadFaulted_.Invoke(); }
    // The Completed operations raise the events named Success, here and for saves.
    void OnReadCompleted() override { onReadSuccess_.Invoke(); }
    void OnRetrieveData() override { onRetrieveData_.Invoke(); }
    void OnRetrieveNull() override { onRetrieveNull_.Invoke(); }
    void OnSaveCanceled() override { onSaveCanceled_.Invoke(); }
    void OnSaveFaulted() override { onSaveFaulted_.Invoke(); }
    void OnSaveCompleted() override { onSaveSuccess_.Invoke(); }

private:
    Engine::Event<> onReadCanceled_;
    Engine::Event<> onReadFaulted_;
    Engine::Event<> onReadSuccess_;
    Engine::Event<> onRetrieveData_;
    Engine::Event<> onRetrieveNull_;
    Engine::Event<> onSaveCanceled_;
    Engine::Event<> onSaveFaulted_;
    Engine::Event<> onSaveSuccess_;
};

}  // namespace Zundrel::Data::Persistence
