/*
 * Runs a trigger volume through enter, exit and condition changes and checks, as ordered lines of
 * text, what each step made it do. The first fixture builds one volume with child objects; its
 * note-taking consequences and the message view of the second fixture write into one shared list,
 * which Run empties before a step and returns after it. The second fixture adds the hint button to
 * the same volume, so a tap can be followed from the reward request to the message and the stored
 * unlock. Components hold plain pointers to the fakes, so these must be assigned before the first
 * pass that uses them.
 */
#include "game/world/volumes/TriggerVolumes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"
#include "game/hints/records/HintDataSaveLoadService.h"
#include "game/world/volumes/TriggerConsecuences.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakeSaveLoadService.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/services/FakeAdsService.h"
#include "tests/services/FakeAnalyticsService.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {
namespace {

using Interaction::Testing::FakeInputView;
using Interaction::Testing::FakeScheme;
using Interaction::Testing::FakeShowCondition;
using Testing::Lines;

// An enter consequence that notes its runs as "<object> enter" and "<object> cancel".
class NoteEnter final : public TriggerEnterConsecuence {
public:
    // Borrowed from the fixture and null until the fixture's Note sets it; a pass that ran earlier
    // would write through null.
    Lines* lines = nullptr;
    Engine::Task<> DOConsecuence(Engine::CancellationToken) override { return Note("enter"); }
    Engine::Task<> DOCancel(Engine::CancellationToken) override { return Note("cancel"); }

private:
    Engine::Task<> Note(const char* what) {
        // The object name comes first so that a single list shows both which object ran and in
        // what order.
        lines->push_back(gameObject().name + " " + what);
        return Engine::CompletedTask();
    }
};

// An exit consequence that notes "<object> exit".
class NoteExit final : public TriggerExitConsecuence {
public:
    Lines* lines = nullptr;
    Engine::Task<> DOConsecuence(Engine::CancellationToken) override {
        lines->push_back(gameObject().name + " exit");
        return Engine::CompletedTask();
    }
    // No expected list holds an "exit cancelled" line, so a pass that cancelled exit consequences
    // would fail the comparisons by its extra note.
    Engine::Task<> DOCancel(Engine::CancellationToken) override {
        lines->push_back(gameObject().name + " exit cancelled");
        return Engine::CompletedTask();
    }
};

// A volume as a level has it: the hint trigger and its gate (with one condition) on "Volume", which also
// runs an enter consequence; an active child with an enter and an exit controller; a switched-off child
// with an enter controller.
class TriggerVolumesTest : public Testing::WorldFixture {
protected:
    // The whole hierarchy is put together, with token providers, conditions and note lists
    // assigned, before Live is called on the root.
    TriggerVolumesTest() {
        volume = &Dormant("Volume");
        trigger = &volume->AddComponent<Scene::HintTrigger>();
        trigger->ctProvider = &tokens;
        gateCondition = &volume->AddComponent<FakeShowCondition>();
        gate = &volume->AddComponent<OnTriggerEvents>();
        gate->conditions.emplace({Engine::Ref<Views::ShowViewCondition>(gateCondition)});
        gate->ctProvider = &tokens;
        volume->AddComponent<OnTriggerEnterController>();
        // The controller and this consequence sit on the same object. The consequence is kept in a
        // field because a test later gives it a condition of its own.
        ownConsecuence = &Note<NoteEnter>(*volume);

        Engine::SceneObject& child = world.CreateDormant("Child", volume, scene);
        childController = &child.AddComponent<OnTriggerEnterController>();
        Note<NoteEnter>(child);
        child.AddComponent<OnTriggerExitController>();
        Note<NoteExit>(child);

        Engine::SceneObject& asleep = world.CreateDormant("Asleep", volume, scene);
        asleep.AddComponent<OnTriggerEnterController>();
        Note<NoteEnter>(asleep);
        // This child has a complete enter set-up, so only its switched-off state can keep "Asleep
        // enter" out of the expected lists.
        asleep.SetActive(false);
        Live(*volume);
        Frames(1);  // the gate starts listening to its condition
    }
    // Adds a T and hands it the shared list before anything can run it. T needs a public lines
    // pointer, which both note-taking consequences have.
    template <class T>
    T& Note(Engine::SceneObject& object) {
        T& consecuence = object.AddComponent<T>();
        consecuence.lines = &lines;
        return consecuence;
    }
    // What one call does, the notes it made.
    template <class F>
    Lines Run(F&& step) {
        // Clearing first drops the notes of set-up and of trigger calls made outside Run, so the
        // result belongs to this step alone. The list is returned by value, so a later clear does
        // not touch it.
        lines.clear();
        step();
        return lines;
    }

    Utils::Testing::FakeCancellationTokenProvider tokens;
    Engine::SceneObject* volume = nullptr;
    Scene::HintTrigger* trigger = nullptr;
    FakeShowCondition* gateCondition = nullptr;
    OnTriggerEvents* gate = nullptr;
    NoteEnter* ownConsecuence = nullptr;
    OnTriggerEnterController* childController = nullptr;
};

TEST_F(TriggerVolumesTest, EnterRunsTheOwnObjectThenActiveChildrenAndExitCancelsBeforeItExits) {
    const Lines enter = {"Volume enter", "Child enter"};
    // Leaving runs two passes: the enter consequences are cancelled in the order they were
    // entered, then the exit controllers run. The volume has no exit controller of its own, so
    // only the child notes an exit.
    const Lines exit = {"Volume cancel", "Child cancel", "Child exit"};
    EXPECT_EQ(Run([&] { trigger->DoOnEnterZone(); }), enter);
    EXPECT_TRUE(gate->Inside());
    EXPECT_EQ(Run([&] { trigger->DoOnEnterZone(); }), enter) << "an enter while inside runs the pass again";
    EXPECT_EQ(Run([&] { trigger->DoOnExitZone(); }), exit);
    EXPECT_FALSE(gate->Inside());
    EXPECT_EQ(Run([&] { trigger->DoOnExitZone(); }), Lines{}) << "outside, an exit runs nothing";

    // With the condition unmet before the player arrives, the gate does not count as entered, so
    // the exit that follows has nothing to cancel.
    gateCondition->met = false;
    EXPECT_EQ(Run([&] { trigger->DoOnEnterZone(); }), Lines{});
    EXPECT_FALSE(gate->Inside());
    EXPECT_EQ(Run([&] { trigger->DoOnExitZone(); }), Lines{});
}

// The conditions here are added and changed after the volume has gone live, so the expected lists
// hold only if they are evaluated during a pass and not remembered from start-up.
TEST_F(TriggerVolumesTest, ConditionsOfControllersAndConsequencesAreReadAtEachPass) {
    auto& unmet = volume->AddComponent<FakeShowCondition>();
    unmet.met = false;
    // The condition belongs to the volume's consequence, not to its controller or the gate, so the
    // child still runs.
    ownConsecuence->conditions.emplace({Engine::Ref<Views::ShowViewCondition>(&unmet)});
    EXPECT_EQ(Run([&] { trigger->DoOnEnterZone(); }), (Lines{"Child enter"}));
    EXPECT_EQ(Run([&] { trigger->DoOnExitZone(); }), (Lines{"Child cancel", "Child exit"}))
        << "a consequence whose conditions fail is skipped on cancel too";
    auto& closed = volume->AddComponent<FakeShowCondition>();
    closed.met = false;
    // A condition on the controller stops what the controller would run: "Child enter" disappears
    // although the child's consequence has no condition. With the other condition met again, the
    // result turns from the child alone into the volume alone.
    childController->conditions.emplace({Engine::Ref<Views::ShowViewCondition>(&closed)});
    unmet.met = true;
    EXPECT_EQ(Run([&] { trigger->DoOnEnterZone(); }), (Lines{"Volume enter"}));
}

TEST_F(TriggerVolumesTest, TheGatesDirtyConditionsRunThePassesWhileInsideOnly) {
    EXPECT_EQ(Run([&] { gateCondition->dirty.Invoke(); }), Lines{}) << "outside: nothing";
    trigger->DoOnEnterZone();
    // The value is changed first and the event raised after it, because the gate evaluates its
    // conditions when the event arrives.
    gateCondition->met = false;
    EXPECT_EQ(Run([&] { gateCondition->dirty.Invoke(); }),
              (Lines{"Volume cancel", "Child cancel", "Child exit"}));
    EXPECT_EQ(LogLines().back(), "Can not trigger events, DO ON Trigger Exit!");
    // Inside follows the zone, not whether the consequences are running. This is what lets the
    // next dirty event start the enter pass again without a new DoOnEnterZone.
    EXPECT_TRUE(gate->Inside()) << "the player is still in the zone";
    gateCondition->met = true;
    EXPECT_EQ(Run([&] { gateCondition->dirty.Invoke(); }), (Lines{"Volume enter", "Child enter"}));
    // After the resumed enter pass, really leaving runs the full cancel and exit again, although
    // the same lines already ran when the condition failed.
    EXPECT_EQ(Run([&] { trigger->DoOnExitZone(); }), (Lines{"Volume cancel", "Child cancel", "Child exit"}));
}

// The game message view, noting what it shows.
class FakeMessageView final : public Views::View, public virtual Views::IGameMessageView {
public:
    Lines* lines = nullptr;
    void SetMessage(const std::string&) override {}
    Engine::Event<>& OnShowMessage() override { return shown_; }
    // Drops the int and forwards, so that the three overloads end in the same note format.
    Engine::Task<> ShowMessage(const std::string& m, float d, int, Engine::CancellationToken t,
                               Engine::Color c) override {
        return ShowMessage(m, d, t, c);
    }
    Engine::Task<> ShowMessage(const std::string& m, float duration, Engine::CancellationToken,
                               Engine::Color color) override {
        // The duration is cut to whole seconds, so 12.0f is written as "12 s". The colour is
        // recognised by its green channel alone; 0.5f is exact in binary, so the equality test is
        // reliable.
        lines->push_back("message '" + m + "' for " + std::to_string(static_cast<int>(duration)) + " s" +
                         (color.g == 0.5f ? " in the hint colour" : ""));
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowMessage(const std::string& m, Engine::CancellationToken t, Engine::Color c) override {
        // A message without a duration is noted as "for 0 s", which keeps it apart from a timed
        // one.
        return ShowMessage(m, 0.0f, t, c);
    }

private:
    Engine::Event<> shown_;
};

using FakeCanvas = Zundrel::Testing::FakeCanvasRoot;

// Gives the button access to the unlock record. The record is borrowed and null until the fixture
// sets it, and Source is null throughout, so code that needs a hint source cannot be exercised
// through it.
class Mediator final : public Vorn::Game::Hints::IHintsMediator {
public:
    Vorn::Game::Hints::IHintDataSaveLoad* record = nullptr;
    Vorn::Game::Hints::IHintDataSaveLoad* SaveLoad() const override { return record; }
    Vorn::Game::Hints::IHintsData* Source() const override { return nullptr; }
};

// The puzzle hint button of a zone: the scheme's hint view, the real unlock record on a fake store, an
// advert service granting rewards and the message view.
class HintButtonVolumeTest : public TriggerVolumesTest {
protected:
    HintButtonVolumeTest() {
        puzle->puzleName = "Drawer";
        puzle->puzleDescription = "drawer_hint";
        Engine::SceneObject& hud = Object("HUD");
        messages = &hud.AddComponent<FakeMessageView>();
        messages->lines = &lines;
        // The button receives the canvas and not the message view, so the view has to be listed
        // here to be reachable.
        canvas.views.push_back(messages);
        hintButton = &Object("HintButton").AddComponent<FakeInputView>();
        hintButton->calls = &lines;
        scheme.hint = hintButton;
        // The hint view is likewise reached in steps: input manager, current controller, then the
        // scheme's hint.
        input.currentController = &scheme;
        record = &Object("Records").AddComponent<Vorn::Game::Hints::HintDataSaveLoadService>();
        // The record writes into the fake store, which lets a test read the saved JSON back.
        record->Inject(&store, nullptr);
        mediator.record = record;
        // The puzzle carries only the key "drawer_hint"; a message with the full sentence
        // therefore shows that the text went through localization.
        localization.table["drawer_hint"] = "Look in the drawer";

        // The base constructor has already made the volume live, so the button joins a running
        // object and gets its dependencies only after being added. They must all be set before the
        // first enter.
        button = &volume->AddComponent<ShowHintButtonOnTriggerEnterConsecuence>();
        button->puzleAsset = puzle;
        // Two separate sprites, so that comparing the shown icon with each of them tells the free
        // state from the advert state.
        button->icon = std::make_shared<Engine::Sprite>();
        button->videoIcon = std::make_shared<Engine::Sprite>();
        // The green value of 0.5 is what the fake message view looks for when it adds "in the hint
        // colour".
        button->hintTextColor = Engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
        button->canvasRoot = &canvas;
        button->adsService = &ads;
        button->hintsMediator = &mediator;
        button->gameInput = &input;
        button->localizationService = &localization;
        button->ctProvider = &tokens;
    }
    bool DescriptionUnlocked() {
        // The cast is unchecked and its result is dereferenced, so the record must return an entry
        // of this type even for a puzzle that is still locked, as in the refused reward test.
        return static_cast<Vorn::Game::Hints::HintSavePuzleData*>(record->GetPuzle(puzle.get()))
            ->info.dscUnlocked;
    }

    std::shared_ptr<Scriptables::Puzles::PuzleDataAsset> puzle =
        std::make_shared<Scriptables::Puzles::PuzleDataAsset>();
    FakeMessageView* messages = nullptr;
    FakeCanvas canvas;
    FakeInputView* hintButton = nullptr;
    FakeScheme scheme;
    Input::Testing::FakeGameInputControllerManager input;
    Zundrel::Data::Testing::FakeSaveLoadService store;
    Vorn::Game::Hints::HintDataSaveLoadService* record = nullptr;
    Mediator mediator;
    Services::Testing::FakeAdsService ads;
    Localization::Testing::FakeLocalizationService localization;
    ShowHintButtonOnTriggerEnterConsecuence* button = nullptr;
};

TEST_F(HintButtonVolumeTest, OneTapAfterRepeatedEnterPassesAsksForOneRewardAndRevealsTheDescription) {
    trigger->DoOnEnterZone();
    trigger->DoOnEnterZone();
    EXPECT_TRUE(hintButton->visible);
    EXPECT_EQ(hintButton->icon, button->videoIcon);
    // Two enter passes must leave one handler. With two, a single tap would ask for two rewards.
    EXPECT_EQ(hintButton->Listeners(), 1u);
    // The reward and message tasks of the fakes are already complete when returned, so the whole
    // tap flow is expected to finish inside Run.
    EXPECT_EQ(Run([&] { hintButton->Tap(); }),
              (Lines{"message 'Look in the drawer' for 12 s in the hint colour"}));
    EXPECT_EQ(ads.rewardRequests, (std::vector<std::string>{"ShowRewarded_PuzleDescription_Button"}));
    EXPECT_TRUE(DescriptionUnlocked());
    EXPECT_NE(store.values.at("HintsData").find(R"({"puzleName":"Drawer","info":{"dscUnlocked":true)"),
              std::string::npos)
        << "the unlock is stored at once";
    // The icon changes right after the unlock, without a new enter pass.
    EXPECT_EQ(hintButton->icon, button->icon);

    trigger->DoOnExitZone();
    EXPECT_FALSE(hintButton->visible);
    EXPECT_EQ(hintButton->Listeners(), 0u) << "the cancel takes the tap handler back";

    // Unlocked before: the button shows the plain icon and a tap shows the text without a reward request.
    trigger->DoOnEnterZone();
    EXPECT_EQ(hintButton->icon, button->icon);
    EXPECT_EQ(Run([&] { hintButton->Tap(); }),
              (Lines{"message 'Look in the drawer' for 12 s in the hint colour"}));
    // Run clears only the notes, not the advert requests, so a size of one means that the second
    // tap added none.
    EXPECT_EQ(ads.rewardRequests.size(), 1u);
}

TEST_F(HintButtonVolumeTest, ARefusedRewardRevealsNothing) {
    ads.grantRewards = false;
    trigger->DoOnEnterZone();
    EXPECT_EQ(Run([&] { hintButton->Tap(); }), Lines{});
    EXPECT_FALSE(DescriptionUnlocked());
    EXPECT_EQ(hintButton->icon, button->videoIcon);
    // Destroyed while the player is still inside and without an exit call, so the handler cannot
    // have been removed by leaving the zone. The hint button is on its own object and can still be
    // asked; volume and its components must not be used after this.
    world.DestroyImmediate(*volume);
    EXPECT_EQ(hintButton->Listeners(), 0u) << "a destroyed button takes its tap handler back";
}

TEST_F(TriggerVolumesTest, TheHintEventHoldsThePuzzleWhileInsideAndAnalyticsGoOutOnceOnLeaving) {
    CheckableEvents::CheckableTypedEventsProvider<const Scriptables::Items::IAssetData*> assetEvents;
    auto puzle = std::make_shared<Scriptables::Puzles::PuzleDataAsset>();
    puzle->puzleName = "Drawer";
    auto& achieve = volume->AddComponent<AchieveEventTriggerEnterConsecuence>();
    achieve.puzleAsset = puzle;
    achieve.hintPuzleButtonActiveEventName = "HintPuzle";
    achieve.checkableAssetEventsProvider = &assetEvents;
    const Scriptables::Items::IAssetData* held = nullptr;
    // The listener is added before the volume achieves anything, so the provider has to return the
    // same event for the same name on later calls.
    assetEvents.GetCheckableEvent("HintPuzle")
        ->OnAchieve()
        .Add([&held](const Scriptables::Items::IAssetData* asset) { held = asset; });

    struct Sender {
        const char* eventName;
        bool sendOnce;
    };
    Services::Testing::RecordingAnalytics analytics;
    Zundrel::Data::VornSettings settings;
    // These two settings reappear in the expected parameters: Hard is written as "GameMode":3 and
    // the lives as "Lifes":2.
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    settings.SetCurrentGameLifes(2);
    // The volume has no exit controller, so the exit consequences get an active child with one.
    Engine::SceneObject& exits = Object("Exits", volume);
    exits.AddComponent<OnTriggerExitController>();
    for (const Sender& s : {Sender{"ZoneLeft", true}, Sender{"ZoneLeftEachTime", false}, Sender{"", true}}) {
        auto& send = exits.AddComponent<SendAnalyticsEventOnTriggerExitConsecuence>();
        send.eventName = s.eventName;
        send.sendOnce = s.sendOnce;
        send.analytics = &analytics;
        send.settings = &settings;
    }
    // The lamp is not a child of the volume, so it is switched off through the disableObject
    // reference and not along with a parent.
    Engine::SceneObject& lamp = Object("Lamp");
    exits.AddComponent<DisableOnTriggerExitConsecuence>().disableObject = &lamp;

    trigger->DoOnEnterZone();
    EXPECT_EQ(LogLines().back(), "Achieve Hint Event HintPuzle for puzle Drawer");
    EXPECT_TRUE(assetEvents.GetCheckableEvent("HintPuzle")->Achieved());
    EXPECT_EQ(held, puzle.get());
    trigger->DoOnExitZone();
    EXPECT_FALSE(assetEvents.GetCheckableEvent("HintPuzle")->Achieved());
    EXPECT_FALSE(lamp.activeSelf());
    trigger->DoOnEnterZone();
    trigger->DoOnExitZone();
    // The first leaving sends both events; the second adds only ZoneLeftEachTime, since ZoneLeft
    // has sendOnce set. That makes three entries for two visits.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{R"(ZoneLeft {"GameMode":3,"Lifes":2})",
                                                          R"(ZoneLeftEachTime {"GameMode":3,"Lifes":2})",
                                                          R"(ZoneLeftEachTime {"GameMode":3,"Lifes":2})"}));
    // Searched for in the whole log, because the exit pass runs after the cancel and this line
    // need not be the last.
    EXPECT_NE(std::find(LogLines().begin(), LogLines().end(), "Fail Hint Event HintPuzle for puzle Drawer"),
              LogLines().end());
}

}  // namespace
}  // namespace Zundrel::Game::Environment
