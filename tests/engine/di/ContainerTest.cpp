#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/di/DiTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace DiTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() {
        RegisterTestTypes(types);
        Events().clear();
        audioTemplate = Template::FromText(
            R"({ "objects": [ { "id": 1, "name": "Audio", "components": [ { "type": "AudioPlayer" } ] } ] })",
            "templates/Audio.template.json", types);
        guardTemplate = Template::FromText(
            R"({ "objects": [ { "id": 1, "name": "Patrol", "components": [ { "type": "Watch" } ] },
                              { "id": 2, "name": "Sentry", "parent": 1, "components": [ { "type": "Guard" } ] } ] })",
            "templates/Patrol.template.json", types);
    }
    TypeRegistry types;
    World world;
    Container container{world};
    std::shared_ptr<const Template> audioTemplate;
    std::shared_ptr<const Template> guardTemplate;
};

TEST_F(ContainerTest, ClassSingletonsAreMadeOnFirstRequestInjectedAndShared) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    container.Bind<ILogger>().To<Logger>().AsSingle();
    container.Bind<IFlushable>().To<Logger>().AsSingle();
    EXPECT_TRUE(Events().empty()) << "nothing is made before it is asked for";

    ILogger* logger = container.Resolve<ILogger>();
    EXPECT_THAT(Events(), ElementsAre("made Logger", "made ManualClock"));
    EXPECT_EQ(logger->Clock(), container.Resolve<IClock>()) << "a class gets its Inject call too";
    EXPECT_EQ(dynamic_cast<IFlushable*>(logger), container.Resolve<IFlushable>())
        << "interfaces bound to one class share its instance";
    EXPECT_EQ(container.Resolve<ILogger>(), logger);
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ContainerTest, NonLazyBindingsAreMadeWhenTheContainerIsBuiltAndPlainOnesGoWithIt) {
    {
        Container scoped(world);
        scoped.Bind<IClock>().To<ManualClock>().AsSingle().NonLazy();
        scoped.Bind<ILogger>().To<Logger>().AsSingle();
        scoped.CreateNonLazy();
        EXPECT_THAT(Events(), ElementsAre("made ManualClock"));
        scoped.Resolve<ILogger>();
    }
    EXPECT_THAT(Events(),
                ElementsAre("made ManualClock", "made Logger", "deleted Logger", "deleted ManualClock"))
        << "deleted in reverse order of making";
}

TEST_F(ContainerTest, InstancesAndConcreteSelfBindings) {
    ManualClock clock;
    container.Bind<IClock>().FromInstance(&clock);
    container.Bind<Logger>().AsSingle();
    EXPECT_EQ(container.Resolve<IClock>(), &clock);
    EXPECT_EQ(container.Resolve<Logger>()->Clock(), &clock);
    EXPECT_EQ(container.Resolve<Container>(), &container);
    EXPECT_THROW(container.Bind<IHints>().FromInstance(nullptr), InjectionError);
}

TEST_F(ContainerTest, MissingBindingsNameTheInterfaceAndTheRequester) {
    SceneObject& gate = world.CreateObject("Gate");
    Guard& guard = gate.AddComponent<Guard>();
    try {
        container.Inject(guard);
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no binding for Zundrel::Engine::DiTest::ILogger"));
        EXPECT_THAT(e.what(), HasSubstr("required by Zundrel::Engine::DiTest::Guard on object 'Gate'"));
    }
    container.Bind<ILogger>().To<Logger>().AsSingle();
    try {
        container.Resolve<ILogger>();
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no binding for Zundrel::Engine::DiTest::IClock, required by "
                                        "Zundrel::Engine::DiTest::Logger"));
    }
    try {
        container.Bind<ILogger>();
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ILogger is bound twice"));
    }
}

TEST_F(ContainerTest, OptionalDependenciesStayNullUntilBound) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    container.Bind<ILogger>().To<Logger>().AsSingle();
    EXPECT_EQ(container.TryResolve<IHints>(), nullptr);
    Guard& first = world.CreateObject("First").AddComponent<Guard>();
    container.Inject(first);
    EXPECT_NE(first.clock, nullptr);
    EXPECT_NE(first.logger, nullptr);
    EXPECT_EQ(first.fieldHints, nullptr);
    EXPECT_EQ(first.methodHints, nullptr);

    struct Hints : IHints {
    } hints;
    container.Bind<IHints>().FromInstance(&hints);
    Guard& second = world.CreateObject("Second").AddComponent<Guard>();
    container.Inject(second);
    EXPECT_EQ(second.fieldHints, &hints);
    EXPECT_EQ(second.methodHints, &hints);
}

TEST_F(ContainerTest, CircularLazyCreationIsAnError) {
    container.Bind<IA>().To<A>().AsSingle();
    container.Bind<IB>().To<B>().AsSingle();
    try {
        container.Resolve<IA>();
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_THAT(e.what(),
                    HasSubstr("circular dependency: Zundrel::Engine::DiTest::IA (Zundrel::Engine::DiTest::A)"
                              " -> Zundrel::Engine::DiTest::IB (Zundrel::Engine::DiTest::B)"
                              " -> Zundrel::Engine::DiTest::IA"));
    }
    // Nothing is left half made: asking again fails the same way instead of handing out a stray instance.
    EXPECT_THROW(container.Resolve<IB>(), InjectionError);
}

TEST_F(ContainerTest, TemplateSingletonsAreCopiedOnceInjectedBeforeAwakeAndKeptAcrossLoads) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    container.Bind<IAudio>().FromComponentInNewPrefab(audioTemplate).AsSingle();
    EXPECT_EQ(world.objectCount(), 0u) << "lazy";
    IAudio* audio = container.Resolve<IAudio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Clock(), container.Resolve<IClock>());
    EXPECT_THAT(Events(), ElementsAre("made ManualClock", "Awake AudioPlayer injected"));
    EXPECT_EQ(container.Resolve<IAudio>(), audio);
    EXPECT_EQ(world.objectCount(), 1u);
    auto* player = dynamic_cast<AudioPlayer*>(audio);
    EXPECT_EQ(&player->gameObject().scene(), &world.persistentScene())
        << "project services outlive scene loads";

    container.Bind<IHints>().FromComponentInNewPrefab(audioTemplate);
    try {
        container.Resolve<IHints>();
        FAIL();
    } catch (const InjectionError& e) {
        EXPECT_THAT(e.what(),
                    HasSubstr("template 'templates/Audio.template.json' has no component implementing "
                              "Zundrel::Engine::DiTest::IHints"));
    }
    EXPECT_THROW(container.Bind<IFlushable>().FromComponentInNewPrefab(nullptr), InjectionError);
}

TEST_F(ContainerTest, TemplateSingletonsThatInjectEachOtherGetTheOneInstanceOfEach) {
    const auto controlsTemplate = Template::FromText(
        R"({ "objects": [ { "id": 1, "name": "Controls", "components": [ { "type": "Controls" } ] } ] })",
        "templates/Controls.template.json", types);
    const auto cutscenesTemplate = Template::FromText(
        R"({ "objects": [ { "id": 1, "name": "Cutscenes", "components": [ { "type": "Cutscenes" } ] } ] })",
        "templates/Cutscenes.template.json", types);
    container.Bind<IControls>().FromComponentInNewPrefab(controlsTemplate).AsSingle();
    container.Bind<ICutscenes>().FromComponentInNewPrefab(cutscenesTemplate).AsSingle();

    auto* controls = dynamic_cast<Controls*>(container.Resolve<IControls>());
    auto* cutscenes = dynamic_cast<Cutscenes*>(container.Resolve<ICutscenes>());
    ASSERT_TRUE(controls != nullptr && cutscenes != nullptr);
    EXPECT_EQ(controls->cutscenes, cutscenes);
    EXPECT_EQ(cutscenes->controls, controls);
    EXPECT_EQ(world.objectCount(), 2u);
    // The second was made while the first was being injected, so it woke first.
    EXPECT_THAT(Events(), ElementsAre("Awake Cutscenes", "Awake Controls"));
}

TEST_F(ContainerTest, ATemplateSingletonWhoseObjectWasDestroyedIsMadeAgain) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    container.Bind<IAudio>().FromComponentInNewPrefab(audioTemplate).AsSingle();
    auto* first = dynamic_cast<AudioPlayer*>(container.Resolve<IAudio>());
    world.DestroyImmediate(first->gameObject());
    CaptureSink log;
    IAudio* second = container.Resolve<IAudio>();
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "was destroyed"));
}

TEST_F(ContainerTest, ChildContainersFallBackToTheirParent) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    Scene& level = world.CreateScene("Level");
    Container scene(world, &container, &level);
    scene.Bind<ILogger>().To<Logger>().AsSingle();
    EXPECT_EQ(scene.Resolve<IClock>(), container.Resolve<IClock>());
    EXPECT_NE(scene.Resolve<ILogger>(), nullptr);
    EXPECT_EQ(container.TryResolve<ILogger>(), nullptr) << "the parent does not see its children's bindings";
}

TEST_F(ContainerTest, TheFactoryInjectsCopiesBeforeTheyAwake) {
    container.Bind<IClock>().To<ManualClock>().AsSingle();
    container.Bind<ILogger>().To<Logger>().AsSingle();
    container.Bind<IFactory>().To<Factory>().AsSingle();
    SceneObject& spawn = world.CreateObject("Spawn");
    Events().clear();

    SceneObject& patrol = container.Resolve<IFactory>()->InstantiatePrefab(*guardTemplate, &spawn);
    EXPECT_EQ(patrol.ParentObject(), &spawn);
    EXPECT_NE(patrol.GetComponent<Watch>()->clock, nullptr);
    Guard* guard = patrol.GetComponentInChildren<Guard>();
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->injectedAtAwake);
    EXPECT_THAT(Events(), ElementsAre("made ManualClock", "made Logger", "Inject Guard on Sentry",
                                      "Awake Guard on Sentry"));

    SceneObject& loose = container.Resolve<IFactory>()->InstantiatePrefab(*guardTemplate);
    EXPECT_EQ(&loose.scene(), &world.activeScene()) << "copies belong to the scene they are made in";
}

TEST_F(ContainerTest, AFailedInjectionRefusesTheCopy) {
    container.Bind<IFactory>().To<Factory>().AsSingle();
    try {
        container.Resolve<IFactory>()->InstantiatePrefab(*guardTemplate);
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "templates/Patrol.template.json");
        EXPECT_THAT(e.reason, HasSubstr("no binding for Zundrel::Engine::DiTest::IClock, required by "
                                        "Zundrel::Engine::DiTest::Watch on object 'Patrol'"));
    }
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace Zundrel::Engine
