/*
 * Runs the real selector, interactor and grabber together in levels loaded from scene files, from
 * the look through the press to the hand and the drop. The constructor registers the component
 * types and binds the fakes, Load then creates the objects and injects them, and FollowSelection
 * passes the selector's choice on to the interactor. PlayTheKey drives one run over two key
 * levels, while the drawer level covers an item with reactions and nothing to grab. Results are
 * read from the scene and from the order of the captured trace lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/async/Waits.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/trace/Trace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/InteractionTypes.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/player/items/ItemsGrabber.h"
#include "game/player/items/ItemsInteractor.h"
#include "game/player/items/ItemsSelector.h"
#include "game/player/items/ItemsTypes.h"
#include "tests/game/player/items/ItemsFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Testing::Items {
namespace {

// An interact reaction for level files: a trace line when it starts and, after its wait, when it ends.
class TracingOnInteract final : public Game::Interaction::OnInteract {
public:
    std::string label;
    double seconds = 0.0;

    template <class F>
    static void DeclareFields(F& f) {
        // The names a level file uses to set this reaction's label and its wait.
        f.Field("label", &TracingOnInteract::label);
        f.Field("seconds", &TracingOnInteract::seconds);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken token) override {
        Engine::Trace::Record("reaction", label);
        // With zero seconds the task never suspends, so the start and done lines are recorded in
        // the same call, before a following reaction gets to start.
        if (seconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(seconds), token);
        }
        Engine::Trace::Record("reaction", label + " done");
    }
};

std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/game/player/items";
}

// A player level loaded from its file, its components injected as the game's container does: the player
// turns to a key on a table, presses interact as the interact button does, gets the key into the hand,
// then presses drop.
class LookInteractGrabTest : public ItemsFixture {
protected:
    LookInteractGrabTest() : assets(DataFolder(), types), loader(assets) {
        // Registration has to be finished before Load, which needs these names to build the
        // components a scene file mentions.
        Engine::RegisterPhysicsTypes(types);
        Engine::RegisterUiTypes(types);
        Engine::RegisterAnimationTypes(types);
        Game::Player::RegisterGamePlayerItemsTypes(types);
        types.RegisterComponent<FakeSelectable>("TestSelectable");
        types.RegisterComponent<FakeInteractable>("TestInteractable");
        types.RegisterComponent<FakeGrabbable>("TestGrabbable");
        types.RegisterComponent<TracingOnInteract>("TracingOnInteract");
        Game::Interaction::RegisterGameInteractionTypes(types);
        types.RegisterAsset<Scriptables::Items::ItemDataAsset>("ItemDataAsset");
        world.Set<Engine::AssetDatabase>(&assets);

        canvas.centerPoint = &Object("CenterPoint").AddComponent<Engine::RectTransform>();
        // The bindings must stand before Load is called, because loaded objects are injected
        // during the load. The instances are members of the fixture or its base, not created by
        // the container.
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvas);
        container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Game::Audio::IAudioProvider>().FromInstance(&audio);
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
    }
    Engine::SceneObject& Find(const std::string& name) {
        Engine::SceneObject* o = world.FindObjectByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    void Load(const std::string& scene) {
        loader.Load(world, "scenes/" + scene, -1,
                    [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                        // Runs as part of loading, so the components have their services before
                        // the first frame a test runs.
                        container.InjectObjects(objects);
                    });
    }
    void PlayTheKey(const std::string& scene);
    // What the interaction input does with the selector's events.
    void FollowSelection(Game::Player::ItemsSelector& selector, Game::Player::ItemsInteractor& interactor) {
        selector.OnItemSelected().Add([&] {
            // Relies on the selector having its item set by the time it raises the event. The
            // event repeats every frame, which is harmless here because the same values are set
            // again. An item with nothing to grab, such as the drawer, passes on null.
            auto* selected = selector.ItemSelected();
            interactor.SetCurrentInteractable(selected->Interactable());
            interactor.SetCurrentGrabbable(selected->Grabbable());
        });
        // When the look moves between items this runs before the select handler, so it clears the
        // old item and not the new one. Both handlers hold references to the two components and
        // must not run after either is destroyed.
        selector.OnItemUnselected().Add([&] {
            interactor.SetCurrentInteractable(nullptr);
            interactor.SetCurrentGrabbable(nullptr);
        });
    }
    // The selection, hand and reaction lines of the trace, as "kind name".
    std::vector<std::string> Trace() const {
        // Keeps both kinds in one list in the order recorded, so a test can see a selection
        // relative to the reactions, for example "items Selected" before "reaction open".
        std::vector<std::string> lines;
        for (const auto& event : trace.events) {
            const std::string kind = event["kind"].get<std::string>();
            if (kind == "items" || kind == "reaction") {
                lines.push_back(kind + " " + event["name"].get<std::string>());
            }
        }
        return lines;
    }
    // The item events alone, each with its item, such as "Selected Key". It expects every event of
    // this kind to carry a text under values and item.
    std::vector<std::string> ItemTrace() const {
        std::vector<std::string> names;
        for (const auto& event : trace.OfKind("items")) {
            names.push_back(event["name"].get<std::string>() + " " +
                            event["values"]["item"].get<std::string>());
        }
        return names;
    }

    Engine::TraceCapture trace;
    FakeCanvasRoot canvas;
    FakeLocalization localization;
    // Members are built in the order declared: assets takes types and loader takes assets, so
    // these three must keep their order.
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets;
    Engine::SceneLoader loader;
    Engine::Container container{world};
};

// The run both levels share: look ahead, turn to the key, interact, wait for the hand, drop.
void LookInteractGrabTest::PlayTheKey(const std::string& scene) {
    Load(scene);
    Engine::SceneObject& player = Find("Player");
    auto* selector = player.GetComponent<Game::Player::ItemsSelector>();
    auto* interactor = player.GetComponent<Game::Player::ItemsInteractor>();
    auto* grabber = player.GetComponent<Game::Player::ItemsGrabber>();
    if (selector == nullptr) {
        // Ends this run only; the test that called it carries on with its own lines after the
        // return.
        ADD_FAILURE() << "no selector";
        return;
    }
    Engine::SceneObject& key = Find("Key");
    auto* keyItem = key.GetComponent<Game::Interaction::IGrabbable>();

    // Subscribed before Begin, so the interactor hears of the very first selection.
    FollowSelection(*selector, *interactor);

    selector->Begin();
    Frames(2);
    EXPECT_EQ(selector->ItemSelected(), nullptr) << "looking ahead, away from the table";

    Find("Camera").transform().LookAt(key.transform().position());
    Frames(1);
    if (selector->ItemSelected() == nullptr) {
        ADD_FAILURE() << "the key is not selected";
        return;
    }
    EXPECT_EQ(selector->ItemSelected()->ItemName(), "Key");

    // The task is let go because the outcome is read from the hand, the scene and the sounds once
    // the frames have passed.
    interactor->DoInteract(tokens.GetToken()).Forget();
    Frames(30);  // 1.5 s: the 1.2 s "Take" has played out
    EXPECT_EQ(grabber->CurrentItem(), keyItem);
    EXPECT_EQ(key.transform().parent(), &Find("Hand").transform());
    // The selector's ray does not meet this layer, so the held key loses its selection, which is
    // why "Unselected Key" follows "Grabbed Key" in the trace.
    EXPECT_EQ(key.layer(), kOverlayLayer);
    EXPECT_TRUE(key.activeSelf());
    EXPECT_FALSE(interactor->Grabbing());
    EXPECT_EQ(audio.SoundsOf("PlaySound"), (std::vector<std::string>{"GrabItemDefault"}));

    interactor->DoDropItem(tokens.GetToken()).Forget();
    // By the measure above, 30 frames for 1.5 s, a frame is 0.05 s, so this gives the drop one
    // second.
    Frames(20);
    EXPECT_FALSE(grabber->CarryingItem());
    // The key leaves the hand for the top level of the scene and gets back the layer on which it
    // can be selected again.
    EXPECT_EQ(key.transform().parent(), nullptr);
    EXPECT_EQ(key.layer(), kItemsLayer);
    EXPECT_FALSE(interactor->Dropping());

    // In the hand the key is on the overlay layer, out of the selection ray; what the ray meets after the
    // drop depends on where the key lands.
    const std::vector<std::string> events = ItemTrace();
    // At least four, not exactly four: the ray may pick the key up again where it landed. The
    // assertion also keeps the range below inside the list.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
              (std::vector<std::string>{"Selected Key", "Grabbed Key", "Unselected Key", "Dropped Key"}));
}

TEST_F(LookInteractGrabTest, ThePlayerLooksAtAKeyTakesItIntoTheHandAndDropsIt) {
    PlayTheKey("LookAndGrab.scene.json");
}

TEST_F(LookInteractGrabTest, TheSameRunWithTheLevelsOwnSelectableInteractableAndGrabbable) {
    PlayTheKey("LevelKey.scene.json");
    Engine::SceneObject& key = Find("Key");
    auto* body = key.GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic) << "dropped: a body again";
    // Solid again as well: the selector's ray passes through triggers, as its own tests show with
    // a trigger volume, so a key left as a trigger could not be looked at after the drop.
    EXPECT_FALSE(key.GetComponent<Engine::BoxCollider>()->isTrigger);
}

TEST_F(LookInteractGrabTest, ThePlayerLooksAtADrawerPressesInteractAndItsReactionsRunWithNothingInTheHand) {
    Load("LevelDrawer.scene.json");
    Engine::SceneObject& player = Find("Player");
    auto* selector = player.GetComponent<Game::Player::ItemsSelector>();
    auto* interactor = player.GetComponent<Game::Player::ItemsInteractor>();
    auto* grabber = player.GetComponent<Game::Player::ItemsGrabber>();
    ASSERT_NE(selector, nullptr);
    FollowSelection(*selector, *interactor);
    selector->Begin();

    Find("Camera").transform().LookAt(Find("Drawer").transform().position());
    Frames(1);
    ASSERT_NE(selector->ItemSelected(), nullptr);
    EXPECT_EQ(selector->ItemSelected()->ItemName(), "Drawer");
    // The selection reached the interactor through FollowSelection, but the drawer has nothing to
    // grab, so the press below can only interact.
    EXPECT_EQ(interactor->CurrentGrabbable(), nullptr);

    // The task is kept here, unlike in the key run, because the test asks when the press ends.
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    // Compared before any frame has run: "open" has already finished inside the call, while
    // "creak" has started and is waiting.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"items Selected", "reaction open", "reaction open done",
                                                 "reaction creak"}))
        << "both reactions start at once";
    EXPECT_FALSE(press.IsCompleted()) << "the press waits for every reaction";
    // Twelve frames of 0.05 s make 0.6 s, enough for the wait of "creak" to end and the press with
    // it.
    Frames(12);
    EXPECT_TRUE(press.IsCompletedSuccessfully());
    EXPECT_EQ(Trace().back(), "reaction creak done");
    EXPECT_FALSE(grabber->CarryingItem());
    EXPECT_FALSE(interactor->Grabbing());
    EXPECT_EQ(selector->ItemSelected()->ItemName(), "Drawer") << "no disable flag: still selected";
}

}  // namespace
}  // namespace Zundrel::Testing::Items
