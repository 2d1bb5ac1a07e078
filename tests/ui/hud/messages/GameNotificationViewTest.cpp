/*
 * Checks two HUD notifications frame by frame: one slides a panel between a hidden and a shown
 * spot, the other lets a panel rise from a spawn point and leaves with the view's fade. Each
 * fixture binds the fake restarter before making its view, builds the rectangles and runs one
 * frame. The tests start a notification, advance the frames and compare the panel's position, the
 * view's visibility and the returned task. A sliding notification's task lasts until the panel is
 * out again, unless it replaced one already up; the rising one's ends as soon as the rise has
 * begun.
 */
#include "ui/hud/messages/GameNotificationView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/ui/framework/ViewFixture.h"

namespace Zundrel::Views {
namespace {

// A rectangle under the parent at an anchored position.
Engine::RectTransform& MakeRect(Engine::World& world, const std::string& name, Engine::SceneObject& parent,
                                Engine::Vector2 at) {
    Engine::SceneObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    return rect;
}

// Compares within half a unit instead of exactly, so rounding at the end of a slide does not
// matter. The two spots used here have anchored heights of 400 and 200, far enough apart not to be
// confused.
bool At(const Engine::RectTransform& rect, const Engine::RectTransform& spot) {
    return Engine::Math::Approximately(rect.transform().position(), spot.transform().position(), 0.5f);
}

// The sliding panel, resting hidden above the screen and shown below its top edge, on 50 ms frames.
class GameNotificationViewTest : public Testing::ViewFixture {
protected:
    GameNotificationViewTest() {
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        view = &MakeView<GameNotificationView>("Notification");
        view->textMesh = &MakeText("Text", view->gameObject());
        view->hidePosition = &MakeRect(world, "Hidden", view->gameObject(), {0.0f, 400.0f});
        view->showPosition = &MakeRect(world, "Shown", view->gameObject(), {0.0f, 200.0f});
        // The panel starts on the hidden spot, so the slide in covers 200 units downwards and the
        // slide out goes back up the same way.
        view->notification = panel = &MakeRect(world, "Panel", view->gameObject(), {0.0f, 400.0f});
        Frames(1);
    }
    Engine::Task<> Notify(const std::string& message, float lifeTime,
                          Engine::CancellationToken token = Engine::CancellationToken::None()) {
        return view->ShowNotification(message, lifeTime, std::move(token));
    }
    const std::string& Text() const { return view->textMesh->text; }

    Game::Testing::FakeGameRestarter restarter;
    GameNotificationView* view = nullptr;
    Engine::RectTransform* panel = nullptr;
};

TEST_F(GameNotificationViewTest, SlidesInStaysItsLifeTimeSlidesOutAndHides) {
    Engine::Task<> task = Notify("Found", 1.0f);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(Text(), "Found");
    Frames(11);  // the slide in
    EXPECT_TRUE(At(*panel, *view->showPosition));
    Frames(18);  // 0.9 s of its life time
    EXPECT_TRUE(At(*panel, *view->showPosition));
    EXPECT_FALSE(task.IsCompleted());
    // 18 + 3 = 21 frames take it past the 1 s life time, 11 cover the slide out and 5 the fade.
    // The task completes only after all of that.
    Frames(3 + 11 + 5);  // the rest, the slide out and the fade
    EXPECT_TRUE(At(*panel, *view->hidePosition));
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(GameNotificationViewTest, ANotificationWhileOneIsUpTakesItsPlaceAndRenewsTheTime) {
    Engine::Task<> first = Notify("One", 1.0f);
    Frames(12);  // 0.1 s into the first one's life time
    Engine::Task<> second = Notify("Two", 2.0f);
    EXPECT_EQ(Text(), "Two");
    // The second call does not wait for its life time. The first task goes on in its place and
    // ends when the panel finally leaves.
    Frames(11);
    EXPECT_TRUE(second.IsCompleted()) << "it ends once the panel is in";
    EXPECT_FALSE(first.IsCompleted());
    // Counted from the start, 12 + 11 + 34 = 57 frames have run. The first life time would have
    // ended near frame 31, after 11 frames of slide and 20 of showing. The second one's 40 frames
    // count from the end of its own 11, so they last until about frame 63.
    Frames(34);  // 1.7 s later: past the first one's time, within the second's
    EXPECT_TRUE(view->Visible());
    EXPECT_TRUE(At(*panel, *view->showPosition));
    // About 6 frames of life time are left, then 11 of slide and 5 of fade, 22 in all.
    Frames(25);
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(GameNotificationViewTest, TheEndOfAGameSlidesItOutEarlyAndAHideWithNothingOutDoesNothing) {
    Engine::Task<> task = Notify("Game", 10.0f);
    Frames(12);
    // The panel has just arrived and has nearly 10 s left, so only the event can explain its
    // leaving within the next 16 frames.
    restarter.onEndGame.Invoke();
    Frames(11 + 5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(At(*panel, *view->hidePosition));
    EXPECT_FALSE(view->Visible());

    // With no notification out there is nothing to slide, so the task is complete on return,
    // whatever time is passed.
    Engine::Task<> hide = view->HideNotification(0.5f, Engine::CancellationToken::None());
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(view->Visible());
}

// The HUD's rising notification: a panel with a picture and a laid-out message box, and a bonus mark.
class GameHUDNotificationViewTest : public Testing::ViewFixture {
protected:
    GameHUDNotificationViewTest() {
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        view = &MakeView<GameHUDNotificationMessageView>("HudNotification");
        // A view that faded with this value would still be up at the end of the fade test, which
        // leaves it only about a quarter of a second.
        view->hideDuration = 5.0f;  // the HUD variant fades with the view's own time instead
        // The spawn lies away from the panel's own (0, 0), so a rise that did not first move the
        // panel there would show up in the position checks.
        view->spawnPosition = &MakeRect(world, "Spawn", view->gameObject(), {50.0f, -200.0f});
        view->notification = panel = &MakeRect(world, "Panel", view->gameObject(), {0.0f, 0.0f});
        view->textMesh = &MakeText("Text", panel->gameObject());
        view->notificationImage = &panel->gameObject().AddComponent<Engine::Image>();
        Engine::RectTransform& box = MakeRect(world, "Box", panel->gameObject(), {0.0f, 0.0f});
        box.SetSizeDelta({200.0f, 100.0f});
        // The group decides where Line goes, and the layout test depends on it giving the same
        // place each time.
        box.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
        view->notificationMessageContainer = &box;
        line = &MakeRect(world, "Line", box.gameObject(), {0.0f, 0.0f});
        line->gameObject().AddComponent<Engine::LayoutElement>().preferredHeight = 30.0f;
        Engine::SceneObject& mark = world.CreateObject("Bonus", &panel->gameObject());
        mark.SetActive(false);
        view->bonus = &mark;
        Frames(1);
    }
    Engine::Task<> Notify(const std::string& message, float lifeTime) {
        return view->ShowNotification(message, lifeTime, sprite, Engine::CancellationToken::None());
    }

    Game::Testing::FakeGameRestarter restarter;
    GameHUDNotificationMessageView* view = nullptr;
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* line = nullptr;
    // Shared by the whole fixture, so the image's sprite can be compared by identity.
    Engine::AssetRef<Engine::Sprite> sprite = std::make_shared<Engine::Sprite>();
};

TEST_F(GameHUDNotificationViewTest, RisesFromItsSpawnWithItsPictureAndAgainFromTheSpawnForTheNextOne) {
    Engine::Task<> task = Notify("Key", 1.0f);
    EXPECT_TRUE(task.IsCompleted()) << "it ends once the rise has started";
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->textMesh->text, "Key");
    EXPECT_EQ(view->notificationImage->sprite(), sprite);
    // No frame has run since the call, so the move to the spawn has to happen inside it.
    EXPECT_EQ(panel->anchoredPosition(), (Engine::Vector2{50.0f, -200.0f}));
    Frames(5);
    const float halfway = panel->anchoredPosition().y;
    // The whole rise is 100 units, from -200 to -100. A linear one would be near -150 after 5
    // frames, about half its time; being above that already means a fast start.
    EXPECT_GT(halfway, -200.0f + 50.0f) << "the rise eases out";

    Notify("Hammer", 1.0f).Forget();
    EXPECT_EQ(panel->anchoredPosition(), (Engine::Vector2{50.0f, -200.0f})) << "the running rise stops";
    Frames(11);
    EXPECT_NEAR(panel->anchoredPosition().y, -100.0f, 0.01f);
    EXPECT_NEAR(panel->anchoredPosition().x, 50.0f, 0.01f);
}

TEST_F(GameHUDNotificationViewTest, ItsBoxIsLaidOutInTheSameFrameAsTheText) {
    Notify("Key", 1.0f).Forget();
    Frames(2);
    const Engine::Vector2 laidOut = line->anchoredPosition();
    // Pushes the line out of its place by hand, so only a new layout can bring it back. No frame
    // runs between the next call and the check, so the view has to lay out the box itself within
    // the call; otherwise a new text would appear for a frame in the old arrangement.
    line->SetAnchoredPosition({300.0f, 300.0f});
    Notify("Three\nlines\nhere", 1.0f).Forget();
    EXPECT_EQ(line->anchoredPosition(), laidOut);
}

TEST_F(GameHUDNotificationViewTest, GoesWithTheViewsOwnFadeAfterItsLifeTimeTakingTheBonusMark) {
    Notify("Bonus", 1.0f).Forget();
    view->ShowBonusNotification();
    EXPECT_TRUE(view->bonus->activeSelf());
    Frames(19);  // 0.95 s
    EXPECT_TRUE(view->Visible());
    EXPECT_TRUE(view->bonus->activeSelf());
    // 19 + 2 = 21 frames pass the 1 s life time, and 5 more cover the 4 frames of fade. The mark
    // was still on at frame 19, so it is the hiding that turns it off.
    Frames(2 + 5);  // past the life time, then the 0.2 s fade
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(view->bonus->activeSelf());

    EXPECT_TRUE(view->HideNotification(0.0f, Engine::CancellationToken::None()).IsCompleted());
}

}  // namespace
}  // namespace Zundrel::Views
