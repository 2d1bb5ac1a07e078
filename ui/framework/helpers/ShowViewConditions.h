#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/IShowViewCondition.h"

namespace Zundrel::Views {

namespace Detail {

// What the two checkable conditions share: the named events, looked up each time they are asked, and
// the dirty event raised whenever one of them is achieved or failed.
template <class Provider, class EventType>
class CheckableConditionState {
public:
    // Every name's achieved state equals metWhenAchieved; an empty list is met.
    bool IsMet(Provider& provider, const std::vector<std::string>& names, bool metWhenAchieved) const {
        size_t count = 0;
        for (const std::string& name : names) {
            if (provider.GetCheckableEvent(name)->Achieved() == metWhenAchieved) {
                ++count;
            }
        }
        return count == names.size();
    }
    template <class AchieveHandler>
    void Subscribe(Provider& provider, const std::vector<std::string>& names, Engine::Event<>& dirty,
                   AchieveHandler onAchieve) {
        for (const std::string& name : names) {
            std::shared_ptr<EventType> event = provider.GetCheckableEvent(name);
            Entry entry{event, event->OnAchieve().Add(onAchieve),
                        event->OnFail().Add([&dirty] { dirty.Invoke(); })};
            entries_.push_back(std::move(entry));
        }
    }
    void Unsubscribe() {
        for (Entry& entry : entries_) {
            entry.event->OnAchieve().Remove(entry.achieve);
            entry.event->OnFail().Remove(entry.fail);
        }
        entries_.clear();
    }

private:
    struct Entry {
        std::shared_ptr<EventType> event;
        Engine::EventHandle achieve;
        Engine::EventHandle fail;
    };
    std::vector<Entry> entries_;
};

}  // namespace Detail

// Met while every listed checkable event is achieved (or, with conditionIsMetWhenAchieved false, while
// none is).
class ShowViewCheckableAchievedCondition final : public ShowViewCondition {
public:
    std::vector<std::string> eventsToCheckName;
    bool conditionIsMetWhenAchieved = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &ShowViewCheckableAchievedCondition::eventsToCheckName);
        f.Field("conditionIsMetWhenAchieved",
                &ShowViewCheckableAchievedCondition::conditionIsMetWhenAchieved);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowViewCheckableAchievedCondition::checkableEventsProvider);
    }

    bool ConditionIsMet() override;
    Engine::Event<>& OnConditionsDirtyEvent() override { return onConditionsDirty_; }
    void Start() override;
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    Engine::Event<> onConditionsDirty_;
    Detail::CheckableConditionState<CheckableEvents::ICheckableEventsProvider,
                                    CheckableEvents::ICheckableSimpleEvent>
        state_;
};

// The same over the typed events that carry an item or puzzle asset; the asset itself is not looked at.
class ShowViewCheckableAssetAchievedCondition final : public ShowViewCondition {
public:
    std::vector<std::string> eventsToCheckName;
    bool conditionIsMetWhenAchieved = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &ShowViewCheckableAssetAchievedCondition::eventsToCheckName);
        f.Field("conditionIsMetWhenAchieved",
                &ShowViewCheckableAssetAchievedCondition::conditionIsMetWhenAchieved);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowViewCheckableAssetAchievedCondition::checkableAssetEventsProvider);
    }

    bool ConditionIsMet() override;
    Engine::Event<>& OnConditionsDirtyEvent() override { return onConditionsDirty_; }
    void Start() override;
    void OnDestroy() override;

    CheckableEvents::CheckableAssetEventsProvider* checkableAssetEventsProvider = nullptr;  // injected

private:
    using AssetEvent = CheckableEvents::ICheckableTypedEvent<const Scriptables::Items::IAssetData*>;

    Engine::Event<> onConditionsDirty_;
    Detail::CheckableConditionState<CheckableEvents::CheckableAssetEventsProvider, AssetEvent> state_;
};

// Met while the player's hand holds an item whose identifier is listed (exact, case-sensitive). It never
// raises its dirty event: holders see a new item only when they ask again.
class ShowViewGrabbedItemCondition final : public ShowViewCondition {
public:
    std::vector<std::string> grabbables;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbables", &ShowViewGrabbedItemCondition::grabbables);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowViewGrabbedItemCondition::player);
    }

    bool ConditionIsMet() override;
    Engine::Event<>& OnConditionsDirtyEvent() override { return onConditionsDirty_; }

    Game::Player::IPlayer* player = nullptr;  // injected

private:
    Engine::Event<> onConditionsDirty_;
};

}  // namespace Zundrel::Views
