/*
 * Fills and drives the item and puzzle hint pages and the lockable panels on them. UpdateData
 * takes a catalogue row, ShowCommon shows or hides the panels both pages share, and a panel's
 * Initialize asks the save module whether to appear open or locked. Player actions travel the
 * other way: a panel raises its event and the page passes it on, adding the shown entry's name for
 * cheats and radars. Awake hooks these events and OnDestroy releases them. Panels are reused from
 * row to row, so showing a row has to replace what the last one left.
 */
#include "game/hints/pages/HintPages.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Canvas.h"
#include "game/flow/interface/IItemData.h"
#include "game/flow/interface/ItemSpawnData.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Vorn::Game::Hints {

using Zundrel::UI::Utilities::ViewExtensions;

namespace {
// Icons of assets live for the run; the image only shares the pointer.
Engine::AssetRef<Engine::Sprite> Shared(const Engine::Sprite* sprite) {
    return Engine::AssetRef<Engine::Sprite>(Engine::AssetRef<Engine::Sprite>(), sprite);
}

void SetHolderActive(const Engine::Ref<Engine::SceneObject>& content, bool active) {
    if (Engine::SceneObject* object = content.Get()) {
        object->SetActive(active);
    }
}

// Shows one entry in a holder and makes its button play the sound, then pass the entry to raise.
// Holders are reused between rows, so old listeners go first; otherwise a click would also open
// the entry shown there before. The listener outlives this call, so it copies the sound name and
// the callback instead of referring to the parameters.
template <class Asset, class Raise>
void BindHolder(HintButtonHolder& holder, Asset asset, Zundrel::Game::Audio::IAudioProvider* audio,
                const std::string& sound, Raise raise) {
    SetHolderActive(holder.content, true);
    if (Engine::Image* image = holder.spriteHolder.Get()) {
        image->SetSprite(Shared(asset->Icon()));
    }
    if (Engine::Button* button = holder.button.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([audio, sound, asset, raise] {
            if (audio != nullptr && !sound.empty()) {
                audio->PlaySound(sound);
            }
            raise(asset);
        });
    }
}

void DropHolderListeners(std::vector<HintButtonHolder>& holders) {
    for (HintButtonHolder& holder : holders) {
        if (Engine::Button* button = holder.button.Get()) {
            button->onClick.RemoveAllListeners();
        }
    }
}

void ReportOverflow(const Engine::Component& panel, std::size_t holders, std::size_t wanted) {
    Engine::Log::Warning("Hint panel '" + panel.gameObject().name + "': " + std::to_string(holders) +
                         " holders for " + std::to_string(wanted) + " entries; the rest are not shown");
}
}  // namespace

void UnlockableHintContentView::Awake() {
    saveModule_.Reset(gameObject().GetComponent<IHintModuleSave>());
}

void UnlockableHintContentView::OnDestroy() {
    DropButton();
}

// Clearing the handle matters as much as removing the listener: OnLockContent subscribes only
// while the handle is empty, so a panel unlocked for one row could not be unlocked by click for
// the next locked row if the old handle stayed.
void UnlockableHintContentView::DropButton() {
    if (Engine::Button* button = unlockButton.Get(); button != nullptr && buttonHandle_) {
        button->onClick.RemoveListener(buttonHandle_);
    }
    buttonHandle_ = {};
}

// Runs again for each row shown. The row is stored first because the event checks and OnUnlocked
// read it later. Without a save module or a row the panel falls back to locked.
void UnlockableHintContentView::Initialize(const IHintData* row) {
    data_ = row;
    IHintModuleSave* save = SaveModule();
    if (save != nullptr && row != nullptr && save->Unlocked(row)) {
        SetContentUnlocked();
    } else {
        OnLockContent();
    }
}

void UnlockableHintContentView::OnLockContent() {
    locked_ = true;
    Engine::Button* button = unlockButton.Get();
    if (button == nullptr) {
        return;
    }
    button->gameObject().SetActive(true);
    button->interactable = true;
    // A panel can be locked for several rows in a row; without this test each one would add a
    // listener, and a single click would run OnClickUnlock several times.
    if (!buttonHandle_) {
        buttonHandle_ = button->onClick.AddListener(this, &UnlockableHintContentView::OnClickUnlock);
    }
}

void UnlockableHintContentView::OnClickUnlock() {
    if (CanUnlock()) {
        OnSuccessClickToUnlock();
    } else {
        OnFailClickToUnlock();
    }
}

void UnlockableHintContentView::OnUnlocked() {
    if (audioProvider != nullptr && !unlockContentAudioName.empty()) {
        audioProvider->PlaySound(unlockContentAudioName);
    }
    // The flag must be set before the event below is raised. The event reaches the page's dirty
    // event, on which the mediator stores the record, so raising it first would store a record
    // without this unlock.
    if (IHintModuleSave* save = SaveModule(); save != nullptr && data_ != nullptr) {
        save->OnSave(data_);
    }
    Engine::Trace::Record("hints", "HintPanelUnlocked", {{"panel", gameObject().name}});
    onClickUnlock_.Invoke();
    SetContentUnlocked();
}

void UnlockableHintContentView::SetContentUnlocked() {
    locked_ = false;
    if (Engine::Button* button = unlockButton.Get()) {
        button->gameObject().SetActive(false);
    }
    DropButton();
}

// Without a provider no event counts as achieved: required events then block, forbidden ones do
// not.
bool UnlockableHintContentView::Achieved(const std::string& name) const {
    return checkableEventsProvider != nullptr && checkableEventsProvider->GetCheckableEvent(name)->Achieved();
}

// Passes when all required events are achieved and none of the forbidden ones is. With two
// required events and one forbidden, achieving one required event fails in the first loop,
// achieving both passes, and achieving all three fails in the second loop. Two empty lists pass; a
// missing row does not.
bool UnlockableHintContentView::CanCheat() const {
    if (data_ == nullptr) {
        return false;
    }
    for (const std::string& name : data_->EventsAchievedToUnlockCheat()) {
        if (!Achieved(name)) {
            return false;
        }
    }
    for (const std::string& name : data_->EventsNotAchievedToUnlockCheat()) {
        if (Achieved(name)) {
            return false;
        }
    }
    return true;
}

void HintImagesView::SetAlpha(const Engine::Ref<Engine::SceneObject>& content, float alpha) {
    Engine::SceneObject* object = content.Get();
    if (object == nullptr || !object->activeSelf()) {
        return;
    }
    if (auto* group = object->GetComponent<Engine::CanvasGroup>()) {
        group->alpha = alpha;
    }
}

void HintImagesView::OnLockContent() {
    UnlockableHintContentView::OnLockContent();
    for (HintImageHolder& holder : images) {
        SetAlpha(holder.content, 0.0f);
    }
}

void HintImagesView::SetContentUnlocked() {
    UnlockableHintContentView::SetContentUnlocked();
    for (HintImageHolder& holder : images) {
        SetAlpha(holder.content, 1.0f);
    }
}

// Sprites fill the holders in order and spare holders are switched off. With 4 holders and 2
// sprites, holders 0 and 1 show pictures and 2 and 3 go inactive; with 6 sprites the last 2 are
// dropped and a warning is logged.
void HintImagesView::SetIcons(const std::vector<const Engine::Sprite*>& sprites) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        HintImageHolder& holder = images[i];
        const bool used = i < sprites.size();
        SetHolderActive(holder.content, used);
        if (Engine::Image* image = holder.spriteHolder.Get(); used && image != nullptr) {
            image->SetSprite(Shared(sprites[i]));
        }
    }
    if (sprites.size() > images.size()) {
        ReportOverflow(*this, images.size(), sprites.size());
    }
}

void HintPuzlesView::OnLockContent() {
    HintImagesView::OnLockContent();
    for (HintButtonHolder& holder : puzleHolders) {
        SetAlpha(holder.content, 0.0f);
    }
}

void HintPuzlesView::SetContentUnlocked() {
    HintImagesView::SetContentUnlocked();
    for (HintButtonHolder& holder : puzleHolders) {
        SetAlpha(holder.content, 1.0f);
    }
}

void HintPuzlesView::OnDestroy() {
    DropHolderListeners(puzleHolders);
    HintImagesView::OnDestroy();
}

void HintPuzlesView::SetPuzles(const std::vector<PuzleDataPtr>& puzzles) {
    // The click handlers look the panel up through this reference when they run, so a click
    // arriving after the panel is gone raises nothing.
    Engine::Ref<HintPuzlesView> self(this);
    for (std::size_t i = 0; i < puzleHolders.size(); ++i) {
        if (i >= puzzles.size()) {
            SetHolderActive(puzleHolders[i].content, false);
            continue;
        }
        BindHolder(puzleHolders[i], puzzles[i], audioProvider, clickedPuzleSoundName, [self](PuzleDataPtr p) {
            if (HintPuzlesView* view = self.Get()) {
                view->onClickPuzle_.Invoke(p);
            }
        });
    }
    if (puzzles.size() > puzleHolders.size()) {
        ReportOverflow(*this, puzleHolders.size(), puzzles.size());
    }
}

void HintItemsView::OnDestroy() {
    DropHolderListeners(itemHolders);
    UnlockableHintContentView::OnDestroy();
}

void HintItemsView::SetItems(const std::vector<ItemDataPtr>& items) {
    Engine::Ref<HintItemsView> self(this);
    for (std::size_t i = 0; i < itemHolders.size(); ++i) {
        if (i >= items.size()) {
            SetHolderActive(itemHolders[i].content, false);
            continue;
        }
        BindHolder(itemHolders[i], items[i], audioProvider, clickedItemSoundName, [self](ItemDataPtr item) {
            if (HintItemsView* view = self.Get()) {
                view->onClickItem_.Invoke(item);
            }
        });
    }
    if (items.size() > itemHolders.size()) {
        ReportOverflow(*this, itemHolders.size(), items.size());
    }
}

void HintItemsAndPuzlesView::OnDestroy() {
    DropHolderListeners(itemHolders);
    UnlockableHintContentView::OnDestroy();
}

// Items and puzzles share one pool of holders, and items are served first. With 4 holders, 3 items
// and 2 puzzles, the items take holders 0 to 2, the first puzzle takes holder 3 and the second is
// dropped; the warning then reports 4 holders for 5 entries. The busy flags must be cleared at the
// start, or holders used by the previous row would still count as taken.
void HintItemsAndPuzlesView::SetData(const std::vector<ItemDataPtr>& items,
                                     const std::vector<PuzleDataPtr>& puzzles) {
    for (HintButtonHolder& holder : itemHolders) {
        holder.busy = false;
    }
    auto freeHolder = [this]() -> HintButtonHolder* {
        for (HintButtonHolder& holder : itemHolders) {
            if (!holder.busy) {
                return &holder;
            }
        }
        return nullptr;
    };
    Engine::Ref<HintItemsAndPuzlesView> self(this);
    std::size_t dropped = 0;
    for (ItemDataPtr item : items) {
        HintButtonHolder* holder = freeHolder();
        if (holder == nullptr) {
            ++dropped;
            continue;
        }
        holder->busy = true;
        BindHolder(*holder, item, audioProvider, clickedItemSoundName, [self](ItemDataPtr i) {
            if (HintItemsAndPuzlesView* view = self.Get()) {
                view->onClickItem_.Invoke(i);
            }
        });
    }
    for (PuzleDataPtr puzzle : puzzles) {
        HintButtonHolder* holder = freeHolder();
        if (holder == nullptr) {
            ++dropped;
            continue;
        }
        holder->busy = true;
        BindHolder(*holder, puzzle, audioProvider, clickedItemSoundName, [self](PuzleDataPtr p) {
            if (HintItemsAndPuzlesView* view = self.Get()) {
                view->onClickPuzle_.Invoke(p);
            }
        });
    }
    for (HintButtonHolder& holder : itemHolders) {
        if (!holder.busy) {
            SetHolderActive(holder.content, false);
        }
    }
    if (dropped > 0) {
        ReportOverflow(*this, itemHolders.size(), items.size() + puzzles.size());
    }
}

void BlockedMessagePanel::ShowBlocked(const std::string& key) {
    auto* popup = canvasRoot != nullptr
                      ? ViewExtensions::GetFirstViewOfType<Zundrel::Views::IPopupAcceptMessageView>(
                            canvasRoot->GameViews())
                      : nullptr;
    if (popup == nullptr) {
        return;
    }
    Engine::Trace::Record("hints", "HintBlocked", {{"panel", gameObject().name}, {"message", key}});
    // The popup takes a list of lines, here just the one key. The task is not awaited, so the
    // click handler returns while the popup is still open.
    popup
        ->ShowAndWaitToAccept(std::optional<std::vector<std::string>>(std::vector<std::string>{key}),
                              ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken())
        .Forget();
}

void HintCheatView::Awake() {
    BlockedMessagePanel::Awake();
    if (Engine::Button* button = cheatButton.Get()) {
        button->onClick.AddListener(this, &HintCheatView::RequestCheat);
    }
}

void HintCheatView::OnDestroy() {
    if (Engine::Button* button = cheatButton.Get()) {
        button->onClick.RemoveAllListeners();
    }
    BlockedMessagePanel::OnDestroy();
}

void HintCheatView::RequestCheat() {
    // Tested on each click rather than remembered, since events achieved or reset after the panel
    // was set up change the answer.
    if (CanUnlock()) {
        onCheatRequested_.Invoke();
    } else {
        ShowBlocked(textElementTempBlocked);
    }
}

void HintRadarView::Awake() {
    BlockedMessagePanel::Awake();
    if (auto* checkbox = radarCheckbox.Get()) {
        checkboxHandle_ = checkbox->OnClickCheckboxEvent().Add(this, &HintRadarView::CheckboxClicked);
    }
}

void HintRadarView::OnDestroy() {
    if (auto* checkbox = radarCheckbox.Get()) {
        checkbox->OnClickCheckboxEvent().Remove(checkboxHandle_);
    }
    BlockedMessagePanel::OnDestroy();
}

// A radar needs all that the cheat needs plus its own events. CanCheat has to come first: it also
// rejects a missing row, which the loop below would dereference.
bool HintRadarView::CanUnlock() {
    if (!CanCheat()) {
        return false;
    }
    for (const std::string& name : data_->EventsToUnlockRadar()) {
        if (!Achieved(name)) {
            return false;
        }
    }
    return true;
}

void HintRadarView::Initialize(const IHintData* row) {
    UnlockableHintContentView::Initialize(row);
    // The checkbox and the unlock button exclude each other. The base call has just shown or
    // hidden the button, so its state tells whether the panel is locked; a panel without an unlock
    // button shows the checkbox. Because activeInHierarchy also depends on the parents, the panel
    // has to be active before this runs.
    const bool buttonShows = unlockButton && unlockButton->gameObject().activeInHierarchy();
    if (auto* checkbox = radarCheckbox.Get()) {
        checkbox->gameObject().SetActive(!buttonShows);
    }
}

bool HintRadarView::UsingCorrespondingCharacter() const {
    const IPlayableCharacterDataAsset* character = data_ != nullptr ? data_->Character() : nullptr;
    if (character == nullptr || character->PlayingWithCharacterEvent().empty()) {
        return true;
    }
    return Achieved(character->PlayingWithCharacterEvent());
}

// Changes the checkbox alone and raises no radar request itself, so ShowCommon can use it to
// mirror a setting. Callers that want the radar to follow raise the request separately.
void HintRadarView::UpdateEnableView(bool enable) {
    auto* checkbox = radarCheckbox.Get();
    if (checkbox == nullptr) {
        return;
    }
    if (enable) {
        checkbox->SetEnable();
        Engine::Log::Info("Enable check");
    } else {
        checkbox->SetDisable();
        Engine::Log::Info("Disable check");
    }
}

// Switching off is possible whatever the events say; switching on needs the right character and
// the unlock events. From on, the box goes off and false is requested. From off with everything
// met, it goes on and true is requested. From off with something missing, the box stays as it is
// and a popup explains why, the wrong character taking precedence over missing events.
void HintRadarView::CheckboxClicked() {
    const bool character = UsingCorrespondingCharacter();
    const bool allowed = character && CanUnlock();
    const bool on = CheckboxOn();
    if (on || allowed) {
        UpdateEnableView(!on && allowed);
        onRadarRequested_.Invoke(CheckboxOn());
        return;
    }
    ShowBlocked(character ? textElementTempBlocked : kCharacterBlockKey);
}

// Also reached from Initialize when the row is already unlocked, so merely showing such a row
// sends a radar-off request.
void HintRadarView::SetContentUnlocked() {
    UnlockableHintContentView::SetContentUnlocked();
    UpdateEnableView(false);
    onRadarRequested_.Invoke(false);
}

// The base call ends in SetContentUnlocked, which hides the unlock button and leaves the radar
// off. The checkbox, hidden while the panel was locked, is shown here, and the delayed step then
// clicks it on the player's behalf.
void HintRadarView::OnUnlocked() {
    UnlockableHintContentView::OnUnlocked();
    if (auto* checkbox = radarCheckbox.Get()) {
        checkbox->gameObject().SetActive(true);
    }
    SwitchOnLater().Forget();
}

Engine::Task<> HintRadarView::SwitchOnLater() {
    // Real time: the game is paused under the hints screen.
    co_await Engine::DelayRealtime(Engine::Seconds(kSwitchOnSeconds));
    // Going through the click handler applies the same character and event checks as a real click,
    // so a fresh unlock can end in the blocked popup instead of a running radar.
    CheckboxClicked();
}

void HintRadarView::StopAndDisable() {
    UpdateEnableView(false);
    onRadarRequested_.Invoke(false);
}

void HintModuleBase::Awake() {
    View::Awake();
    // A repeated Awake must not hook the panels twice, or one click would raise the page's events
    // twice.
    if (hooked_) {
        return;
    }
    hooked_ = true;
    auto hookDirty = [this](UnlockableHintContentView* panel, bool advanced) {
        if (panel == nullptr) {
            return;
        }
        Engine::EventHandle handle = panel->OnClickUnlockEvent().Add([this, advanced] {
            // Unlocking the advanced radar first switches the plain one off, both its checkbox and
            // its request, and then reports the page as dirty.
            if (advanced) {
                if (HintRadarView* radar = radarView.Get()) {
                    radar->StopAndDisable();
                }
            }
            onDirty_.Invoke();
        });
        unlockHandles_.push_back({panel, handle});
    };
    hookDirty(descriptionView.Get(), false);
    hookDirty(locationsView.Get(), false);
    hookDirty(cheatView.Get(), false);
    hookDirty(radarView.Get(), false);
    hookDirty(advancedRadarView.Get(), true);
    HookLinked();
    if (HintCheatView* cheat = cheatView.Get()) {
        cheatHandle_ = cheat->OnCheatRequested().Add([this] {
            // The name is empty until a row has been shown; a request without an element to point
            // at is dropped. The radar handlers below follow the same rule.
            if (!currentHintElementName_.empty()) {
                onCheat_.Invoke(currentHintElementName_);
            }
        });
    }
    if (HintRadarView* radar = radarView.Get()) {
        radarHandle_ = radar->OnRadarRequested().Add([this](bool enable) {
            if (!currentHintElementName_.empty()) {
                onRadar_.Invoke(currentHintElementName_, enable);
            }
        });
    }
    if (HintRadarView* radar = advancedRadarView.Get()) {
        advancedRadarHandle_ = radar->OnRadarRequested().Add([this](bool enable) {
            if (!currentHintElementName_.empty()) {
                onAdvancedRadar_.Invoke(currentHintElementName_, enable);
            }
        });
    }
}

void HintModuleBase::OnDestroy() {
    // The handlers capture this page, so they must be removed before it goes. Panels may have been
    // destroyed earlier, hence the lookup through the reference.
    for (Hooked& hooked : unlockHandles_) {
        if (UnlockableHintContentView* panel = hooked.panel.Get()) {
            panel->OnClickUnlockEvent().Remove(hooked.handle);
        }
    }
    unlockHandles_.clear();
    UnhookLinked();
    if (HintCheatView* cheat = cheatView.Get()) {
        cheat->OnCheatRequested().Remove(cheatHandle_);
    }
    if (HintRadarView* radar = radarView.Get()) {
        radar->OnRadarRequested().Remove(radarHandle_);
    }
    if (HintRadarView* radar = advancedRadarView.Get()) {
        radar->OnRadarRequested().Remove(advancedRadarHandle_);
    }
}

void HintModuleBase::ShowPanel(UnlockableHintContentView* panel, bool shown) {
    if (panel != nullptr) {
        panel->gameObject().SetActive(shown);
    }
}

void HintModuleBase::ShowCommon(const IHintData* row, const Zundrel::Scriptables::Items::IAssetData& asset,
                                const std::vector<const Engine::Sprite*>& locationIcons) {
    // Must be set before the panels are initialised: an unlocked radar panel raises a radar-off
    // request from inside Initialize, and the hooks from Awake attach this name to it. Set later,
    // the request would carry the previous entry's name.
    currentHintElementName_ = asset.Name();
    const bool cheats = asset.HasCheats();
    if (HintCheatView* cheat = cheatView.Get()) {
        ShowPanel(cheat, cheats);
        if (cheats) {
            cheat->Initialize(row);
        }
    }
    if (HintRadarView* radar = radarView.Get()) {
        // The panel is activated before Initialize, whose checkbox logic asks whether the unlock
        // button is active in the hierarchy. An entry without cheats hides the panel and skips its
        // set-up.
        ShowPanel(radar, cheats);
        if (cheats) {
            radar->Initialize(row);
            // Comes after Initialize, which clears the checkbox of an unlocked panel and would
            // otherwise overwrite the setting. Without settings the box is off.
            radar->UpdateEnableView(settings != nullptr && settings->RadarEnable());
        }
    }
    if (HintRadarView* radar = advancedRadarView.Get()) {
        ShowPanel(radar, cheats);
        if (cheats) {
            radar->Initialize(row);
            radar->UpdateEnableView(settings != nullptr && settings->AdvancedRadarEnable());
        }
    }
    if (HintTextView* description = descriptionView.Get()) {
        description->Initialize(row);
        // Without a localisation service the description key itself is shown.
        description->Text(locService != nullptr ? locService->GetLocalizedText(asset.Description())
                                                : asset.Description());
    }
    if (HintImagesView* locations = locationsView.Get()) {
        ShowPanel(locations, !locationIcons.empty());
        if (!locationIcons.empty()) {
            locations->Initialize(row);
            locations->SetIcons(locationIcons);
        }
    }
}

void HintItemModule::HookLinked() {
    if (HintPuzlesView* puzles = puzlesView.Get()) {
        linkedHandle_ = puzles->OnClickPuzleEvent().Add([this](PuzleDataPtr p) { onLinkedPuzle_.Invoke(p); });
    }
}

void HintItemModule::UnhookLinked() {
    if (HintPuzlesView* puzles = puzlesView.Get()) {
        puzles->OnClickPuzleEvent().Remove(linkedHandle_);
    }
}

void HintItemModule::UpdateData(const IHintData* data) {
    // The row interfaces inherit IHintData virtually, so a static_cast down is impossible. The
    // cast gives null for a null row or one of the other kind, and the page then keeps showing its
    // previous entry.
    const auto* row = dynamic_cast<const IHintItemData*>(data);
    if (row == nullptr || row->ItemData() == nullptr) {
        Engine::Log::Warning("HintItemModule '" + gameObject().name + "': the row shown is no item row");
        return;
    }
    itemData_ = row;
    auto* item = const_cast<Zundrel::Scriptables::Items::IItemData*>(row->ItemData());
    std::vector<const Engine::Sprite*> icons;
    for (const auto& location : item->Locations()) {
        if (const auto* asset = location.Location()) {
            icons.push_back(asset->Icon());
        }
    }
    ShowCommon(row, *item, icons);
    HintPuzlesView* puzles = puzlesView.Get();
    if (puzles == nullptr) {
        return;
    }
    std::vector<PuzleDataPtr> linked;
    if (IHintsData* catalogue = mediator != nullptr ? mediator->Source() : nullptr) {
        // The links are found in reverse: puzzles list the items they need, so the puzzle rows are
        // searched for those naming this item, compared by pointer. If the first and third of
        // three puzzles need it, both are linked in catalogue order. A puzzle listing the item
        // twice is still linked once.
        for (const IHintData* puzleRow : catalogue->Puzles()) {
            const auto* p = dynamic_cast<const IHintPuzleData*>(puzleRow);
            if (p == nullptr || p->PuzleData() == nullptr) {
                continue;
            }
            const auto& needs = p->PuzleData()->Items();
            if (std::find(needs.begin(), needs.end(), item) != needs.end()) {
                linked.push_back(p->PuzleData());
            }
        }
    }
    // No catalogue and no puzzle using the item end the same way, with an empty list and a hidden
    // panel.
    ShowPanel(puzles, !linked.empty());
    if (!linked.empty()) {
        puzles->Initialize(row);
        puzles->SetPuzles(linked);
    }
}

void HintPuzleModule::HookLinked() {
    if (HintItemsAndPuzlesView* linked = itemsAndPuzlesView.Get()) {
        linkedItemHandle_ =
            linked->OnClickItemEvent().Add([this](ItemDataPtr i) { onLinkedItem_.Invoke(i); });
        linkedPuzleHandle_ =
            linked->OnClickPuzleEvent().Add([this](PuzleDataPtr p) { onLinkedPuzle_.Invoke(p); });
    }
}

void HintPuzleModule::UnhookLinked() {
    if (HintItemsAndPuzlesView* linked = itemsAndPuzlesView.Get()) {
        linked->OnClickItemEvent().Remove(linkedItemHandle_);
        linked->OnClickPuzleEvent().Remove(linkedPuzleHandle_);
    }
}

void HintPuzleModule::UpdateData(const IHintData* data) {
    const auto* row = dynamic_cast<const IHintPuzleData*>(data);
    if (row == nullptr || row->PuzleData() == nullptr) {
        Engine::Log::Warning("HintPuzleModule '" + gameObject().name + "': the row shown is no puzzle row");
        return;
    }
    puzleData_ = row;
    PuzleDataPtr puzle = row->PuzleData();
    Engine::Log::Info("Selected Puzle is " + puzle->Name());
    std::vector<const Engine::Sprite*> icons;
    for (const auto* location : puzle->Locations()) {
        if (location != nullptr) {
            icons.push_back(location->Icon());
        }
    }
    ShowCommon(row, *puzle, icons);
    HintItemsAndPuzlesView* linked = itemsAndPuzlesView.Get();
    if (linked == nullptr) {
        return;
    }
    // One non-empty list is enough to show the panel, since items and puzzles share its holders.
    const bool needs = !puzle->Items().empty() || !puzle->Puzles().empty();
    ShowPanel(linked, needs);
    if (needs) {
        linked->Initialize(row);
        std::vector<ItemDataPtr> items(puzle->Items().begin(), puzle->Items().end());
        std::vector<PuzleDataPtr> puzzles(puzle->Puzles().begin(), puzle->Puzles().end());
        linked->SetData(items, puzzles);
    }
}

}  // namespace Vorn::Game::Hints
