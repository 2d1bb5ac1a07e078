/*
 * Checks the hint button in its two uses: on a selected object that carries a hint, and for the
 * item in the player's hand, whose description a tap unlocks and shows. The fakes play the hint,
 * the hints manager, the unlock record and the message view; all but the manager write to the
 * shared lines, so the order of unlocking and showing can be compared. The icon tells the state,
 * one sprite while the hint is unseen or the description locked and another afterwards, so the
 * sprites carry different names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/reactions/buttons/HintButtons.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "ui/framework/interface/GameView.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
using namespace Vorn::Game::Hints;

// An object's hints: one hint, available or not; showing it marks it shown.
class FakeHint final : public Engine::Component, public IInteractableHint {
public:
    Lines* lines = nullptr;
    bool available = true;
    std::vector<HintInfo> hints{HintInfo{"HINT_DOOR"}};

    bool HintAvailable() const override { return available; }
    const std::vector<HintInfo>& Hints() const override { return hints; }
    // Points into the vector, so it holds until the vector changes; null stands for no hint to
    // give.
    const HintInfo* LastHint() const override { return available ? &hints.front() : nullptr; }
    // Marks the hint before returning a finished task, so a button that picks its icon after the
    // call finds it shown at once.
    Engine::Task<> ShowHint(Engine::CancellationToken) override {
        hints.front().hasBeenShown = true;
        lines->push_back("hint shown");
        return Engine::CompletedTask();
    }
    Engine::Event<const std::string&, const std::string&>& OnShowHint() override { return shown_; }
    bool UpdateHint() override { return available; }

private:
    Engine::Event<const std::string&, const std::string&> shown_;
};

class FakeHintsManager final : public Engine::Component, public IHintsManager {
public:
    Engine::AssetRef<Engine::Sprite> videoIcon, hintIcon;

    const std::vector<IInteractableHint*>& Hints() const override { return hints_; }
    void AddInteractableHint(IInteractableHint*) override {}
    Engine::Event<>& OnAddHint() override { return added_; }
    void OnShowHint(const std::string&, const std::string&) override {}
    void OnShowRecipe(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    Engine::Task<> OpenHintsMenu(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::AssetRef<Engine::Sprite> VideoIcon() const override { return videoIcon; }
    Engine::AssetRef<Engine::Sprite> HintIcon() const override { return hintIcon; }
    Engine::Color HintMessageColor() const override { return {}; }

private:
    std::vector<IInteractableHint*> hints_;
    Engine::Event<> added_;
};

// The hint unlock record in memory: item entries by item name; unlocks are noted.
class FakeHintRecord final : public IHintDataSaveLoad, public IHintsMediator {
public:
    Lines* lines = nullptr;
    // Held by pointer so that an entry handed out by GetItem keeps its address when the vector
    // grows.
    std::vector<std::unique_ptr<HintSaveItemData>> items;

    // One object plays both mediator and store; the const getter has to give out a writable
    // pointer to itself, hence the cast.
    IHintDataSaveLoad* SaveLoad() const override { return const_cast<FakeHintRecord*>(this); }
    IHintsData* Source() const override { return nullptr; }
    void Save() override {}
    void Load() override {}
    void Init(IHintsData*) override {}
    IHintSaveBaseData* GetPuzle(const Scriptables::Puzles::IPuzleData*) override { return nullptr; }
    // Looks an entry up by name and adds one when there is none, so a first question about an item
    // already creates its record and the answer is not null. Asking again, or with another asset
    // of the same name, gives the same entry.
    IHintSaveBaseData* GetItem(const Scriptables::Items::IItemData* itemData) override {
        for (const auto& item : items) {
            if (item->itemName == itemData->Name()) {
                return item.get();
            }
        }
        items.push_back(std::make_unique<HintSaveItemData>());
        items.back()->itemName = itemData->Name();
        return items.back().get();
    }
    const HintSaveData& CurrentData() const override { return data_; }
    bool IsCompleted(const ISelectableHintView*) override { return false; }
    void UnlockItemDescription(const Scriptables::Items::IItemData* itemData) override {
        static_cast<HintSaveItemData*>(GetItem(itemData))->info.dscUnlocked = true;
        lines->push_back("unlocked " + itemData->Name());
    }
    void UnlockPuzleDescription(const Scriptables::Puzles::IPuzleData*) override {}

private:
    HintSaveData data_;
};

class FakeMessageView final : public Views::GameView, public virtual Views::IGameMessageView {
public:
    Lines* lines = nullptr;
    void SetMessage(const std::string&) override {}
    Engine::Event<>& OnShowMessage() override { return shown_; }
    // Drops the int and joins the overload that takes a duration, so all three end in one noted
    // line.
    Engine::Task<> ShowMessage(const std::string& m, float d, int, Engine::CancellationToken t,
                               Engine::Color c) override {
        return ShowMessage(m, d, t, c);
    }
    Engine::Task<> ShowMessage(const std::string& m, float duration, Engine::CancellationToken,
                               Engine::Color color) override {
        // The duration loses its fraction, 12.0 becoming "12". Red 1.0 and green 0.5 have exact
        // float values, so comparing with == holds; they match the hintTextColor set below, and
        // blue and alpha are not looked at.
        lines->push_back("message " + m + " for " + std::to_string(static_cast<int>(duration)) + " s" +
                         (color.r == 1.0f && color.g == 0.5f ? " in the hint colour" : ""));
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowMessage(const std::string& m, Engine::CancellationToken t, Engine::Color c) override {
        return ShowMessage(m, 0.0f, t, c);
    }

private:
    Engine::Event<> shown_;
};

class HintButtonsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    HintButtonsTest() {
        hintView = &Object("Hint").AddComponent<Testing::FakeInputView>();
        hintView->calls = &lines;
        scheme.hint = hintView;
        inputs.currentController = &scheme;
        for (auto* sprite : {&video, &shown, &own}) {
            *sprite = std::make_shared<Engine::Sprite>();
        }
        video->name = "video";
        shown->name = "shown";
        own->name = "own";
        localization.table = {{"ROPE_DSC", "Una cuerda"}};
        record.lines = &lines;
    }
    std::string Icon() const { return hintView->icon != nullptr ? hintView->icon->name : "none"; }

    Input::Testing::FakeGameInputControllerManager inputs;
    Testing::FakeScheme scheme;
    Localization::Testing::FakeLocalizationService localization;
    Zundrel::Testing::FakePlayer player;
    FakeHintRecord record;
    std::shared_ptr<Engine::Sprite> video, shown, own;
    Testing::FakeInputView* hintView = nullptr;
};

TEST_F(HintButtonsTest, SelectedObjectWithAHintOffersItWithTheIconOfWhetherItWasSeen) {
    auto& manager = Object("Hints").AddComponent<FakeHintsManager>();
    manager.videoIcon = video;
    manager.hintIcon = shown;
    Engine::SceneObject& door = Object("Door");
    // Sits on the same object as the button, which is not handed it in any other way; the manager
    // too is just present in the scene.
    auto& hint = door.AddComponent<FakeHint>();
    hint.lines = &lines;
    auto& button = door.AddComponent<ShowHintButtonOnSelect>();
    button.Inject(&inputs, &localization);
    button.ctProvider = &tokens;
    Frames(1);

    button.DoOnSelect({}).Forget();
    EXPECT_TRUE(hintView->visible);
    EXPECT_EQ(Icon(), "video") << "a hint not seen yet";
    // The tap runs ShowHint, which marks the hint as shown, and the icon moves from "video" to
    // "shown" while the object is still selected.
    hintView->Tap();
    EXPECT_EQ(lines.back(), "hint shown");
    EXPECT_EQ(Icon(), "shown");
    button.DoOnUnselect({}).Forget();
    EXPECT_EQ(hintView->Listeners(), 0u);

    // LastHint now gives null, and the next select must leave the control hidden although the hint
    // was shown before.
    hint.available = false;
    button.DoOnSelect({}).Forget();
    EXPECT_FALSE(hintView->visible) << "no hint to give: no button";
}

TEST_F(HintButtonsTest, HeldItemDescriptionIsUnlockedByATapAndShownForTwelveSeconds) {
    auto& message = Object("Messages").AddComponent<FakeMessageView>();
    message.lines = &lines;
    canvas.views.push_back(&message);
    // A local that goes out of scope before the fixture's world; the button holding its address is
    // therefore destroyed at the end of the test body.
    CheckableEvents::CheckableTypedEventsProvider<const Scriptables::Items::IAssetData*> assetEvents;

    auto& button = Object("ItemHint").AddComponent<ShowHintButtonOnPlayerGrabDrop>();
    button.player = &player;
    button.hintsMediator = &record;
    button.gameInput = &inputs;
    button.localizationService = &localization;
    button.canvasRoot = &canvas;
    button.ctProvider = &tokens;
    button.checkableAssetEventsProvider = &assetEvents;
    button.icon = own;
    button.videoIcon = video;
    button.hintTextColor = {1.0f, 0.5f, 0.0f, 1.0f};
    button.hintItemButtonActiveEventName = "ItemHintShown";
    Frames(1);

    Scriptables::Items::ItemDataAsset rope;
    rope.itemName = "Rope";
    rope.itemDescription = "ROPE_DSC";
    Zundrel::Testing::FakeGrabbable held;
    held.itemData = &rope;
    // From here the test acts on the player's grabber and not on the button, which has to follow
    // grabs and drops itself.
    player.grabber.Grab(&held);
    EXPECT_TRUE(hintView->visible);
    EXPECT_EQ(Icon(), "video") << "a description still locked";
    EXPECT_TRUE(assetEvents.GetCheckableEvent("ItemHintShown")->Achieved());

    lines.clear();
    hintView->Tap();
    // The record is unlocked before the message goes out. The message carries the localised text
    // for ROPE_DSC, and the icon leaves "video" because the description is no longer locked.
    EXPECT_EQ(lines, (Lines{"unlocked Rope", "message Una cuerda for 12 s in the hint colour"}));
    EXPECT_EQ(Icon(), "own");
    player.grabber.Drop();
    EXPECT_FALSE(hintView->visible);
    // Achieved follows the button: true while it is shown, false again after the drop.
    EXPECT_FALSE(assetEvents.GetCheckableEvent("ItemHintShown")->Achieved());

    Scriptables::Items::ItemDataAsset pebble;
    pebble.itemName = "Pebble";
    // The same grabbable with another item, whose description is left unset, so there is nothing
    // to unlock.
    held.itemData = &pebble;
    player.grabber.Grab(&held);
    EXPECT_FALSE(hintView->visible) << "an item without a description never shows the button";
    world.DestroyImmediate(button.gameObject());  // before the player it follows
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
