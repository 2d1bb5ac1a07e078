/*
 * Components that answer an interaction, a selection, a grab or a counted event with a line of
 * text on the HUD. Each takes its keys from declared fields and its services from injection, then
 * resolves the key and calls the message view when its hook runs. Hooks that return a task await
 * the view, except for the description hint; hooks that return nothing start the message with a
 * token from the provider. The services are raw pointers these classes do not own, and each is
 * tested for null before use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/interaction/reactions/OnCancelHoldInteractionConsequence.h"
#include "game/interaction/reactions/OnInteractionBegin.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/ITextShower.h"
#include "game/world/interface/INoiseManager.h"
#include "game/world/interface/NoiseIntensity.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Short localised texts an object puts on the HUD's timed message when the player uses, selects, holds
// or grabs it. Placeholders are replaced as plain text in the localised text.
namespace Zundrel::Game::Interaction {

// Besides showing its text it is the sender in a pair: a PlaySoundOnShowText on the same object
// finds it through ITextShower and listens to its event. The reaction's task lasts as long as the
// view's ShowMessage task.
class ShowTextOnInteract final : public OnInteract, public ITextShower {
public:
    // A localisation key, not the final wording; it appears as it stands when there is no
    // localisation service.
    std::string text;
    float duration = 0.0f;  // 0: the view's own time

    // Hands out the component's own event by reference, so a listener has to remove itself before
    // it is destroyed, as PlaySoundOnShowText does in OnDestroy.
    Engine::Event<>& OnShowText() override { return onShowText_; }
    // Passes the token of the interaction on to the view, so cancelling the interaction reaches
    // the message too.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextOnInteract::text);
        f.Field("duration", &ShowTextOnInteract::duration);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnInteract::localizationService);
        f.Inject(&ShowTextOnInteract::canvasRoot);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    // When null, no view can be found: an error is logged and no text appears, yet the event is
    // still raised.
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected

private:
    // Raised in DoOnInteract, once for each interaction.
    Engine::Event<> onShowText_;
};

// A 3D sound and a noise at this object each time the sibling text shower shows its text.
class PlaySoundOnShowText final : public Engine::Component {
public:
    std::string audioName;
    // Passed on whatever its value: the default Silence also leads to an AddNoise call when a
    // manager is present.
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;

    // Looks for the shower this one time, so a shower added to the object later is not heard.
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnShowText::audioName);
        f.Field("noiseIntensity", &PlaySoundOnShowText::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnShowText::audioProvider);
        f.Inject(&PlaySoundOnShowText::noiseManager);
    }

    // Sound and noise are independent; either service may be null without stopping the other.
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

private:
    void OnShowText();

    // Stays empty when the object has no shower, and OnDestroy then has nothing to remove.
    Engine::InterfaceRef<ITextShower> textShower_;  // the sibling found at start
};

// Like ShowTextOnInteract but with a font size handed to the view. It is no ITextShower and raises
// no event, so a PlaySoundOnShowText beside it finds nothing to listen to here.
class ShowTextOnInteractWithFontSize final : public OnInteract {
public:
    std::string text;
    float duration = 0.0f;
    // Given to the view unchanged; the default 0 gets no special treatment in this class.
    int maxFontSize = 0;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextOnInteractWithFontSize::text);
        f.Field("duration", &ShowTextOnInteractWithFontSize::duration);
        f.Field("maxFontSize", &ShowTextOnInteractWithFontSize::maxFontSize);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnInteractWithFontSize::localizationService);
        f.Inject(&ShowTextOnInteractWithFontSize::canvasRoot);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
};

// One text for an empty hand, another for a wrong item in it.
class ShowTextOnInteractByItemCondition final : public OnInteract {
public:
    std::string responseTextWithoutItem;
    // Used whenever the hand holds anything at all, since the item itself is not compared.
    std::string responseTextWithWrongItem;

    // The choice is made at the moment of the interaction, before the wait, so an item taken or
    // dropped while the text is up does not change it. No duration is passed; the view's overload
    // without one is called.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("responseTextWithoutItem", &ShowTextOnInteractByItemCondition::responseTextWithoutItem);
        f.Field("responseTextWithWrongItem", &ShowTextOnInteractByItemCondition::responseTextWithWrongItem);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnInteractByItemCondition::localizationService);
        f.Inject(&ShowTextOnInteractByItemCondition::canvasRoot);
        f.Inject(&ShowTextOnInteractByItemCondition::player);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    // When null, the hand counts as empty and responseTextWithoutItem is shown.
    Player::IPlayer* player = nullptr;                                  // injected
};

// The text with "{0}" replaced by a second localised text, until an event is achieved.
class ShowTextModifiableOnInteract final : public OnInteract {
public:
    std::string text;
    // Also a localisation key. It is resolved on its own and then put in place of each "{0}" in
    // the localised text.
    std::string replaceText;
    // Name of the event that silences the text. It is looked up at every interaction, so the text
    // stops with the first use after the event is achieved.
    std::string checkEventToShowOrNot;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextModifiableOnInteract::text);
        f.Field("replaceText", &ShowTextModifiableOnInteract::replaceText);
        f.Field("checkEventToShowOrNot", &ShowTextModifiableOnInteract::checkEventToShowOrNot);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextModifiableOnInteract::localizationService);
        f.Inject(&ShowTextModifiableOnInteract::canvasRoot);
        f.Inject(&ShowTextModifiableOnInteract::checkableEventsProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    // When null, the event is not asked and the text is always allowed.
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// How many of a list of events are achieved, as "{0}" in one of two texts.
class ShowModifiableTextByCheckableEventCountOnInteract : public OnInteract {
public:
    // Chosen while fewer events are achieved than are listed. Leaving it empty makes the object
    // silent until the list is complete.
    std::string notCompletedCountText;
    // Chosen once all listed events are achieved, and for an empty list too. It gets the count
    // inserted in the same way, and leaving it empty means no message.
    std::string completedCountText;
    // The size of this list is the total. A name entered twice counts twice on both sides: two
    // entries of one achieved event give 2 of 2.
    std::vector<std::string> checkableEventsToCount;

    // Counts, picks the key, then calls the virtual Compose. A derived class therefore changes
    // only how the numbers enter the text, not which text is picked.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("notCompletedCountText",
                &ShowModifiableTextByCheckableEventCountOnInteract::notCompletedCountText);
        f.Field("completedCountText", &ShowModifiableTextByCheckableEventCountOnInteract::completedCountText);
        f.Field("checkableEventsToCount",
                &ShowModifiableTextByCheckableEventCountOnInteract::checkableEventsToCount);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowModifiableTextByCheckableEventCountOnInteract::localizationService);
        f.Inject(&ShowModifiableTextByCheckableEventCountOnInteract::canvasRoot);
        f.Inject(&ShowModifiableTextByCheckableEventCountOnInteract::checkableEventsProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    // When null, no event counts as achieved, so any list with entries yields the not-completed
    // text with 0.
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

protected:
    // The chosen text with its placeholders filled; empty when its key is empty.
    virtual std::string Compose(const std::string& localized, int achieved, int total) const;
};

// The same, with the achieved count and the total at two placeholders of their own.
class ShowModifiableTextByCheckableEventCountAmountOnInteract final
    : public ShowModifiableTextByCheckableEventCountOnInteract {
public:
    // Both markers are declared fields and can be set per object to suit the localised text. The
    // base class's "{0}" is not replaced here unless one of them is set to it.
    std::string completeAmountReplaceString = "{x}";
    std::string totalAmountReplaceString = "{y}";

    template <class F>
    static void DeclareFields(F& f) {
        // Static templates are not virtual, and this one hides that of the base class. Without
        // this call the two keys and the list of events would go undeclared. The injections need
        // no such step, because DeclareInjections is simply inherited.
        ShowModifiableTextByCheckableEventCountOnInteract::DeclareFields(f);
        f.Field("completeAmountReplaceString",
                &ShowModifiableTextByCheckableEventCountAmountOnInteract::completeAmountReplaceString);
        f.Field("totalAmountReplaceString",
                &ShowModifiableTextByCheckableEventCountAmountOnInteract::totalAmountReplaceString);
    }

protected:
    // Receives text that is already localised and returns it with both numbers filled in; it
    // changes no state.
    std::string Compose(const std::string& localized, int achieved, int total) const override;
};

// Counts the achievements of one event: progress until the amount, then the completion text and event.
class ShowModifiableTextByCheckableEventRepeatedCountOnInteract final : public Engine::Component {
public:
    // Shown for each achievement below the amount, with both markers replaced. With an amount of 3
    // the first one inserts 1 and 3.
    std::string onAchieveEventMessage;
    std::string replaceStringX = "{x}";
    std::string replaceStringY = "{y}";
    // Localised and shown as it is when the amount is reached; the markers are not replaced in it.
    std::string onCompleteEventsMessage;
    // The count has to hit this number exactly for completion, so it must be at least 1 when
    // counting starts from 0.
    int checkableEventAmount = 0;
    // The running count. As a declared field it can start above 0: beginning at 1 with an amount
    // of 3, two more achievements complete it.
    int eventAchievedAmount = 0;
    // The event that is listened to. It is resolved once in Start, so changing the name afterwards
    // has no effect.
    std::string checkableEventName;
    // The event this component achieves itself on completion; it is looked up by name only at that
    // moment.
    std::string onAchieveEventCountEventName;

    // Without an events provider nothing is registered, and the component neither counts nor shows
    // anything.
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        using Self = ShowModifiableTextByCheckableEventRepeatedCountOnInteract;
        f.Field("onAchieveEventMessage", &Self::onAchieveEventMessage);
        f.Field("replaceStringX", &Self::replaceStringX);
        f.Field("replaceStringY", &Self::replaceStringY);
        f.Field("onCompleteEventsMessage", &Self::onCompleteEventsMessage);
        f.Field("checkableEventAmount", &Self::checkableEventAmount);
        f.Field("eventAchievedAmount", &Self::eventAchievedAmount);
        f.Field("checkableEventName", &Self::checkableEventName);
        f.Field("onAchieveEventCountEventName", &Self::onAchieveEventCountEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        using Self = ShowModifiableTextByCheckableEventRepeatedCountOnInteract;
        f.Inject(&Self::localizationService);
        f.Inject(&Self::canvasRoot);
        f.Inject(&Self::checkableEventsProvider);
        f.Inject(&Self::ctProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    // Needed because OnAchieve is called by an event and receives no token.
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                       // injected

private:
    // Runs once for each achievement reported after Start; achievements made before that are not
    // counted.
    void OnAchieve();

    // Shared ownership keeps the event alive until this component has removed its handler. It
    // stays null when Start found no provider, which OnDestroy tests.
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;  // the event counted
};

// Ties a message to the time an object is selected: selecting shows it, and unselecting hides it
// if hideOnUnselect is set. Both steps await the view and log an error when it is missing.
class ShowTextOnSelect final : public OnSelect {
public:
    std::string message;
    // When false, unselecting does nothing and the end of the message is left to the view.
    bool hideOnUnselect = true;

    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    // Asks the view to hide with a time of 0. The call names no message, so it concerns whatever
    // the view is showing.
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("message", &ShowTextOnSelect::message);
        f.Field("hideOnUnselect", &ShowTextOnSelect::hideOnUnselect);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnSelect::canvas);
        f.Inject(&ShowTextOnSelect::localizationService);
    }

    // Plays the part that canvasRoot has in the other classes here.
    Views::ICanvasRoot* canvas = nullptr;                               // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
};

// Speaks as the interaction begins. The hook returns no task, so the message is started and left
// to run, and a missing view passes without a log entry.
class ShowTextOnInteractionBegin final : public OnInteractionBegin {
public:
    std::string text;
    float duration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextOnInteractionBegin::text);
        f.Field("duration", &ShowTextOnInteractionBegin::duration);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnInteractionBegin::localizationService);
        f.Inject(&ShowTextOnInteractionBegin::canvasRoot);
        f.Inject(&ShowTextOnInteractionBegin::ctProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    // Supplies the token for the message, as the hook is given none; when null, a default token is
    // used.
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

protected:
    void DoOnInteractionBegin() override;
};

// Differs from ShowTextOnInteractionBegin only in the moment: its text comes when a held
// interaction is cancelled. That message is likewise started and not awaited.
class ShowTextOnCancelHoldInteraction final : public OnCancelHoldInteractionConsequence {
public:
    std::string text;
    // Handed to the view unchanged, including the default 0.
    float duration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextOnCancelHoldInteraction::text);
        f.Field("duration", &ShowTextOnCancelHoldInteraction::duration);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnCancelHoldInteraction::localizationService);
        f.Inject(&ShowTextOnCancelHoldInteraction::canvasRoot);
        f.Inject(&ShowTextOnCancelHoldInteraction::ctProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

protected:
    void DoOnCancelHoldInteraction() override;
};

// A message when the item is grabbed; only the first time when metOnlyOnce is set.
class ShowMessageOnGrab final : public OnGrab {
public:
    std::string message;
    // When false, the message comes with every grab, whatever met holds.
    bool metOnlyOnce = false;
    // Set on each grab, also when no view was there to show the text. It is not among the declared
    // fields.
    bool met = false;

    void DoOnGrab() override;
    // Only the grab matters to this component; the other hooks are deliberately empty.
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override {}

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("message", &ShowMessageOnGrab::message);
        f.Field("metOnlyOnce", &ShowMessageOnGrab::metOnlyOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowMessageOnGrab::localizationService);
        f.Inject(&ShowMessageOnGrab::canvasRoot);
        f.Inject(&ShowMessageOnGrab::ctProvider);
    }

    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected
};

// An item's description, shown once for good: the first showing unlocks it in the saved hints.
class ShowDescriptionHintOnInteract final : public OnInteract {
public:
    float duration = 0.0f;
    // Serves both as the key for the saved hints and as the source of the description text. When
    // it is null nothing is shown or unlocked.
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> itemAsset;
    // Replaces the default colour that the other messages pass.
    Engine::Color hintTextColor;

    // Does not use the token it is given: the message runs on the provider's token, so it is not
    // tied to the interaction, and the returned task is already complete.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("duration", &ShowDescriptionHintOnInteract::duration);
        f.Field("itemAsset", &ShowDescriptionHintOnInteract::itemAsset);
        f.Field("hintTextColor", &ShowDescriptionHintOnInteract::hintTextColor);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowDescriptionHintOnInteract::hintsMediator);
        f.Inject(&ShowDescriptionHintOnInteract::localizationService);
        f.Inject(&ShowDescriptionHintOnInteract::canvasRoot);
        f.Inject(&ShowDescriptionHintOnInteract::ctProvider);
    }

    // When null, or without a save store behind it, there is no way to tell whether the
    // description was unlocked, so nothing is shown.
    Vorn::Game::Hints::IHintsMediator* hintsMediator = nullptr;         // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected
};

}  // namespace Zundrel::Game::Interaction
