/*
 * Declares the two hint pages, HintItemModule and HintPuzleModule, and the panels they are built
 * from. A page receives a row through UpdateData, and HintModuleBase holds the panels that both
 * pages have. Panels inherit one unlock scheme: CanUnlock gives the condition, and the success and
 * fail hooks give the two outcomes. Clicks and requests travel outwards as events, first from the
 * panel and then from the page, so a listener of the page needs no knowledge of its panels.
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
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/hints/interface/IHintModule.h"
#include "game/hints/interface/IHintModuleSave.h"
#include "game/hints/interface/IHintsData.h"
#include "game/hints/interface/IHintsMediator.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"

namespace Zundrel::Scriptables::Items {
// Declared without its definition because this header just passes it by reference in ShowCommon;
// code that uses its members has to include the full type.
class IAssetData;
}

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;
using ItemDataPtr = const Zundrel::Scriptables::Items::IItemData*;
using PuzleDataPtr = const Zundrel::Scriptables::Puzles::IPuzleData*;

// The base of every panel of a hint page.
class IHintContentView {
public:
    // Virtual so that deleting a panel through this interface runs the destructor of the concrete
    // class.
    virtual ~IHintContentView() = default;
};
// Joins the engine component and the interface, so a panel can be handled as either one.
class HintContentView : public Engine::Component, public IHintContentView {};

// A panel behind an unlock button: once unlocked it shows its content and sets its flag in the record
// through the save module on its object.
class UnlockableHintContentView : public HintContentView {
public:
    Engine::Ref<Engine::Button> unlockButton;  // may be empty
    std::string unlockContentAudioName;
    // Starts null and is declared as an optional injection below, so code that uses it must be
    // ready for null.
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Zundrel::Game::Audio::IAudioProvider* audioProvider = nullptr;                          // injected

    template <class F>
    static void DeclareFields(F& f) {
        // The string is the declared name and is separate from the member's own name, so renaming
        // the member alone leaves it unchanged.
        f.Field("unlockButton", &UnlockableHintContentView::unlockButton);
        f.Field("unlockContentAudioName", &UnlockableHintContentView::unlockContentAudioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&UnlockableHintContentView::checkableEventsProvider);
        f.InjectOptional(&UnlockableHintContentView::audioProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    // The reference itself is private and this returns just the pointer, so subclasses can use the
    // save module but cannot replace it.
    IHintModuleSave* SaveModule() const { return saveModule_.Get(); }
    // Returns the event itself by reference, so a subscription lands on this panel and not on a
    // copy.
    Engine::Event<>& OnClickUnlockEvent() { return onClickUnlock_; }
    // Null until a row has been stored, because data_ starts out null.
    const IHintData* Data() const { return data_; }
    // Starts as false, so a panel on which no lock has been applied yet reads as unlocked.
    bool Locked() const { return locked_; }

    virtual void Initialize(const IHintData* row);
    // Left to the concrete panels: text, images and items answer true, the cheat panel asks
    // CanCheat, and the radar has a check of its own.
    virtual bool CanUnlock() = 0;
    virtual void OnLockContent();
    virtual void OnClickUnlock();
    // Success leads straight to OnUnlocked. An override that still wants the panel unlocked has to
    // make that call itself.
    virtual void OnSuccessClickToUnlock() { OnUnlocked(); }
    // Empty by default, since a panel whose CanUnlock is always true has no refusal to explain;
    // BlockedMessagePanel overrides it to show a message.
    virtual void OnFailClickToUnlock() {}
    virtual void OnUnlocked();
    virtual void SetContentUnlocked();
    // Every cheat event achieved and no forbidden one.
    bool CanCheat() const;

protected:
    bool Achieved(const std::string& name) const;

    const IHintData* data_ = nullptr;

private:
    void DropButton();

    Engine::InterfaceRef<IHintModuleSave> saveModule_;
    Engine::EventHandle buttonHandle_;
    bool locked_ = false;
    Engine::Event<> onClickUnlock_;
};

// A text panel with no unlock condition. Text writes the string whatever the locked state is, so
// the text can be set before the panel is unlocked.
class HintTextView final : public UnlockableHintContentView {
public:
    Engine::Ref<Engine::Text> textMesh;

    template <class F>
    static void DeclareFields(F& f) {
        // Static functions do not chain by themselves: this DeclareFields hides the one in the
        // base, so without the call the unlock button and its audio name would not be declared for
        // this panel.
        UnlockableHintContentView::DeclareFields(f);
        f.Field("textMesh", &HintTextView::textMesh);
    }

    void Text(const std::string& value) {
        // Without a text element the value is dropped, not kept for later.
        if (textMesh) {
            textMesh->text = value;
        }
    }
    bool CanUnlock() override { return true; }
};

struct HintImageHolder {
    Engine::Ref<Engine::Image> spriteHolder;
    Engine::Ref<Engine::SceneObject> content;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spriteHolder", &HintImageHolder::spriteHolder);
        f.Field("content", &HintImageHolder::content);
    }
};

struct HintButtonHolder {
    Engine::Ref<Engine::Image> spriteHolder;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::Button> button;
    // Run-time state: it is left out of DeclareFields below and starts as false in a new holder.
    bool busy = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spriteHolder", &HintButtonHolder::spriteHolder);
        f.Field("content", &HintButtonHolder::content);
        f.Field("button", &HintButtonHolder::button);
    }
};

// Shows a list of pictures (the spawn locations); locked, the active pictures are transparent.
class HintImagesView : public UnlockableHintContentView {
public:
    std::vector<HintImageHolder> images;

    template <class F>
    static void DeclareFields(F& f) {
        UnlockableHintContentView::DeclareFields(f);
        f.Field("images", &HintImagesView::images);
    }

    // HintPuzlesView inherits this answer, so a panel of puzzles has no unlock condition either.
    bool CanUnlock() override { return true; }
    void OnLockContent() override;
    void SetContentUnlocked() override;
    // Fills the holders it has; more sprites than holders are logged.
    void SetIcons(const std::vector<const Engine::Sprite*>& sprites);

protected:
    // Takes the scene object and not a holder, so it suits both HintImageHolder and
    // HintButtonHolder, which each have a content reference.
    void SetAlpha(const Engine::Ref<Engine::SceneObject>& content, float alpha);
};

// The puzzles an item is used in; a click raises the puzzle.
class HintPuzlesView final : public HintImagesView {
public:
    // These holders exist beside the inherited images. The lock and unlock methods of the base
    // know nothing of them, which is why both are overridden here.
    std::vector<HintButtonHolder> puzleHolders;
    std::string clickedPuzleSoundName;

    template <class F>
    static void DeclareFields(F& f) {
        // Calls the nearest base only, because that one already calls UnlockableHintContentView;
        // calling both would declare the unlock fields twice.
        HintImagesView::DeclareFields(f);
        f.Field("puzleHolders", &HintPuzlesView::puzleHolders);
        f.Field("clickedPuzleSoundName", &HintPuzlesView::clickedPuzleSoundName);
    }

    void OnLockContent() override;
    void SetContentUnlocked() override;
    void OnDestroy() override;
    void SetPuzles(const std::vector<PuzleDataPtr>& puzzles);
    // The event carries the puzzle, so one subscription serves all the holders, however many there
    // are.
    Engine::Event<PuzleDataPtr>& OnClickPuzleEvent() { return onClickPuzle_; }

private:
    Engine::Event<PuzleDataPtr> onClickPuzle_;
};

// Items a puzzle needs; neither page uses it.
class HintItemsView final : public UnlockableHintContentView {
public:
    std::vector<HintButtonHolder> itemHolders;
    std::string clickedItemSoundName;

    template <class F>
    static void DeclareFields(F& f) {
        UnlockableHintContentView::DeclareFields(f);
        f.Field("itemHolders", &HintItemsView::itemHolders);
        f.Field("clickedItemSoundName", &HintItemsView::clickedItemSoundName);
    }

    bool CanUnlock() override { return true; }
    void OnDestroy() override;
    void SetItems(const std::vector<ItemDataPtr>& items);
    Engine::Event<ItemDataPtr>& OnClickItemEvent() { return onClickItem_; }

private:
    Engine::Event<ItemDataPtr> onClickItem_;
};

// The items and sub-puzzles a puzzle needs, in one set of holders; assets without a free holder are
// dropped (and logged).
class HintItemsAndPuzlesView final : public UnlockableHintContentView {
public:
    // Items and puzzles compete for the same slots: with 4 holders, 3 items and 2 puzzles make 5
    // assets, so one of them gets no holder.
    std::vector<HintButtonHolder> itemHolders;
    std::string clickedItemSoundName;

    template <class F>
    static void DeclareFields(F& f) {
        UnlockableHintContentView::DeclareFields(f);
        f.Field("itemHolders", &HintItemsAndPuzlesView::itemHolders);
        f.Field("clickedItemSoundName", &HintItemsAndPuzlesView::clickedItemSoundName);
    }

    bool CanUnlock() override { return true; }
    void OnDestroy() override;
    void SetData(const std::vector<ItemDataPtr>& items, const std::vector<PuzleDataPtr>& puzzles);
    // Items and puzzles share the holders but not the event, so a listener gets a pointer of the
    // right type and needs no cast.
    Engine::Event<ItemDataPtr>& OnClickItemEvent() { return onClickItem_; }
    Engine::Event<PuzleDataPtr>& OnClickPuzleEvent() { return onClickPuzle_; }

private:
    Engine::Event<ItemDataPtr> onClickItem_;
    Engine::Event<PuzleDataPtr> onClickPuzle_;
};

// Blocked panels explain themselves in the accept popup.
class BlockedMessagePanel : public UnlockableHintContentView {
public:
    // Passed to ShowBlocked as a key, so it names the message and is not the text itself.
    std::string textElementTempBlocked;
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;                 // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        UnlockableHintContentView::DeclareFields(f);
        f.Field("textElementTempBlocked", &BlockedMessagePanel::textElementTempBlocked);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Needed for the same reason as in DeclareFields: this function hides the base one, which
        // declares the events and audio providers. The cheat and radar panels add no injections
        // and inherit this whole set.
        UnlockableHintContentView::DeclareInjections(f);
        f.InjectOptional(&BlockedMessagePanel::canvasRoot);
        f.InjectOptional(&BlockedMessagePanel::ctProvider);
    }

    // ShowBlocked takes the key as an argument, so a subclass can give another reason than this
    // default one.
    void OnFailClickToUnlock() override { ShowBlocked(textElementTempBlocked); }

protected:
    // Not awaited; nothing without a popup.
    void ShowBlocked(const std::string& key);
};

// Has two buttons with separate jobs: the inherited unlockButton reveals the content, while
// cheatButton leads to a request. The request leaves as an event, so the listener decides what
// follows.
class HintCheatView final : public BlockedMessagePanel {
public:
    Engine::Ref<Engine::Button> cheatButton;

    template <class F>
    static void DeclareFields(F& f) {
        BlockedMessagePanel::DeclareFields(f);
        f.Field("cheatButton", &HintCheatView::cheatButton);
    }

    void Awake() override;
    void OnDestroy() override;
    bool CanUnlock() override { return CanCheat(); }
    // The cheat button answers whenever the condition holds.
    void RequestCheat();
    Engine::Event<>& OnCheatRequested() { return onCheatRequested_; }

private:
    Engine::Event<> onCheatRequested_;
};

// One class serves both the radar and the advanced radar. Nothing in the type tells them apart; a
// page knows which is which by the field that holds the panel.
class HintRadarView final : public BlockedMessagePanel {
public:
    static constexpr double kSwitchOnSeconds = 0.3;
    static constexpr const char* kCharacterBlockKey = "ingame_msg_character_block";

    Engine::Ref<Zundrel::UI::Widgets::CustomCheckboxWidget> radarCheckbox;

    template <class F>
    static void DeclareFields(F& f) {
        BlockedMessagePanel::DeclareFields(f);
        f.Field("radarCheckbox", &HintRadarView::radarCheckbox);
    }

    void Awake() override;
    void OnDestroy() override;
    void Initialize(const IHintData* row) override;
    bool CanUnlock() override;
    void OnUnlocked() override;
    void SetContentUnlocked() override;

    Engine::Event<bool>& OnRadarRequested() { return onRadarRequested_; }
    void UpdateEnableView(bool enable);
    void StopAndDisable();
    void CheckboxClicked();
    bool UsingCorrespondingCharacter() const;
    // A missing checkbox reads as off, so callers need no check of their own.
    bool CheckboxOn() const { return radarCheckbox && radarCheckbox->isOn; }

private:
    Engine::Task<> SwitchOnLater();

    Engine::EventHandle checkboxHandle_;
    Engine::Event<bool> onRadarRequested_;
};

// What both pages share: the panels' wiring to the page's events.
class HintModuleBase : public Zundrel::Views::View, public virtual IHintModule {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<HintTextView> descriptionView;
    Engine::Ref<HintImagesView> locationsView;
    Engine::Ref<HintCheatView> cheatView;
    Engine::Ref<HintRadarView> radarView;
    Engine::Ref<HintRadarView> advancedRadarView;
    Zundrel::Game::Localization::ILocalizationService* locService = nullptr;  // injected
    Zundrel::Data::ISettings* settings = nullptr;                             // injected

    template <class F>
    static void DeclareFields(F& f) {
        // Before :: the language looks up only types and namespaces, so View means the base class
        // here, although this class also has a method called View.
        View::DeclareFields(f);
        f.Field("descriptionView", &HintModuleBase::descriptionView);
        f.Field("locationsView", &HintModuleBase::locationsView);
        f.Field("cheatView", &HintModuleBase::cheatView);
        f.Field("radarView", &HintModuleBase::radarView);
        f.Field("advancedRadarView", &HintModuleBase::advancedRadarView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.InjectOptional(&HintModuleBase::locService);
        f.InjectOptional(&HintModuleBase::settings);
    }

    void Awake() override;
    void OnDestroy() override;

    // The page is its own window, so the pointer is valid for just as long as the page.
    Zundrel::Views::IWindow* View() override { return this; }
    Engine::Event<>& OnGetDirtyEvent() override { return onDirty_; }
    // The cheat panel's event has no argument; the page's event adds a string. It is passed by
    // reference, so a listener that needs it later should copy it.
    Engine::Event<const std::string&>& OnCheatRequested() override { return onCheat_; }
    // Both radar panels send the same kind of event, a single bool, so the page keeps two events
    // to tell its listeners which radar is meant.
    Engine::Event<const std::string&, bool>& OnRadarRequested() override { return onRadar_; }
    Engine::Event<const std::string&, bool>& OnAdvancedRadarRequested() override { return onAdvancedRadar_; }

    // Returns a reference to the member, so a caller that holds on to it sees later changes; copy
    // it to keep the present value.
    const std::string& CurrentHintElementName() const { return currentHintElementName_; }

protected:
    // Extension points for panels that just one page has. Whatever a page subscribes to in
    // HookLinked it must release in UnhookLinked, so override them as a pair.
    virtual void HookLinked() {}
    virtual void UnhookLinked() {}
    // The cheat, both radars and the description and locations of an asset, as both pages show them.
    void ShowCommon(const IHintData* row, const Zundrel::Scriptables::Items::IAssetData& asset,
                    const std::vector<const Engine::Sprite*>& locationIcons);
    // Takes the common base type, so one method handles every unlockable panel of a page.
    void ShowPanel(UnlockableHintContentView* panel, bool shown);

    std::string currentHintElementName_;

private:
    struct Hooked {
        // Stored next to its handle, so that the handle can be given up on the same panel it came
        // from.
        Engine::Ref<UnlockableHintContentView> panel;
        Engine::EventHandle handle;
    };
    std::vector<Hooked> unlockHandles_;
    Engine::EventHandle cheatHandle_, radarHandle_, advancedRadarHandle_;
    bool hooked_ = false;
    Engine::Event<> onDirty_;
    Engine::Event<const std::string&> onCheat_;
    Engine::Event<const std::string&, bool> onRadar_, onAdvancedRadar_;
};

// IHintModule is a virtual base of HintModuleBase, so that its methods implemented there can also
// serve the interface this page adds.
class HintItemModule final : public HintModuleBase, public IHintItemModule {
public:
    Engine::Ref<HintPuzlesView> puzlesView;
    IHintsMediator* mediator = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        HintModuleBase::DeclareFields(f);
        f.Field("puzlesView", &HintItemModule::puzlesView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        HintModuleBase::DeclareInjections(f);
        f.InjectOptional(&HintItemModule::mediator);
    }

    void UpdateData(const IHintData* data) override;
    Engine::Event<PuzleDataPtr>& OnClickedLinkedPuzleEvent() override { return onLinkedPuzle_; }
    // Null until an item row has been stored; callers must check before the first update.
    const IHintItemData* ItemData() const { return itemData_; }

protected:
    void HookLinked() override;
    void UnhookLinked() override;

private:
    const IHintItemData* itemData_ = nullptr;
    Engine::EventHandle linkedHandle_;
    Engine::Event<PuzleDataPtr> onLinkedPuzle_;
};

// Declares no injections of its own and so uses those of HintModuleBase, while the item page adds
// a mediator.
class HintPuzleModule final : public HintModuleBase, public IHintPuzleModule {
public:
    Engine::Ref<HintItemsAndPuzlesView> itemsAndPuzlesView;

    template <class F>
    static void DeclareFields(F& f) {
        HintModuleBase::DeclareFields(f);
        f.Field("itemsAndPuzlesView", &HintPuzleModule::itemsAndPuzlesView);
    }

    void UpdateData(const IHintData* data) override;
    Engine::Event<ItemDataPtr>& OnClickLinkedItemEvent() override { return onLinkedItem_; }
    Engine::Event<PuzleDataPtr>& OnClickLinkedPuzleEvent() override { return onLinkedPuzle_; }
    const IHintPuzleData* PuzleData() const { return puzleData_; }

protected:
    void HookLinked() override;
    void UnhookLinked() override;

private:
    const IHintPuzleData* puzleData_ = nullptr;
    // One handle for each of the two click events of itemsAndPuzlesView; HookLinked and
    // UnhookLinked have to cover both.
    Engine::EventHandle linkedItemHandle_, linkedPuzleHandle_;
    Engine::Event<ItemDataPtr> onLinkedItem_;
    Engine::Event<PuzleDataPtr> onLinkedPuzle_;
};

}  // namespace Vorn::Game::Hints
