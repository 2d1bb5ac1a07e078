/*
 * Checks two reactions: one begins a character's behaviour after a delay, the other unlocks a trap
 * skin, saves that and shows a popup. The store and the popup write into the same list of lines,
 * so the order of saving and showing can be compared. The delayed reaction goes on as Seconds
 * steps the world, while the unlock has to finish within the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "foundation/settings/Settings.h"
#include "game/interaction/reactions/flow/FlowReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/ui/framework/NotingAcceptMessagePopup.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

class FakeBehaviour final : public Character::CharacterBehaviour {
public:
    int begins = 0;
    void BeginBehaviour() override { ++begins; }
};

// The preference store: notes each bool written.
class FakeSaveLoad final : public Zundrel::Data::ISaveLoadService,
                           public Zundrel::Data::ILoadService,
                           public Zundrel::Data::ISaveService {
public:
    // Must be set before the first bool is saved, which writes through it; the store does not own
    // the list.
    Lines* lines = nullptr;
    // One object serves as service, loader and saver. It keeps nothing, so a saved value cannot be
    // read back: loads give false, zero or an empty string.
    Zundrel::Data::ILoadService& LoadService() override { return *this; }
    Zundrel::Data::ISaveService& SaveService() override { return *this; }
    bool HasKey(std::string_view) const override { return false; }
    int LoadIntProperty(std::string_view) const override { return 0; }
    std::string LoadStringProperty(std::string_view) const override { return {}; }
    bool LoadBoolProperty(std::string_view) const override { return false; }
    float LoadFloatProperty(std::string_view) const override { return 0.0f; }
    void DeleteKey(std::string_view) override {}
    void SaveStringProperty(std::string_view, std::string_view) override {}
    void SaveIntProperty(std::string_view, int) override {}
    void SaveBoolProperty(std::string_view key, bool value) override {
        lines->push_back("save " + std::string(key) + (value ? " true" : " false"));
    }
    void SaveFloatProperty(std::string_view, float) override {}
};

// The accept-message popup: notes what it shows; the player never accepts.
class FakePopup final : public Zundrel::Testing::NotingAcceptMessagePopup {
public:
    Lines* lines = nullptr;
    void Awake() override {}
    void Start() override {}

private:
    void Noted(const std::string& key) override { lines->push_back("popup " + key); }
};

class FlowReactionsTest : public ::testing::Test, protected InteractionWorld {
protected:
    BeginCharacterBehaviourWithDelayOnInteract& Begin(bool justOnce) {
        auto& reaction = Object("Starter").AddComponent<BeginCharacterBehaviourWithDelayOnInteract>();
        reaction.characterBehaviour = &behaviour;
        reaction.secondsDelay = 1.0f;
        reaction.doJustOnce = justOnce;
        reaction.timeAdapter = &time;
        reaction.ctProvider = &tokens;
        return reaction;
    }

    Utils::Testing::FakeTimeAdapter time;
    // A reference to a component in the world, which works because the InteractionWorld base is
    // built before the members. The reactions share it, so begins adds up across a test.
    FakeBehaviour& behaviour = Object("Character").AddComponent<FakeBehaviour>();
};

// With the guard, a second call during the wait ends at once, so begins is 1. Without it both
// calls count, giving 1 + 2 = 3. The last call is cut by the provider's token, not the one passed
// in, and leaves the count at 3.
TEST_F(FlowReactionsTest, TheCharacterBeginsAfterTheDelayOnceWithTheGuardAndNotOnceTheAppTokenIsCancelled) {
    auto& once = Begin(true);
    Engine::Task<> first = once.DoOnInteract({});
    Seconds(0.5);
    EXPECT_EQ(behaviour.begins, 0);
    EXPECT_TRUE(once.DoOnInteract({}).IsCompleted());
    Seconds(0.6);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(behaviour.begins, 1);

    auto& every = Begin(false);
    every.DoOnInteract({}).Forget();
    every.DoOnInteract({}).Forget();
    Seconds(1.1);
    EXPECT_EQ(behaviour.begins, 3);

    Engine::Task<> cut = every.DoOnInteract({});
    tokens.CancelToken();
    Seconds(1.1);
    EXPECT_TRUE(cut.IsCanceled());
    EXPECT_EQ(behaviour.begins, 3);
}

TEST_F(FlowReactionsTest, TheTrapSkinIsSavedAndSetBeforeThePopupWhichIsNotAwaited) {
    FakeSaveLoad saves;
    saves.lines = &lines;
    auto& popup = Object("Popup").AddComponent<FakePopup>();
    popup.lines = &lines;
    canvas.views.push_back(&popup);
    Zundrel::Data::Settings settings;
    auto& reaction = Object("Unlock").AddComponent<UnlockTrapSkinOnInteract>();
    reaction.settings = &settings;
    reaction.canvasRoot = &canvas;
    reaction.saveLoadService = &saves;
    reaction.ctProvider = &tokens;

    // The popup is never accepted, so a reaction that awaited it would still be pending here.
    EXPECT_TRUE(reaction.DoOnInteract({}).IsCompleted());
    EXPECT_TRUE(settings.TrapSkinUnlocked());
    EXPECT_EQ(lines, (Lines{"save TrapSkinUnlocked true", "popup popup_trap_skin_unlocked"}));

    canvas.views.clear();
    EXPECT_TRUE(reaction.DoOnInteract({}).IsCompleted()) << "without a popup the unlock still happens";
    // Two lines from the first call plus one save: the unlock is saved again although the setting
    // is already true, and with no view in the canvas no popup line follows.
    EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
