/*
 * Declares the components that turn an object's conditional hints into on-screen text and diary
 * pages. A hint entry refers to its text source through IShowTextSource, so plain, code and recipe
 * texts are interchangeable there. InteractableHint keeps the selection and the shown flags,
 * HintsManager keeps the lines collected during a game, and DiaryUIView displays what it is
 * handed. In each component DeclareFields lists the configured members and DeclareInjections the
 * service pointers, which start out null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/interface/IHintsManager.h"
#include "game/hints/interface/IHintsUIView.h"
#include "game/hints/interface/IInteractableHint.h"
#include "game/hints/interface/IShowTextSource.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IShowViewCondition.h"
#include "ui/framework/interface/View.h"
#include "ui/widgets/interface/Widget.h"

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;

// Shows a hint key's localised text in the HUD message view.
class ShowTextSource : public Engine::Component, public IShowTextSource {
public:
    Zundrel::Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;                                 // injected

    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextSource::localizationService);
        f.Inject(&ShowTextSource::canvasRoot);
    }

    std::string GetFinalText(const std::string& key) override;
    Engine::Task<> ShowText(const std::string& key, Engine::CancellationToken token,
                            Engine::Color color) override;
};

// The localised text with every "{0}" replaced by the whole level code of its identifier.
class ShowTextCodeSource : public ShowTextSource {
public:
    // The identifier the provider looks the code up by, not the code itself.
    std::string password;
    Zundrel::Game::Interaction::IPasswordsProvider* passwordsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("password", &ShowTextCodeSource::password);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // These are static templates and the derived one hides the base version, so without this
        // explicit call the inherited pointers would stay null.
        ShowTextSource::DeclareInjections(f);
        f.Inject(&ShowTextCodeSource::passwordsProvider);
    }

    std::string GetFinalText(const std::string& key) override;
};

// Shows its recipe message for 8 s of game time, whatever the key.
class ShowRecipeTextSource : public ShowTextSource {
public:
    // Counted from the moment the message's Show task completes, so the time it takes to appear
    // comes on top.
    static constexpr int kShowMilliseconds = 8000;

    // A component implementing IRecipeMessage.
    Engine::Ref<Engine::Component> recipeMessage;
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("recipeMessage", &ShowRecipeTextSource::recipeMessage);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        ShowTextSource::DeclareInjections(f);
        f.Inject(&ShowRecipeTextSource::timeAdapter);
    }

    Engine::Task<> ShowText(const std::string& key, Engine::CancellationToken token,
                            Engine::Color color) override;
    // What the diary keeps of the recipe.
    std::string RecipeId() const;
    // The diary sends this through the localization service as its first recipe line, whereas
    // RecipeLines are displayed as they are.
    std::string RecipeTitle() const;
    std::vector<std::string> RecipeLines() const;
};

// The contextual hints of an object, in priority order, each guarded by checkable-event conditions.
class InteractableHint : public Engine::Component, public IInteractableHint {
public:
    // Holds run-time state besides configuration, since ShowHint sets hasBeenShown in the entries.
    // The selection is an index into this list, so reordering it calls for a new UpdateHint.
    std::vector<HintInfo> hints;
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    IHintsManager* hintsManager = nullptr;                                                  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hints", &InteractableHint::hints);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableHint::checkableEventsProvider);
        f.Inject(&InteractableHint::hintsManager);
    }

    void Start() override;

    // The stored answer of the last UpdateHint. An event achieved since then has no effect until
    // that method runs again.
    bool HintAvailable() const override { return hintAvailable_; }
    const std::vector<HintInfo>& Hints() const override { return hints; }
    // During and after a first showing this can already be the next entry, because ShowHint
    // selects anew before its text has finished.
    const HintInfo* LastHint() const override;
    Engine::Task<> ShowHint(Engine::CancellationToken cancellationToken) override;
    // Carries the key and the final text, with any code filled in, and is raised on an entry's
    // first showing only.
    Engine::Event<const std::string&, const std::string&>& OnShowHint() override { return onShowHint_; }
    bool UpdateHint() override;

private:
    bool Holds(const HintCondition& condition) const;

    // True exactly when UpdateHint found an entry. It is written there together with lastHint_,
    // and the two must be kept in step.
    bool hintAvailable_ = false;
    int lastHint_ = -1;
    Engine::Event<const std::string&, const std::string&> onShowHint_;
};

// Collects the contextual hints shown in this game and the last recipe for the diary, one analytics
// event each.
class HintsManager : public Engine::Component, public IHintsManager {
public:
    // Opaque white unless configured. ShowHint reads it for each message; recipe messages ignore
    // it.
    Engine::Color hintMessageColor{1, 1, 1, 1};
    Engine::AssetRef<Engine::Sprite> videoIcon;
    Engine::AssetRef<Engine::Sprite> hintIcon;
    // A localization key that StartGame turns into the first diary line. Empty means the diary
    // starts without one.
    std::string tips_info;
    // Finished texts in the order they were shown, not keys, so a later change of language does
    // not translate them again.
    std::vector<std::string> currentHints;
    // The identifier of the latest recipe. It is not part of what the diary receives.
    std::string currentRecipe;
    // Empty until a recipe is shown in the current game, which is how the diary knows to keep its
    // recipe tab locked.
    std::vector<std::string> currentRecipeData;
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;                            // injected
    Zundrel::Services::IAnalyticsService* analyticsService = nullptr;                  // injected
    Zundrel::Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;                                 // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hintMessageColor", &HintsManager::hintMessageColor);
        f.Field("videoIcon", &HintsManager::videoIcon);
        f.Field("hintIcon", &HintsManager::hintIcon);
        f.Field("tips_info", &HintsManager::tips_info);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HintsManager::gameRestarter);
        f.Inject(&HintsManager::analyticsService);
        f.Inject(&HintsManager::localizationService);
        f.Inject(&HintsManager::canvasRoot);
    }

    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void EndGame();

    const std::vector<IInteractableHint*>& Hints() const override { return hints_; }
    void AddInteractableHint(IInteractableHint* hint) override;
    Engine::Event<>& OnAddHint() override { return onAddHint_; }
    void OnShowHint(const std::string& hintKey, const std::string& hintMessage) override;
    void OnShowRecipe(const std::string& recipePwd, const std::string& recipeTitle,
                      const std::vector<std::string>& recipeItems) override;
    Engine::Task<> OpenHintsMenu(Engine::CancellationToken cancellationToken) override;
    Engine::AssetRef<Engine::Sprite> VideoIcon() const override { return videoIcon; }
    Engine::AssetRef<Engine::Sprite> HintIcon() const override { return hintIcon; }
    Engine::Color HintMessageColor() const override { return hintMessageColor; }

private:
    void DropHintSubscriptions();

    // Not owned. Removal of event handlers goes through the checked references in subscriptions_
    // instead of these pointers.
    std::vector<IInteractableHint*> hints_;
    // Each handle is kept with the hint whose event issued it, because it has to be given back to
    // that same event.
    std::vector<std::pair<Engine::InterfaceRef<IInteractableHint>, Engine::EventHandle>> subscriptions_;
    Engine::EventHandle startHandle_, endHandle_;
    Engine::Event<> onAddHint_;
};

// The diary: the hints seen in this game and the last recipe.
class IDiaryUIView : public virtual IUIView {
public:
    // Expects hints as finished text. recipeData is either empty or starts with the title's key,
    // followed by finished lines. Each call replaces the displayed hints.
    virtual void UpdateContent(const std::vector<std::string>& hints,
                               const std::vector<std::string>& recipeData) = 0;
};

// One tab of the diary with its page. The optionID is compared with the id the tab widget reports
// as selected, so the position in the list does not matter; 0 is the hints page and 1 the recipe
// page.
struct DiaryOption {
    int optionID = 0;
    Engine::Ref<Engine::SceneObject> content;
    // Every text found below this object becomes a line slot. Each needs a holder object of its
    // own in between, because a slot is shown and hidden through the text's direct parent.
    Engine::Ref<Engine::SceneObject> textsParent;
    // Hidden in Awake, shown when the first recipe arrives, and hidden again when its tab is
    // opened or the game ends.
    Engine::Ref<Engine::SceneObject> notification;
    // Rebuilt in Awake and therefore not a declared field. Slot i shows line i.
    std::vector<Engine::Text*> texts;  // found under textsParent

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("optionID", &DiaryOption::optionID);
        f.Field("content", &DiaryOption::content);
        f.Field("textsParent", &DiaryOption::textsParent);
        f.Field("notification", &DiaryOption::notification);
    }
};

// Keeps no copy of the lines, so its pages change only when UpdateContent is called; a hint
// recorded while the diary is open does not appear by itself.
class DiaryUIView final : public Zundrel::Views::View, public IDiaryUIView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Button> closeButton;
    std::vector<DiaryOption> diaryOptions;
    // The tab buttons (an option widget); option 1 is the recipe tab.
    Engine::Ref<Zundrel::UI::Widgets::Widget> optionsWidget;
    Zundrel::Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;                            // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;                  // injected
    // Records that the current game's first recipe has been announced, so the marker is not raised
    // twice. Whether the tab can be used is decided separately, by recipeData.
    bool recipeUnlocked = false;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("closeButton", &DiaryUIView::closeButton);
        f.Field("diaryOptions", &DiaryUIView::diaryOptions);
        f.Field("optionsWidget", &DiaryUIView::optionsWidget);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&DiaryUIView::localizationService);
        f.Inject(&DiaryUIView::gameRestarter);
        f.Inject(&DiaryUIView::ctProvider);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Raised at the beginning of Close, while the view has not yet started to hide.
    Engine::Event<>& OnCloseHintsViewActionBegin() override { return onClose_; }
    void UpdateContent(const std::vector<std::string>& hints,
                       const std::vector<std::string>& recipeData) override;

    void OnTabChanged();
    void OnEndGame();
    void Close();

private:
    void Hook();
    // Fills the option's texts with the lines it has slots for; the rest are logged.
    void Fill(DiaryOption& option, const std::vector<std::string>& lines, bool localizeFirst);
    DiaryOption* OptionOf(int id);

    bool hooked_ = false;
    // tabHandle_ is set only if optionsWidget offers an option selection, and its removal is
    // guarded by the same test.
    Engine::EventHandle tabHandle_, endHandle_;
    Engine::Event<> onClose_;
};

// Met when the object has no new hint to give: none available, or the last one shown and repeatable.
class ShowViewNoHintsAvailableCondition final : public Zundrel::Views::ShowViewCondition {
public:
    template <class F>
    static void DeclareFields(F&) {}

    void Start() override;
    bool ConditionIsMet() override;
    // As the event stays silent, a caller has to ask ConditionIsMet again to learn of a change.
    Engine::Event<>& OnConditionsDirtyEvent() override { return dirty_; }

private:
    // Looked up once in Start on the same object, then resolved at each check, so a hint component
    // that is gone counts as no hint.
    Engine::InterfaceRef<IInteractableHint> interactableHint_;
    Engine::Event<> dirty_;  // never raised
};

}  // namespace Vorn::Game::Hints
