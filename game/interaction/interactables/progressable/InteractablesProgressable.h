#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IInteractableProgressable.h"

// A progressable chain: a source picks some candidate groups of interactables at random (how many
// depends on the difficulty), switches every candidate off and the first pick on; each progress report
// switches the next pick on, and running out achieves a checkable event.
namespace Zundrel::Game::Interaction {

// One candidate group, held in its source's editor list; the concrete group raises the progress.
template <class T>
class InteractableProgressableBase : public IInteractableProgressable<T> {
public:
    std::vector<Engine::Ref<Interactable>> interactables;

    std::vector<IInteractable*> Interactables() const override {
        std::vector<IInteractable*> live;
        for (const Engine::Ref<Interactable>& interactable : interactables) {
            if (Interactable* target = interactable.Get()) {
                live.push_back(target);
            }
        }
        return live;
    }
    Engine::Event<T>& OnProgressEvent() override { return onProgressEvent_; }
    void Initialize() override {}

protected:
    Engine::Event<T> onProgressEvent_;
};

// The picker. Concrete sources fill ProgressableInteractables before the pick.
template <class T>
class InteractablesProgressableSource : public Engine::Component, public IInteractablesProgressableSource<T> {
public:
    // A candidate always picked first; -1 for none.
    int useFirstInteractableOfAvailableItems = -1;
    // How many groups to pick; replaced by the difficulty table at the pick.
    int selectAmount = 4;
    Engine::Ref<Utils::ByDifficultyDataProvider<int>> interactableAmountByDifficultyMode;

    IInteractableProgressable<T>* GetInteractableFromSelectedGroupByID(int id) override {
        return Picked(id) ? selected_[static_cast<size_t>(id)] : nullptr;
    }
    void DisableAll() override {
        for (IInteractableProgressable<T>* group : candidates_) {
            SetEnabled(group, false);
        }
    }
    void DisableByID(int id) override { SetEnabled(GetInteractableFromSelectedGroupByID(id), false); }
    void EnableByID(int id) override { SetEnabled(GetInteractableFromSelectedGroupByID(id), true); }
    bool AreInteractablesAvailable(int id) const override { return Picked(id); }
    const std::vector<IInteractableProgressable<T>*>& ProgressableInteractables() const override {
        return candidates_;
    }
    void SetProgressableInteractables(std::vector<IInteractableProgressable<T>*> value) override {
        candidates_ = std::move(value);
    }

    void Initialize() override {
        if (Utils::ByDifficultyDataProvider<int>* table = interactableAmountByDifficultyMode.Get()) {
            selectAmount = table->GetData();
        } else {
            Engine::Log::Error(Describe() +
                               ": field 'interactableAmountByDifficultyMode' refers to nothing; " +
                               "picking " + std::to_string(selectAmount));
        }
        Engine::Log::Info("Initialize Source Virtual");
        selected_.clear();
        std::vector<IInteractableProgressable<T>*> available = candidates_;
        if (useFirstInteractableOfAvailableItems != -1) {
            const int first = useFirstInteractableOfAvailableItems;
            if (first >= 0 && static_cast<size_t>(first) < available.size()) {
                selected_.push_back(available[static_cast<size_t>(first)]);
                available.erase(available.begin() + first);
            } else {
                Engine::Log::Error(Describe() + ": field 'useFirstInteractableOfAvailableItems' is " +
                                   std::to_string(first) + " but there are " +
                                   std::to_string(available.size()) + " candidates; none is forced");
            }
        }
        // At least one pick, as the level data expects; a pick never draws from an empty list.
        do {
            if (available.empty()) {
                Engine::Log::Error(Describe() + ": asked to pick " + std::to_string(selectAmount) + " of " +
                                   std::to_string(candidates_.size()) + " candidates; picked " +
                                   std::to_string(selected_.size()));
                break;
            }
            const int index = Engine::Random::Range(0, static_cast<int>(available.size()));
            selected_.push_back(available[static_cast<size_t>(index)]);
            available.erase(available.begin() + index);
        } while (static_cast<int>(selected_.size()) < selectAmount);
        for (IInteractableProgressable<T>* group : selected_) {
            group->Initialize();
        }
    }

    // The picked groups in chain order.
    const std::vector<IInteractableProgressable<T>*>& SelectedProgressableInteractables() const {
        return selected_;
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("useFirstInteractableOfAvailableItems",
                &InteractablesProgressableSource::useFirstInteractableOfAvailableItems);
        f.Field("selectAmount", &InteractablesProgressableSource::selectAmount);
        f.Field("interactableAmountByDifficultyMode",
                &InteractablesProgressableSource::interactableAmountByDifficultyMode);
    }

private:
    bool Picked(int id) const { return id >= 0 && static_cast<size_t>(id) < selected_.size(); }
    std::string Describe() const { return "Progressable source on '" + gameObject().name + "'"; }
    static void SetEnabled(IInteractableProgressable<T>* group, bool value) {
        if (group == nullptr) {
            return;
        }
        for (IInteractable* interactable : group->Interactables()) {
            interactable->SetEnabled(value);
        }
    }

    std::vector<IInteractableProgressable<T>*> candidates_;  // all of them, picked or not
    std::vector<IInteractableProgressable<T>*> selected_;    // the pick, in chain order
};

// The chain. It sets itself up a moment after it starts, so that every group is in place.
template <class T>
class InteractablesProgressableBase : public Engine::Component, public IInteractablesProgressable<T> {
public:
    float initializeDelay = 1.0f;  // seconds of game time
    // Achieved when a report comes after the last group; empty for none.
    std::string achieveEventOnComplete;
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("initializeDelay", &InteractablesProgressableBase::initializeDelay);
        f.Field("achieveEventOnComplete", &InteractablesProgressableBase::achieveEventOnComplete);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractablesProgressableBase::timeAdapter);
        f.Inject(&InteractablesProgressableBase::checkableEventsProvider);
    }

    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    int ProgressValue() const override { return progressValue_; }
    InteractablesProgressableSource<T>* Source() const override = 0;

    void Start() override { SetUp().Forget(); }
    void OnDestroy() override {
        if (current_ != nullptr && currentOwner_.Get() != nullptr) {
            current_->OnProgressEvent().Remove(this, &InteractablesProgressableBase::ProgressStep);
        }
        current_ = nullptr;
    }

protected:
    // Runs after each step that switched a new group on.
    virtual void OnProgress(T t) = 0;

private:
    Engine::Task<> SetUp() {
        progressValue_ = 0;
        if (timeAdapter != nullptr) {
            co_await timeAdapter->Delay(static_cast<int>(std::lround(initializeDelay * 1000.0f)));
        }
        InteractablesProgressableSource<T>* source = Source();
        if (source == nullptr) {
            Engine::Log::Error("Progressable chain on '" + gameObject().name + "' has no source");
            co_return;
        }
        source->Initialize();
        source->DisableAll();
        source->EnableByID(0);
        Follow(source, source->GetInteractableFromSelectedGroupByID(0));
        Engine::Trace::Record("progressable", "Picked",
                              {{"chain", gameObject().name}, {"groups", PickedNames(*source)}});
    }

    void ProgressStep(T t) {
        ++progressValue_;
        InteractablesProgressableSource<T>* source = Source();
        if (source != nullptr && source->AreInteractablesAvailable(progressValue_)) {
            source->EnableByID(progressValue_);
            Follow(source, source->GetInteractableFromSelectedGroupByID(progressValue_));
            Engine::Trace::Record("progressable", "Progress",
                                  {{"chain", gameObject().name}, {"value", progressValue_}});
            OnProgress(t);
            return;
        }
        Engine::Trace::Record("progressable", "Completed",
                              {{"chain", gameObject().name}, {"event", achieveEventOnComplete}});
        if (!achieveEventOnComplete.empty() && checkableEventsProvider != nullptr) {
            checkableEventsProvider->GetCheckableEvent(achieveEventOnComplete)->Achieve();
        }
    }

    // Each picked group by the object of its first interactable, in chain order.
    static nlohmann::ordered_json PickedNames(InteractablesProgressableSource<T>& source) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (int id = 0; source.AreInteractablesAvailable(id); ++id) {
            const std::vector<IInteractable*> members =
                source.GetInteractableFromSelectedGroupByID(id)->Interactables();
            const auto* first =
                members.empty() ? nullptr : dynamic_cast<const Engine::Component*>(members.front());
            names.push_back(first != nullptr ? first->gameObject().name : std::string());
        }
        return names;
    }

    // Earlier groups stay subscribed: any report of a group seen so far advances the chain.
    void Follow(InteractablesProgressableSource<T>* source, IInteractableProgressable<T>* group) {
        if (group == nullptr) {
            return;
        }
        group->OnProgressEvent().Add(this, &InteractablesProgressableBase::ProgressStep);
        current_ = group;
        currentOwner_ = source;
    }

    Engine::Event<> onInitialize_;  // declared for listeners; nothing raises it
    int progressValue_ = 0;         // the index of the newest switched-on group
    IInteractableProgressable<T>* current_ = nullptr;
    Engine::Ref<Engine::Component> currentOwner_;  // the source whose list holds current_
};

}  // namespace Zundrel::Game::Interaction
