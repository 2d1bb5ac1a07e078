#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IObjectContainer.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "game/world/reactions/CheckableEventListener.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Components that gather several inputs (events, fill counts, container contents) into one outcome.
namespace Zundrel::Game::Environment {

// Shows "{0}/{1}"-style progress each time one of its events is achieved. It counts calls, not distinct
// events, and never goes down.
class ShowCountOnAchieveSeveralCheckableEvents final : public Engine::Component {
public:
    std::vector<std::string> eventsToCheckName;
    std::string messageText;  // localisation key
    bool showTextInLastOne = false;
    int counter = 0;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                       // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &ShowCountOnAchieveSeveralCheckableEvents::eventsToCheckName);
        f.Field("messageText", &ShowCountOnAchieveSeveralCheckableEvents::messageText);
        f.Field("showTextInLastOne", &ShowCountOnAchieveSeveralCheckableEvents::showTextInLastOne);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowCountOnAchieveSeveralCheckableEvents::checkableEventsProvider);
        f.Inject(&ShowCountOnAchieveSeveralCheckableEvents::localizationService);
        f.InjectOptional(&ShowCountOnAchieveSeveralCheckableEvents::canvasRoot);
        f.InjectOptional(&ShowCountOnAchieveSeveralCheckableEvents::ctProvider);
    }

    void Start() override;
    void OnDestroy() override { subscriptions_.clear(); }

private:
    void OnAchieved();

    std::vector<std::unique_ptr<CheckableEventSubscription>> subscriptions_;
};

// On interaction, uses one interactable when all its events stand achieved by count (achievements minus
// failures) and the other otherwise.
class InteractIfMultipleCheckableEventsAchievedOrFailed final : public Engine::Component,
                                                                public Interaction::IOnInteract {
public:
    std::vector<std::string> eventsToCheckName;
    Engine::Ref<Engine::SceneObject> achievedInteractable;  // carries an interactable
    Engine::Ref<Engine::SceneObject> failedInteractable;    // carries an interactable
    int count = 0;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &InteractIfMultipleCheckableEventsAchievedOrFailed::eventsToCheckName);
        f.Field("achievedInteractable",
                &InteractIfMultipleCheckableEventsAchievedOrFailed::achievedInteractable);
        f.Field("failedInteractable", &InteractIfMultipleCheckableEventsAchievedOrFailed::failedInteractable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractIfMultipleCheckableEventsAchievedOrFailed::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override { subscriptions_.clear(); }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    std::vector<std::unique_ptr<CheckableEventSubscription>> subscriptions_;
};

// An entry of the one-of-many fill selector.
struct FillableItem {
    std::string fillUnfillEventName;
    Engine::Event<const std::string&> OnFillItem;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fillUnfillEventName", &FillableItem::fillUnfillEventName);
    }

    void OnFill();
    void OnUnFill() const;
};

// At most one of its events stays achieved: achieving one fails all the others.
class FillOrUnFillOnAchieveOrFailMultipleCheckableEvents final : public Engine::Component {
public:
    std::vector<FillableItem> fillableItems;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fillableItems", &FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::fillableItems);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnItemFilled(const std::string& name);

    std::vector<std::unique_ptr<CheckableEventSubscription>> subscriptions_;
    std::vector<Engine::EventHandle> fillHandles_;
};

// Achieves its event when the fill counts of its object's container, read as decimal digits, spell the
// level code. It never fails it.
class AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount final : public Engine::Component {
public:
    std::string eventToAchieveOrFailName;
    std::string passwordID;
    Interaction::IPasswordsProvider* passwordsProvider = nullptr;                  // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOrFailName",
                &AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::eventToAchieveOrFailName);
        f.Field("passwordID", &AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::passwordsProvider);
        f.Inject(&AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnFilled();

    Engine::InterfaceRef<Interaction::IFillable> fillable_;
    Engine::EventHandle fillHandle_;
};

// Keeps its event achieved exactly while the container holds the code's numbers of each item; it raises
// the event only on a change.
class AchieveOrFailCheckableEventOnFulfillGrabbables final : public Engine::Component {
public:
    std::string eventToAchieveOrFailName;
    std::string passwordID;
    std::vector<std::string> grabbableItemIdentifiers;  // in the order of the code's digits
    Engine::Ref<Engine::SceneObject> container;         // carries the grabbables container
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Interaction::IPasswordsProvider* passwordsProvider = nullptr;                  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOrFailName",
                &AchieveOrFailCheckableEventOnFulfillGrabbables::eventToAchieveOrFailName);
        f.Field("passwordID", &AchieveOrFailCheckableEventOnFulfillGrabbables::passwordID);
        f.Field("grabbableItemIdentifiers",
                &AchieveOrFailCheckableEventOnFulfillGrabbables::grabbableItemIdentifiers);
        f.Field("container", &AchieveOrFailCheckableEventOnFulfillGrabbables::container);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveOrFailCheckableEventOnFulfillGrabbables::checkableEventsProvider);
        f.Inject(&AchieveOrFailCheckableEventOnFulfillGrabbables::passwordsProvider);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    using Container = Interaction::IObjectContainer<Interaction::IGrabbable>;
    void Check();

    Engine::InterfaceRef<Container> container_;
    Engine::EventHandle addedHandle_;
    Engine::EventHandle removedHandle_;
};

}  // namespace Zundrel::Game::Environment
