/*
 * Runs the hints screen: it builds a list entry per catalogue row, keeps one entry selected, and
 * shows the page module that matches that entry's kind. Init wires the modules, has the loader
 * build the entries and picks the first puzzle; Show fills the page. A selection, by click or by
 * SelectItem and SelectPuzle, goes through the entry's Select, whose event reaches
 * OnClickSelectItem and then RefreshPage. Events are hooked for the open tab's entries alone, so
 * the tab has to change before an entry of the other list is selected. Two smaller components
 * drive the notification mark and particles.
 */
#include "game/hints/screen/HintsScreen.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/flow/interface/IItemData.h"
#include "game/hints/pages/HintPages.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/widgets/interface/IOptionSelection.h"

namespace Vorn::Game::Hints {

namespace {
// These indices must match the order of the options in the tab widget.
constexpr int kPuzlesTab = 0;
constexpr int kItemsTab = 1;

// Casts across to the selection interface; null when the widget is unset or does not implement it,
// so callers test the result.
Zundrel::UI::Widgets::IOptionSelection* Tabs(const Engine::Ref<Zundrel::UI::Widgets::Widget>& widget) {
    return dynamic_cast<Zundrel::UI::Widgets::IOptionSelection*>(widget.Get());
}

// Wraps a raw sprite pointer in the type SetSprite takes. No owner is passed in, so whoever handed
// out the pointer must keep the sprite alive.
Engine::AssetRef<Engine::Sprite> Shared(const Engine::Sprite* sprite) {
    return Engine::AssetRef<Engine::Sprite>(Engine::AssetRef<Engine::Sprite>(), sprite);
}
}  // namespace

void HintSelectableView::Awake() {
    if (Engine::Button* b = button.Get()) {
        clickHandle_ = b->onClick.AddListener([this] { Select(); });
    }
}

void HintSelectableView::OnDestroy() {
    if (Engine::Button* b = button.Get()) {
        // Empties the button's whole click list, including listeners added by other code.
        b->onClick.RemoveAllListeners();
    }
}

void HintSelectableView::Select() {
    SelectableView::Select();
    if (Engine::SceneObject* graphics = selectedGraphics.Get()) {
        graphics->SetActive(true);
    }
    // Raised last, so listeners see the entry already marked. On the hints screen the listener
    // also unselects the previous entry.
    onSelectHintView_.Invoke(this);
}

void HintSelectableView::UnSelect() {
    SelectableView::UnSelect();
    if (Engine::SceneObject* graphics = selectedGraphics.Get()) {
        graphics->SetActive(false);
    }
}

// Only switches the mark on; Completed() reads the same object's active state.
void HintSelectableView::SetCompleted() {
    if (Engine::SceneObject* mark = completedIcon.Get()) {
        mark->SetActive(true);
    }
}

void HintSelectableView::Show(const IHintData* row, const Zundrel::Scriptables::Items::IAssetData* asset) {
    // Stored before the null check, so Data() returns the row even when it has no asset. In that
    // case the icon and name keep the template's values.
    data_ = row;
    if (asset == nullptr) {
        return;
    }
    if (Engine::Image* image = icon.Get()) {
        image->SetSprite(Shared(asset->Icon()));
    }
    if (Engine::Text* text = nameText.Get()) {
        // The name is a localisation key; the text's own localiser resolves it.
        text->text = asset->Name();
    }
}

void HintItemView::Initialize(const IHintData* row) {
    // A null row or one of another kind casts to null, and the entry is then shown without an
    // asset.
    const auto* itemRow = dynamic_cast<const IHintItemData*>(row);
    Show(row, itemRow != nullptr ? itemRow->ItemData() : nullptr);
}

const Zundrel::Scriptables::Items::IItemData* HintItemView::ItemData() const {
    const auto* itemRow = dynamic_cast<const IHintItemData*>(data_);
    return itemRow != nullptr ? itemRow->ItemData() : nullptr;
}

void HintPuzleView::Initialize(const IHintData* row) {
    const auto* puzleRow = dynamic_cast<const IHintPuzleData*>(row);
    Show(row, puzleRow != nullptr ? puzleRow->PuzleData() : nullptr);
}

const Zundrel::Scriptables::Puzles::IPuzleData* HintPuzleView::PuzleData() const {
    const auto* puzleRow = dynamic_cast<const IHintPuzleData*>(data_);
    return puzleRow != nullptr ? puzleRow->PuzleData() : nullptr;
}

void HintPuzleView::Select() {
    // The base call raises the selection event first, so moving from puzzle A to puzzle B logs
    // "Unselected" for A before "Selected" for B.
    HintSelectableView::Select();
    Engine::Log::Info("Selected Puzle : " + (PuzleData() != nullptr ? PuzleData()->Name() : std::string()));
}

void HintPuzleView::UnSelect() {
    HintSelectableView::UnSelect();
    Engine::Log::Info("Unselected Puzle : " + (PuzleData() != nullptr ? PuzleData()->Name() : std::string()));
}

// Makes one entry from the template, or returns null after logging an error. Entry is the view
// type looked up on the new object, and it must offer Initialize(row).
template <class Entry>
Entry* HintsUILoader::Build(const HintsLoaderData& config, const IHintData* row) {
    if (factory == nullptr || !config.entryTemplate) {
        Engine::Log::Error("HintsUILoader on '" + gameObject().name +
                           "': no factory or entry template (field entryTemplate); entry skipped");
        return nullptr;
    }
    Engine::SceneObject& object = factory->InstantiateTemplate(*config.entryTemplate);
    auto* entry = object.GetComponentInChildren<Entry>(true);
    if (entry == nullptr) {
        Engine::Log::Error("HintsUILoader on '" + gameObject().name +
                           "': the entry template has no entry view");
        return nullptr;
    }
    if (Engine::SceneObject* parent = config.parent.Get()) {
        object.transform().SetParent(&parent->transform(), false);
    }
    // Set after parenting, so the entry has unit local scale under its list parent.
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    entry->Initialize(row);
    return entry;
}

void HintsUILoader::BuildHintsViews(const IHintsData* source) {
    // Both lists are emptied even for a null source, so Init can test them for "nothing built".
    // Rows whose Build fails are left out, which keeps list indices free of gaps for ScrollTo.
    ItemViews.clear();
    PuzlesViews.clear();
    if (source == nullptr) {
        return;
    }
    for (const IHintData* row : source->Items()) {
        if (auto* entry = Build<HintItemView>(itemsConfig, row)) {
            ItemViews.push_back(entry);
        }
    }
    for (const IHintData* row : source->Puzles()) {
        if (auto* entry = Build<HintPuzleView>(puzlesConfig, row)) {
            PuzlesViews.push_back(entry);
        }
    }
}

// The provider is an optional injection; without it, callers get a default-constructed token.
Engine::CancellationToken HintsUIView::AppToken() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken();
}

void HintsUIView::Awake() {
    View::Awake();
    // A repeated Awake would otherwise add the close and tab listeners a second time.
    if (hooked_) {
        return;
    }
    hooked_ = true;
    if (Engine::Button* b = closeButton.Get()) {
        b->onClick.AddListener(this, &HintsUIView::Close);
    }
    if (auto* tabs = Tabs(optionsWidget)) {
        tabsHandle_ = tabs->OnSelectionChanged().Add(this, &HintsUIView::OnTabsChanged);
    }
}

void HintsUIView::OnDestroy() {
    if (Engine::Button* b = closeButton.Get()) {
        b->onClick.RemoveListener(this, &HintsUIView::Close);
    }
    if (auto* tabs = Tabs(optionsWidget)) {
        tabs->OnSelectionChanged().Remove(tabsHandle_);
    }
    // Entries and modules may be destroyed before this view, so each stored reference is resolved
    // again before its handle is removed.
    for (auto& [entry, handle] : entryHandles_) {
        if (HintSelectableView* live = entry.Get()) {
            live->OnSelectHintView().Remove(handle);
        }
    }
    for (auto& [module, handle] : moduleHandles_) {
        if (IHintModule* live = module.Get()) {
            live->OnGetDirtyEvent().Remove(handle);
        }
    }
}

// Wires the modules, builds the entries, marks the completed ones, opens the puzzle tab and
// selects the first puzzle. The modules are wired before the loader check, so they stay connected
// even when no loader is set.
void HintsUIView::Init() {
    modules_.clear();
    HintPuzleModule* puzles = puzleModule.Get();
    HintItemModule* items = itemModule.Get();
    if (puzles != nullptr) {
        modules_.push_back(puzles);
        moduleHandles_.emplace_back(puzles, puzles->OnGetDirtyEvent().Add(this, &HintsUIView::OnDirty));
        puzles->OnClickLinkedItemEvent().Add(this, &HintsUIView::SelectItem);
        puzles->OnClickLinkedPuzleEvent().Add(this, &HintsUIView::SelectPuzle);
    }
    if (items != nullptr) {
        modules_.push_back(items);
        moduleHandles_.emplace_back(items, items->OnGetDirtyEvent().Add(this, &HintsUIView::OnDirty));
        items->OnClickedLinkedPuzleEvent().Add(this, &HintsUIView::SelectPuzle);
    }
    HintsUILoader* loader = hintsLoader.Get();
    if (loader == nullptr) {
        Engine::Log::Error("HintsUIView on '" + gameObject().name + "': no hints loader (field hintsLoader)");
        return;
    }
    // Without a mediator the source is null and both lists end up empty, which leads to the
    // warning further down.
    loader->BuildHintsViews(mediator != nullptr ? mediator->Source() : nullptr);
    IHintDataSaveLoad* record = mediator != nullptr ? mediator->SaveLoad() : nullptr;
    if (record != nullptr) {
        for (HintItemView* entry : loader->ItemViews) {
            if (record->IsCompleted(entry)) {
                entry->SetCompleted();
            }
        }
        for (HintPuzleView* entry : loader->PuzlesViews) {
            if (record->IsCompleted(entry)) {
                entry->SetCompleted();
            }
        }
    }
    if (auto* tabs = Tabs(optionsWidget)) {
        tabs->SelectOptionAt(kPuzlesTab);
    }
    // Called directly as well, so the puzzle entries are hooked even without a tab widget. If the
    // widget has already reported the change, the second run first drops the earlier hooks,
    // leaving one per entry.
    OnTabsChanged();
    if (loader->PuzlesViews.empty()) {
        // Nothing to select: each show then leaves the page as it is.
        Engine::Log::Warning("HintsUIView on '" + gameObject().name +
                             "': the catalogue has no puzzle; nothing selected");
        return;
    }
    // Assigned before Select on purpose: the event then finds this entry already current and
    // OnClickSelectItem returns early. The page is therefore not filled here but by RefreshPage at
    // the end of Show.
    selectedItem_ = loader->PuzlesViews.front();
    selectedItem_->Select();
}

// Moves the selection hooks to the entries of the tab now open. Old hooks go first, so switching
// back and forth never leaves an entry hooked twice.
void HintsUIView::OnTabsChanged() {
    for (auto& [entry, handle] : entryHandles_) {
        if (HintSelectableView* live = entry.Get()) {
            live->OnSelectHintView().Remove(handle);
        }
    }
    entryHandles_.clear();
    HintsUILoader* loader = hintsLoader.Get();
    if (loader == nullptr) {
        return;
    }
    auto* tabs = Tabs(optionsWidget);
    // Any option other than 1, or no tab widget at all, counts as the puzzle tab.
    const bool itemsTab = tabs != nullptr && tabs->SelectedOption() == kItemsTab;
    auto hook = [this](HintSelectableView* entry) {
        entryHandles_.emplace_back(entry,
                                   entry->OnSelectHintView().Add(this, &HintsUIView::OnClickSelectItem));
    };
    if (itemsTab) {
        for (HintItemView* entry : loader->ItemViews) {
            hook(entry);
        }
    } else {
        for (HintPuzleView* entry : loader->PuzlesViews) {
            hook(entry);
        }
    }
}

Engine::Task<> HintsUIView::Show(Engine::CancellationToken cancellationToken) {
    Engine::Log::Info("Show hints view!");
    // Pauses only during play, the same test ContinueGame uses before unpausing. The pause task is
    // not awaited, so the view starts to show without waiting for it.
    if (settings != nullptr && settings->IsPlaying() && _pauseController != nullptr) {
        _pauseController->PauseGame(false, cancellationToken).Forget();
    }
    co_await View::Show(cancellationToken);
    // Fills the page for an entry selected earlier, such as the one Init picked without
    // refreshing.
    RefreshPage();
}

void HintsUIView::OnClickSelectItem(HintSelectableView* entry) {
    // Selecting the current entry again must stop here, or the code below would unselect the entry
    // that has just been marked.
    if (entry == nullptr || entry == selectedItem_.Get()) {
        return;
    }
    if (HintSelectableView* previous = selectedItem_.Get()) {
        previous->UnSelect();
    }
    selectedItem_ = entry;
    RefreshPage();
}

// Brings the page in line with the selected entry. The entry's type picks the module, modules are
// swapped only when the kind changes, and the data is pushed either way.
void HintsUIView::RefreshPage() {
    HintSelectableView* entry = selectedItem_.Get();
    if (entry == nullptr) {
        return;
    }
    const bool isItem = dynamic_cast<HintItemView*>(entry) != nullptr;
    IHintModule* wanted = nullptr;
    for (IHintModule* module : modules_) {
        if (isItem ? dynamic_cast<IHintItemModule*>(module) != nullptr
                   : dynamic_cast<IHintPuzleModule*>(module) != nullptr) {
            wanted = module;
            break;
        }
    }
    if (wanted == nullptr) {
        return;
    }
    // Going from one puzzle to another keeps the module and its hooks; going from a puzzle to an
    // item enters this block.
    if (wanted != selectedModule_.Get()) {
        if (IHintModule* old = selectedModule_.Get()) {
            old->View()->Hide(AppToken()).Forget();
            // There is one set of three request handles, so the old module's hooks must be removed
            // before the new module's handles overwrite them.
            old->OnCheatRequested().Remove(cheatHandle_);
            old->OnRadarRequested().Remove(radarHandle_);
            old->OnAdvancedRadarRequested().Remove(advancedRadarHandle_);
        }
        selectedModule_.Reset(wanted);
        cheatHandle_ =
            wanted->OnCheatRequested().Add([this](const std::string& name) { CheatAsync(name).Forget(); });
        // The setting is written before the event goes out, so listeners of onRadar_ that read it
        // see the new value.
        radarHandle_ = wanted->OnRadarRequested().Add([this](const std::string& name, bool enable) {
            if (settings != nullptr) {
                settings->SetRadarEnable(enable);
            }
            Engine::Trace::Record("hints", "HintsRadarRequest", {{"element", name}, {"enable", enable}});
            onRadar_.Invoke(name, enable);
        });
        advancedRadarHandle_ =
            wanted->OnAdvancedRadarRequested().Add([this](const std::string& name, bool enable) {
                if (settings != nullptr) {
                    settings->SetAdvancedRadarEnable(enable);
                }
                Engine::Trace::Record("hints", "HintsAdvancedRadarRequest",
                                      {{"element", name}, {"enable", enable}});
                onAdvancedRadar_.Invoke(name, enable);
            });
        wanted->View()->Show(AppToken()).Forget();
    }
    // Runs after any swap, so the module being shown receives the row. It also runs when the
    // module stays the same, since the entry may have changed.
    wanted->UpdateData(entry->Data());
    const IHintData* row = entry->Data();
    // A row without a character leaves the previous portrait in place.
    if (row != nullptr && row->Character() != nullptr && characterIcon) {
        characterIcon->SetSprite(Shared(row->Character()->CharacterSprite()));
    }
}

// Called when a module reports a change. Only the selected entry is checked against the saved
// record, and its mark is added if it is now complete.
void HintsUIView::OnDirty() {
    IHintDataSaveLoad* record = mediator != nullptr ? mediator->SaveLoad() : nullptr;
    HintSelectableView* entry = selectedItem_.Get();
    if (record != nullptr && entry != nullptr && record->IsCompleted(entry)) {
        entry->SetCompleted();
    }
}

void HintsUIView::ContinueGame() {
    if (settings != nullptr && settings->IsPlaying() && _pauseController != nullptr) {
        _pauseController->UnpauseGame(true);
    }
}

// Takes the name by value because the coroutine suspends while hiding, and the caller's string may
// be gone by the time it resumes.
Engine::Task<> HintsUIView::CheatAsync(std::string elementName) {
    onClose_.Invoke();
    // Waits for the screen to hide, so the cheat event and the unpausing come after it, in that
    // order. Close, by contrast, resumes the game without waiting for the hide.
    co_await Hide(AppToken());
    Engine::Trace::Record("hints", "HintsCheat", {{"element", elementName}});
    onCheat_.Invoke(elementName);
    ContinueGame();
}

void HintsUIView::Close() {
    onClose_.Invoke();
    Hide(AppToken()).Forget();
    ContinueGame();
}

// If a tab switch is needed, the selection may still be waiting when Show starts; its later Select
// then refreshes the page itself.
void HintsUIView::SelectItemAndShow(const Zundrel::Scriptables::Items::IItemData* item) {
    SelectItem(item);
    Show(AppToken()).Forget();
}

void HintsUIView::SelectPuzleAndShow(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) {
    SelectPuzle(puzle);
    Show(AppToken()).Forget();
}

void HintsUIView::SelectItem(const Zundrel::Scriptables::Items::IItemData* item) {
    HintsUILoader* loader = hintsLoader.Get();
    if (loader == nullptr || item == nullptr) {
        return;
    }
    // Matches by pointer, so the caller must pass the same asset object the catalogue row holds. A
    // null or unlisted item leaves the selection unchanged.
    auto found = std::find_if(loader->ItemViews.begin(), loader->ItemViews.end(),
                              [item](HintItemView* entry) { return entry->ItemData() == item; });
    if (found == loader->ItemViews.end()) {
        return;
    }
    Engine::Log::Info("Select item " + item->Name());
    SelectAsync(*found, kItemsTab).Forget();
}

void HintsUIView::SelectPuzle(const Zundrel::Scriptables::Puzles::IPuzleData* puzle) {
    HintsUILoader* loader = hintsLoader.Get();
    if (loader == nullptr || puzle == nullptr) {
        return;
    }
    auto found = std::find_if(loader->PuzlesViews.begin(), loader->PuzlesViews.end(),
                              [puzle](HintPuzleView* entry) { return entry->PuzleData() == puzle; });
    if (found == loader->PuzlesViews.end()) {
        return;
    }
    Engine::Log::Info("Select puzle " + puzle->Name());
    SelectAsync(*found, kPuzlesTab).Forget();
}

// Switches the tab if needed, then selects the entry as a click would and scrolls to it. The
// switch must come first, because it makes OnTabsChanged hook the entry's list; without that hook
// Select would mark the entry but not change the page.
Engine::Task<> HintsUIView::SelectAsync(HintSelectableView* entry, int tab) {
    // Held as a reference because the entry may be destroyed during the wait; it is resolved again
    // afterwards.
    Engine::Ref<HintSelectableView> target(entry);
    auto* tabs = Tabs(optionsWidget);
    if (tabs != nullptr && tabs->SelectedOption() != tab) {
        tabs->SelectOptionAt(tab);
        // Real time: the game is paused while the screen is open.
        co_await Engine::DelayRealtime(Engine::Seconds(kTabSwitchSeconds));
    }
    HintSelectableView* live = target.Get();
    if (live == nullptr) {
        co_return;
    }
    live->Select();
    // Runs even if the entry was already selected, so a repeated request still brings it into
    // view.
    ScrollTo(*live, tab);
}

// Turns the entry's index into a scroll position from 1 for the first entry to 0 for the last.
// With 5 entries, index 1 gives 1 - 1/4 = 0.75 and index 4 gives 0. A single entry gives 1, which
// avoids dividing by zero.
void HintsUIView::ScrollTo(HintSelectableView& entry, int tab) {
    HintsUILoader* loader = hintsLoader.Get();
    if (loader == nullptr) {
        return;
    }
    Engine::ScrollRect* scroll =
        (tab == kItemsTab ? loader->itemsConfig.scroll : loader->puzlesConfig.scroll).Get();
    if (scroll == nullptr) {
        return;
    }
    std::size_t index = 0, count = 0;
    if (tab == kItemsTab) {
        count = loader->ItemViews.size();
        index =
            static_cast<std::size_t>(std::find(loader->ItemViews.begin(), loader->ItemViews.end(), &entry) -
                                     loader->ItemViews.begin());
    } else {
        count = loader->PuzlesViews.size();
        index = static_cast<std::size_t>(
            std::find(loader->PuzlesViews.begin(), loader->PuzlesViews.end(), &entry) -
            loader->PuzlesViews.begin());
    }
    // Entries are laid out top to bottom with equal heights: centring the entry is its share of the list.
    const float position =
        count > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
    scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace Vorn::Game::Hints

namespace Vorn::Game::Hints {

void UI_Notification_Hints::OnEnable() {
    // Drops earlier subscriptions first, so enabling again does not leave duplicates.
    Unsubscribe();
    if (gameInputControllerManager != nullptr) {
        for (const auto& action : gameInputControllerManager->InputActions()) {
            // Takes the first action that implements the open-hints interface and ignores later
            // ones.
            if (auto* open = dynamic_cast<Zundrel::Game::Input::IOpenHintsInputAction*>(action.Get())) {
                openAction_.Reset(open);
                openHandle_ = open->OnActionBegin().Add([this] { OnOpen().Forget(); });
                break;
            }
        }
    }
    if (checkableAssetEventsProvider != nullptr) {
        itemEvent_ = checkableAssetEventsProvider->GetCheckableEvent(hintItemActiveName);
        puzleEvent_ = checkableAssetEventsProvider->GetCheckableEvent(hintPuzleActiveName);
        // Each event keeps its own slot: achieve stores the asset, fail clears it, and both
        // refresh the mark. The puzzle's fail thus leaves a held item's mark on.
        itemAchieve_ =
            itemEvent_->OnAchieve().Add([this](const Zundrel::Scriptables::Items::IAssetData* const& a) {
                currentItem = a;
                UpdateIcon();
            });
        itemFail_ = itemEvent_->OnFail().Add([this] {
            currentItem = nullptr;
            UpdateIcon();
        });
        puzleAchieve_ =
            puzleEvent_->OnAchieve().Add([this](const Zundrel::Scriptables::Items::IAssetData* const& a) {
                currentPuzle = a;
                UpdateIcon();
            });
        puzleFail_ = puzleEvent_->OnFail().Add([this] {
            currentPuzle = nullptr;
            UpdateIcon();
        });
    }
}

void UI_Notification_Hints::Unsubscribe() {
    if (auto* open = openAction_.Get()) {
        open->OnActionBegin().Remove(openHandle_);
    }
    // Resetting the references makes a second call do nothing, so OnDisable followed by OnDestroy
    // removes each handle once.
    openAction_.Reset();
    if (itemEvent_ != nullptr) {
        itemEvent_->OnAchieve().Remove(itemAchieve_);
        itemEvent_->OnFail().Remove(itemFail_);
    }
    if (puzleEvent_ != nullptr) {
        puzleEvent_->OnAchieve().Remove(puzleAchieve_);
        puzleEvent_->OnFail().Remove(puzleFail_);
    }
    itemEvent_.reset();
    puzleEvent_.reset();
}

void UI_Notification_Hints::UpdateIcon() {
    if (Engine::SceneObject* icon = notification_icon.Get()) {
        icon->SetActive(currentPuzle != nullptr || currentItem != nullptr);
    }
}

Engine::Task<> UI_Notification_Hints::OnOpen() {
    Engine::Log::Info("OnOpenDiary");
    Engine::SceneObject* icon = notification_icon.Get();
    // The visible mark is the signal that there is something to preselect; without it, opening the
    // screen keeps its current selection.
    if (settings == nullptr || !settings->IsPlaying() || icon == nullptr || !icon->activeSelf()) {
        co_return;
    }
    co_await Engine::DelayRealtime(Engine::Seconds(kPreselectSeconds));
    // Read after the delay, so the choice reflects any achieve or fail event that arrived
    // meanwhile.
    const Zundrel::Scriptables::Items::IAssetData* asset = SelectedAsset();
    auto* screen = canvasRoot != nullptr
                       ? Zundrel::UI::Utilities::ViewExtensions::GetFirstViewOfType<IHintsUIView>(
                             canvasRoot->GameViews())
                       : nullptr;
    if (asset != nullptr && screen != nullptr) {
        // The asset's own type decides the call, not the slot it came from.
        if (const auto* item = dynamic_cast<const Zundrel::Scriptables::Items::IItemData*>(asset)) {
            screen->SelectItem(item);
        } else if (const auto* puzle = dynamic_cast<const Zundrel::Scriptables::Puzles::IPuzleData*>(asset)) {
            screen->SelectPuzle(puzle);
        }
    }
    // Looked up again because the icon may have been destroyed during the delay. The mark goes off
    // even if nothing was selected and returns with the next UpdateIcon that finds an asset.
    if (Engine::SceneObject* live = notification_icon.Get()) {
        live->SetActive(false);
    }
}

// Finds the route hints widget on the first child of the open-hints button and listens for
// unlocks. If any link in that chain is absent it returns unsubscribed, and OnDestroy then finds
// widget_ empty.
void PlayUIParticlesOnUnlockHint::Start() {
    auto* scheme =
        inputControllerManager != nullptr ? inputControllerManager->GameInputController() : nullptr;
    auto* button = scheme != nullptr ? scheme->OpenHintsInputButton() : nullptr;
    if (button == nullptr || button->Transform().childCount() == 0) {
        return;
    }
    auto* widget = button->Transform().GetChild(0)->Owner().GetComponent<Routes::IRouteHintsWidgetView>();
    if (widget == nullptr) {
        return;
    }
    widget_.Reset(widget);
    unlockHandle_ = widget->OnUnlockHint().Add([this](int, int) {
        if (Engine::ParticleEffect* effect = vfx.Get()) {
            // Emission is enabled before Play so the burst can emit even if the effect was set up
            // with emission off.
            effect->emissionEnabled = true;
            effect->Play();
        }
    });
}

void PlayUIParticlesOnUnlockHint::OnDestroy() {
    if (auto* widget = widget_.Get()) {
        widget->OnUnlockHint().Remove(unlockHandle_);
    }
}

}  // namespace Vorn::Game::Hints
