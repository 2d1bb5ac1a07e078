/*
 * Declares the views and components of the hints screen and the state that ties them together.
 * HintsUILoader turns catalogue rows into entry views, and HintsUIView listens to those entries,
 * tracks the selected one and drives the matching page module. Scene references come in through
 * DeclareFields and services through DeclareInjections; Init relies on both, so it has to run
 * after them. Requests from the page leave through the view's close, cheat and radar events.
 * UI_Notification_Hints feeds selections in from outside through IHintsUIView, while
 * PlayUIParticlesOnUnlockHint works on its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemData.h"
#include "game/hints/interface/IHintModule.h"
#include "game/hints/interface/IHintsData.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/hints/interface/IHintsUIView.h"
#include "game/hints/interface/IRouteHintsWidgetView.h"
#include "game/hints/interface/ISelectableHintView.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/InputAction.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ISelectableView.h"
#include "ui/framework/interface/View.h"
#include "ui/widgets/interface/Widget.h"

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;

// Forward declarations are enough for the references held here; the source that calls into the
// modules needs their full definitions.
class HintItemModule;
class HintPuzleModule;

// An entry of the hints screen's lists: the asset's icon and name, a selection mark and a completed mark.
class HintSelectableView : public Zundrel::Views::SelectableView, public virtual ISelectableHintView {
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> selectedGraphics;
    Engine::Ref<Engine::SceneObject> completedIcon;
    Engine::Ref<Engine::Image> icon;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("nameText", &HintSelectableView::nameText);
        f.Field("button", &HintSelectableView::button);
        f.Field("selectedGraphics", &HintSelectableView::selectedGraphics);
        f.Field("completedIcon", &HintSelectableView::completedIcon);
        f.Field("icon", &HintSelectableView::icon);
    }

    void Awake() override;
    void OnDestroy() override;

    void Select() override;
    void UnSelect() override;
    // Null until Initialize has run.
    const IHintData* Data() const { return data_; }
    // Raised on each Select, even for an entry that is already selected, so listeners must handle
    // repeats.
    Engine::Event<HintSelectableView*>& OnSelectHintView() { return onSelectHintView_; }
    virtual void SetCompleted();
    // Read from the icon object rather than a separate flag, so an entry with no icon set reports
    // false even after SetCompleted.
    bool Completed() const { return completedIcon && completedIcon->activeSelf(); }
    // Follows the same rule as Completed: the graphics object is the only record of the state.
    bool Selected() const { return selectedGraphics && selectedGraphics->activeSelf(); }

protected:
    void Show(const IHintData* row, const Zundrel::Scriptables::Items::IAssetData* asset);

    // Not owned: it points at a row of the hints source, which must outlive the entry.
    const IHintData* data_ = nullptr;

private:
    Engine::EventHandle clickHandle_;
    Engine::Event<HintSelectableView*> onSelectHintView_;
};

// An entry for an item row. Its item is recovered from the row by a cast on each call, so there is
// no second copy to keep in step.
class HintItemView final : public HintSelectableView, public IHintItemView {
public:
    void Initialize(const IHintData* row);
    const Zundrel::Scriptables::Items::IItemData* ItemData() const override;
};

// An entry for a puzzle row; it adds log lines when the selection changes.
class HintPuzleView final : public HintSelectableView, public IHintPuzleView {
public:
    void Initialize(const IHintData* row);
    const Zundrel::Scriptables::Puzles::IPuzleData* PuzleData() const override;
    void Select() override;
    void UnSelect() override;
};

// Settings for one list: the scroll area, the template its entries are made from and the object
// they are placed under. The loader holds one for items and one for puzzles.
struct HintsLoaderData {
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::AssetRef<Engine::Template> entryTemplate;
    Engine::Ref<Engine::SceneObject> parent;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("scroll", &HintsLoaderData::scroll);
        f.Field("entryTemplate", &HintsLoaderData::entryTemplate);
        f.Field("parent", &HintsLoaderData::parent);
    }
};

// Builds one entry per catalogue item and puzzle.
class HintsUILoader final : public Engine::Component {
public:
    HintsLoaderData itemsConfig;
    HintsLoaderData puzlesConfig;
    // Optional: while it is null, Build logs an error and skips the row, leaving the lists empty.
    Zundrel::Utils::IZundrelFactory* factory = nullptr;  // injected
    // Plain pointers in catalogue order, without the rows that failed to build. The screen uses an
    // entry's index here as its place in the scroll list.
    std::vector<HintItemView*> ItemViews;
    std::vector<HintPuzleView*> PuzlesViews;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemsConfig", &HintsUILoader::itemsConfig);
        f.Field("puzlesConfig", &HintsUILoader::puzlesConfig);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&HintsUILoader::factory);
    }

    void BuildHintsViews(const IHintsData* source);
    void Initialize(const IHintsData* source) { BuildHintsViews(source); }

private:
    // Defined in the source file, so it can only be instantiated there, for the two entry types.
    template <class Entry>
    Entry* Build(const HintsLoaderData& config, const IHintData* row);
};

// The in-game hints screen: puzzles on tab 0, items on tab 1, the selected entry's page on the right.
class HintsUIView final : public Zundrel::Views::View, public IHintsUIView {
public:
    using View::Hide;
    using View::Show;

    // Pause between switching the tab and selecting an entry on it, in real seconds.
    static constexpr double kTabSwitchSeconds = 0.1;

    Engine::Ref<Engine::Button> closeButton;
    // The tabs (an option widget): option 0 the puzzles, option 1 the items.
    Engine::Ref<Zundrel::UI::Widgets::Widget> optionsWidget;
    // Without a loader, Init stops after logging an error, and later selection requests are
    // ignored.
    Engine::Ref<HintsUILoader> hintsLoader;
    Engine::Ref<HintItemModule> itemModule;
    Engine::Ref<HintPuzleModule> puzleModule;
    Engine::Ref<Engine::Image> characterIcon;
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;            // injected
    IHintsMediator* mediator = nullptr;                                // injected
    Zundrel::Game::IPauseController* _pauseController = nullptr;       // injected
    Zundrel::Data::ISettings* settings = nullptr;                      // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        // The base view's fields are declared as well; leaving this out would lose them for this
        // class.
        View::DeclareFields(f);
        f.Field("closeButton", &HintsUIView::closeButton);
        f.Field("optionsWidget", &HintsUIView::optionsWidget);
        f.Field("hintsLoader", &HintsUIView::hintsLoader);
        f.Field("itemModule", &HintsUIView::itemModule);
        f.Field("puzleModule", &HintsUIView::puzleModule);
        f.Field("characterIcon", &HintsUIView::characterIcon);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.InjectOptional(&HintsUIView::gameRestarter);
        f.Inject(&HintsUIView::mediator);
        f.Inject(&HintsUIView::_pauseController);
        f.Inject(&HintsUIView::settings);
        f.InjectOptional(&HintsUIView::ctProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;

    // Raised before hiding begins, both on Close and on a cheat request.
    Engine::Event<>& OnCloseHintsViewActionBegin() override { return onClose_; }
    // Raised with the element name once the screen has finished hiding, before the game resumes.
    Engine::Event<const std::string&>& OnCheat() override { return onCheat_; }
    Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar_; }
    Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar_; }
    // Filled by Init with the puzzle module first, then the item module; a module that is not set
    // is left out.
    const std::vector<IHintModule*>& Modules() const override { return modules_; }
    // Null until the first page refresh finds a matching module.
    IHintModule* SelectedModule() const override { return selectedModule_.Get(); }
    void SelectItemAndShow(const Zundrel::Scriptables::Items::IItemData* item) override;
    void SelectPuzleAndShow(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) override;
    void SelectItem(const Zundrel::Scriptables::Items::IItemData* item) override;
    void SelectPuzle(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) override;
    // Builds the entries and sets the first selection. Call it before the select methods, which
    // search the lists it fills.
    void Init() override;

    HintSelectableView* SelectedItem() const { return selectedItem_.Get(); }
    void Close();

private:
    // Also called directly from Init, not just by the tab widget.
    void OnTabsChanged();
    void OnClickSelectItem(HintSelectableView* entry);
    void RefreshPage();
    void OnDirty();
    void ContinueGame();
    Engine::Task<> CheatAsync(std::string elementName);
    Engine::Task<> SelectAsync(HintSelectableView* entry, int tab);
    void ScrollTo(HintSelectableView& entry, int tab);
    Engine::CancellationToken AppToken() const;

    std::vector<IHintModule*> modules_;
    // The module whose page is up and the one the cheat and radar handles below belong to. Change
    // the module and the handles together.
    Engine::InterfaceRef<IHintModule> selectedModule_;
    // Set to the first puzzle by Init and then changed by OnClickSelectItem, which unselects the
    // old entry.
    Engine::Ref<HintSelectableView> selectedItem_;
    // Selection hooks for the open tab's entries only; OnTabsChanged rebuilds the list. The pairs
    // keep each handle with the entry it must be removed from.
    std::vector<std::pair<Engine::Ref<HintSelectableView>, Engine::EventHandle>> entryHandles_;
    std::vector<std::pair<Engine::InterfaceRef<IHintModule>, Engine::EventHandle>> moduleHandles_;
    Engine::EventHandle cheatHandle_, radarHandle_, advancedRadarHandle_, tabsHandle_;
    // Set by the first Awake so that listeners are added once.
    bool hooked_ = false;
    Engine::Event<> onClose_;
    Engine::Event<const std::string&> onCheat_;
    Engine::Event<const std::string&, bool> onRadar_, onAdvancedRadar_;
};

// Marks the open-hints button while the player holds an item or stands at a puzzle with a hint page, and
// preselects that entry when the hints screen opens (the puzzle before the item).
class UI_Notification_Hints final : public Engine::Component {
public:
    // Real-time wait between the open action and the preselection.
    static constexpr double kPreselectSeconds = 0.1;

    // Names used to look up the two checkable events in OnEnable; a changed value takes effect the
    // next time the component is enabled.
    std::string hintItemActiveName;
    std::string hintPuzleActiveName;
    Engine::Ref<Engine::SceneObject> notification_icon;
    Zundrel::Data::ISettings* settings = nullptr;                                             // injected
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;                                        // injected
    Zundrel::Game::Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Zundrel::CheckableEvents::CheckableAssetEventsProvider* checkableAssetEventsProvider =
        nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hintItemActiveName", &UI_Notification_Hints::hintItemActiveName);
        f.Field("hintPuzleActiveName", &UI_Notification_Hints::hintPuzleActiveName);
        f.Field("notification_icon", &UI_Notification_Hints::notification_icon);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&UI_Notification_Hints::settings);
        f.Inject(&UI_Notification_Hints::canvasRoot);
        f.Inject(&UI_Notification_Hints::gameInputControllerManager);
        f.Inject(&UI_Notification_Hints::checkableAssetEventsProvider);
    }

    void OnEnable() override;
    // Both OnDisable and OnDestroy unsubscribe; the second call finds the references already
    // reset.
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    // With both assets set this returns the puzzle; the item comes back once the puzzle's fail
    // event has cleared currentPuzle. Null when neither is set.
    const Zundrel::Scriptables::Items::IAssetData* SelectedAsset() const {
        return currentPuzle != nullptr ? currentPuzle : currentItem;
    }
    // Both pointers are borrowed from the event that reported them and cleared when that event
    // fails.
    const Zundrel::Scriptables::Items::IAssetData* currentItem = nullptr;
    const Zundrel::Scriptables::Items::IAssetData* currentPuzle = nullptr;

private:
    void Unsubscribe();
    void UpdateIcon();
    Engine::Task<> OnOpen();

    using AssetEvent =
        Zundrel::CheckableEvents::ICheckableTypedEvent<const Zundrel::Scriptables::Items::IAssetData*>;
    Engine::InterfaceRef<Zundrel::Game::Input::IOpenHintsInputAction> openAction_;
    // Kept so that Unsubscribe removes the handles from the same event objects they were added to.
    std::shared_ptr<AssetEvent> itemEvent_, puzleEvent_;
    Engine::EventHandle openHandle_, itemAchieve_, itemFail_, puzleAchieve_, puzleFail_;
};

// Plays a burst on the open-hints button each time a route hint is unlocked.
class PlayUIParticlesOnUnlockHint final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> vfx;
    Zundrel::Game::Input::IGameInputControllerManager* inputControllerManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("vfx", &PlayUIParticlesOnUnlockHint::vfx);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayUIParticlesOnUnlockHint::inputControllerManager);
    }

    void Start() override;
    void OnDestroy() override;

private:
    // Remembers which widget was hooked, so OnDestroy can unhook it without searching the button
    // again; it is skipped if the widget is already gone.
    Engine::InterfaceRef<Routes::IRouteHintsWidgetView> widget_;
    Engine::EventHandle unlockHandle_;
};

}  // namespace Vorn::Game::Hints
