/*
 * Runs one popup question from start to end with a real frame loop, scheduler, tweens and event
 * system, the scene and the player's input both coming from files in the data folder. The game
 * task finds the question through the canvas root and awaits it, while the test steps the loop by
 * hand. The scripted tap then has to travel through input and events to the button and back into
 * the waiting task. Timing is checked in counted frames, so the step length and the input script
 * belong together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Fakes.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/SourceDir.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Testing {
namespace {

std::filesystem::path DataFolder() {
    return Zundrel::Testing::SourceDir() / "tests/data/ui/framework";
}

// What a game task does: find the question among the registered views and await the answer.
Engine::Task<> Ask(Views::ICanvasRoot& canvasRoot, Engine::CancellationToken token,
                   std::optional<bool>& answer, int64_t& answeredOnFrame, const Engine::Clock& clock) {
    // The coroutine keeps references to the canvas root, the clock and both results, so these must
    // outlive the task. If no view matches, the task still completes successfully; the empty
    // answer is what tells this case apart.
    auto* question = UI::Utilities::ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(
        canvasRoot.GameViews());
    if (question == nullptr) {
        co_return;
    }
    answer = co_await question->ShowAndWaitForAcceptOrCancel(token);
    answeredOnFrame = clock.frameCount;
}

TEST(HeadlessPopupTest, AScriptedTapAnswersAQuestionAwaitedFromATask) {
    Engine::TypeRegistry types;
    Engine::RegisterUiTypes(types);
    Views::RegisterUiFrameworkTypes(types);
    Engine::AssetDatabase assets(DataFolder(), types);
    Engine::SceneLoader loader(assets);

    Engine::World world;
    Engine::Screen screen{800, 600, 160.0f};
    world.Set<Engine::Screen>(&screen);
    // The container gets these fakes by address, so they are declared before it and outlive it.
    FakePauseController pause{world.clock};
    FakeSettings settings;
    FakeLocalization localization;
    Engine::Container container(world);
    container.Bind<Game::IPauseController>().FromInstance(&pause);
    container.Bind<Data::ISettings>().FromInstance(&settings);
    container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
    {
        Engine::FrameLoop loop(world);
        Engine::TaskScheduler scheduler(world.clock);
        Engine::SchedulerPhases phases(scheduler, loop);
        Engine::TweenManager tweens;
        tweens.Install(world, loop);
        auto input = Engine::InputSystem::InstallFromFile(
            world, loop, (DataFolder() / "AcceptAfterFadeIn.input.txt").string());
        Engine::EventSystem events(world);
        events.Install(loop);
        // The callback injects the loaded objects while the load is running, which is why the
        // services are bound further up.
        loader.Load(world, "scenes/Question.scene.json", -1,
                    [&container](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                        container.InjectObjects(objects);
                    });
        auto* canvasRoot = world.FindObjectOfType<Views::ICanvasRoot>();
        ASSERT_NE(canvasRoot, nullptr);
        ASSERT_NE(canvasRoot->CenterPoint(), nullptr);
        // No frame has been stepped yet, so loading the scene alone must have hidden the image.
        EXPECT_FALSE(canvasRoot->CenterPoint()->GetComponent<Engine::Image>()->enabled())
            << "crosshair hidden";

        const float frame = 0.05f;
        loop.Step(frame);
        loop.Step(frame);
        std::optional<bool> answer;
        int64_t answeredOnFrame = 0;
        Engine::Task<> asking = Ask(*canvasRoot, {}, answer, answeredOnFrame, world.clock);
        // The limit of 20 frames makes an unanswered question fail the checks below instead of
        // looping for ever.
        while (world.clock.frameCount < 20 && !asking.IsCompleted()) {
            loop.Step(frame);
        }
        ASSERT_TRUE(asking.IsCompletedSuccessfully());
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(*answer);
        // This is the clock's absolute count, so the two frames stepped before the question are
        // part of the 13.
        EXPECT_EQ(answeredOnFrame, 13) << "answered on the frame the finger lifted";
        for (int i = 0; i < 5; ++i) {
            loop.Step(frame);
        }
        ASSERT_EQ(canvasRoot->GameViews().size(), 1u);
        EXPECT_FALSE(canvasRoot->GameViews()[0]->gameObject().activeSelf()) << "hidden after its fade-out";
    }
}

}  // namespace
}  // namespace Zundrel::Testing
