/*
 * Runs small scene components against a real flag provider and checks what they do to its named
 * flags. The fixture binds one provider and one settings object into a container, and Spawn
 * builds, injects and awakens a component in that order. A frame step then lets the component
 * start. The tests look at the same provider the component was given, so a flag achieved inside
 * the scene is visible from outside it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "foundation/checkable_events/AchieveEventIfSkinActivatedVorn.h"
#include "foundation/checkable_events/AchieveEventOnStart.h"
#include "foundation/checkable_events/CheckableEventsDebugger.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"

namespace Zundrel::CheckableEvents {
namespace {

class CheckableEventComponentsTest : public ::testing::Test {
protected:
    CheckableEventComponentsTest() {
        container.Bind<ICheckableEventsProvider>().FromInstance(&provider);
        container.Bind<Data::ISettings>().FromInstance(&settings);
    }

    // Makes the component on a new object, injected before it awakes, as a scene load does.
    template <class T>
    T& Spawn(const char* name) {
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, level);
        T& component = object.AddComponent<T>();
        container.Inject(component);
        world.Awaken(object);
        return component;
    }

    // Members are destroyed in reverse order. The provider and the settings come before the world,
    // so components still alive at the end of a test can reach them while the world takes them
    // down.
    CheckableEventsProvider provider;
    Data::VornSettings settings;
    Engine::World world;
    Engine::Scene& level = world.CreateScene("Level");
    Engine::FrameLoop loop{world};
    Engine::Container container{world};
};

TEST_F(CheckableEventComponentsTest, AchieveEventOnStartAchievesItsFlagWhenItStarts) {
    int heard = 0;
    provider.GetCheckableEvent("LightsOn")->OnAchieve().Add([&] { ++heard; });
    auto& achiever = Spawn<AchieveEventOnStart>("Switch");
    // Setting the name after the object has awakened is still in time, because the flag is
    // achieved during the first frame step and not on awakening.
    achiever.eventToAchieve = "LightsOn";
    EXPECT_EQ(heard, 0);
    loop.Step(0.1f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(provider.GetCheckableEvent("LightsOn")->Achieved());
}

TEST_F(CheckableEventComponentsTest, TheSkinFlagIsAchievedAtStartOnlyWhileTheTrapSkinIsSelected) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "skin selected" : "skin not selected");
        // Starts the round with no flags, so nothing achieved in an earlier round can satisfy the
        // check.
        provider.Reset();
        settings.SetTrapSkinSelected(selected);
        auto& achiever = Spawn<AchieveEventIfSkinActivatedVorn>("SkinProps");
        achiever.eventToAchieve = "SkinActivated";
        loop.Step(0.1f);
        EXPECT_EQ(provider.GetCheckableEvent("SkinActivated")->Achieved(), selected);
    }
}

TEST_F(CheckableEventComponentsTest, TheDebuggerListsFlagsCreatedAfterItAndFollowsThem) {
    // This flag exists before the debugger does and is left out of its list, which is why two
    // entries are expected below and not three.
    provider.GetCheckableEvent("Before");
    auto& debugger = Spawn<CheckableEventsDebugger>("Debugger");
    provider.GetCheckableEvent("Door")->Achieve();
    provider.GetCheckableEvent("Window");

    ASSERT_EQ(debugger.checkableEvents().size(), 2u);
    EXPECT_EQ(debugger.checkableEvents()[0]->name, "Door");
    EXPECT_TRUE(debugger.checkableEvents()[0]->achieved);
    EXPECT_EQ(debugger.checkableEvents()[1]->name, "Window");
    EXPECT_FALSE(debugger.checkableEvents()[1]->achieved);
    // The entry read before is read again without a new lookup, which shows that it follows the
    // flag in both directions.
    provider.GetCheckableEvent("Door")->Fail();
    EXPECT_FALSE(debugger.checkableEvents()[0]->achieved);
}

TEST_F(CheckableEventComponentsTest, AFlagThatOutlivesTheDebuggerNoLongerCallsIntoIt) {
    auto& debugger = Spawn<CheckableEventsDebugger>("Debugger");
    // The test keeps its own pointer to the flag, so the calls below reach a flag the debugger had
    // been following after the debugger is gone.
    const auto door = provider.GetCheckableEvent("Door");
    world.DestroyImmediate(debugger.gameObject());
    door->Achieve();
    door->Fail();
    // Creating a flag raises the provider's add event, the other place where a handler of the
    // destroyed debugger could have stayed behind.
    provider.GetCheckableEvent("Later");
    EXPECT_EQ(door->OnAchieve().Count(), 0u);
    EXPECT_EQ(provider.OnAddCheckableEvent().Count(), 0u);
}

}  // namespace
}  // namespace Zundrel::CheckableEvents
