/*
 * Loads interaction objects from JSON scene files and checks that the loaded parts work together
 * and that a broken reference is refused. Two small components are registered by name, so that
 * scene files can contain them; they report through trace events, as a loaded component has no
 * pointer to the fixture's list. The fixture gives the world its asset database and binds the
 * token provider before any load, and the loader hands the new objects to the injection root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/di/Contexts.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/trace/Trace.h"
#include "game/interaction/InteractionTypes.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::Interaction {
namespace {

// A reaction for scene files that leaves a trace line when it runs.
class TracingOnInteract final : public OnInteract {
public:
    // Filled from the scene file and used as the event's name, which tells several reactions of
    // this type apart.
    std::string label;

    // Ties the key in the scene file to the member that receives its value.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("label", &TracingOnInteract::label);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken) override {
        Engine::Trace::Record("reaction", label);
        co_return;
    }
};

// A condition for scene files whose answer is a field.
class SwitchCondition final : public Engine::Component, public IConditionToInteract {
public:
    bool met = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("met", &SwitchCondition::met);
    }
    bool IsMet() override { return met; }
    Engine::Event<>& OnConditionMet() override { return onMet_; }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken) override {
        // Records the name of the object the condition sits on, so a refusal by the object
        // "Unlocked" reads "refused:Unlocked".
        Engine::Trace::Record("refused", gameObject().name);
        co_return;
    }
    const std::vector<IConditionToInteractEffect*>& effects() const override { return effects_; }

private:
    Engine::Event<> onMet_;
    std::vector<IConditionToInteractEffect*> effects_;
};

std::filesystem::path DataFolder() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "game" / "interaction";
}

Engine::TypeRegistry& Types() {
    // Built once, on the first call, and kept until the program ends, so each test's asset
    // database is given the same registry.
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterPhysicsTypes(t);
        RegisterGameInteractionTypes(t);
        // The string is the type name to use in a scene file; changing it here means changing the
        // files as well.
        t.RegisterComponent<TracingOnInteract>("TracingOnInteract");
        t.RegisterComponent<SwitchCondition>("SwitchCondition");
        return t;
    }();
    return types;
}

class InteractionSceneTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    InteractionSceneTest() {
        // The world only gets a pointer to the database, which this fixture owns. The binding must
        // exist before a load, because loaded objects are injected from it.
        world.Set<Engine::AssetDatabase>(&assets);
        injection.project().Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
    }
    // The database is a member of this class and is destroyed before the world in the base class,
    // so the world's pointer to it is cleared first.
    ~InteractionSceneTest() override { world.Set<Engine::AssetDatabase>(nullptr); }

    Engine::Scene& Load(const char* path) {
        return loader.Load(world, path, -1,
                           [&](Engine::Scene& s, const std::vector<Engine::SceneObject*>& objects) {
                               // Called by the loader with the objects it has made, so that their
                               // dependencies are filled in as part of the load.
                               injection.PrepareObjects(s, objects);
                           });
    }
    // Gives each trace event as kind and name, for example "reaction:open". Refusals are included,
    // so the last entry can also be a "refused" one.
    std::vector<std::string> Reactions() const {
        std::vector<std::string> names;
        for (const auto& e : trace.events) {
            names.push_back(e["kind"].get<std::string>() + ":" + e["name"].get<std::string>());
        }
        return names;
    }

    Engine::TraceCapture trace;
    // Declared before the loader, which is built from it.
    Engine::AssetDatabase assets{DataFolder(), Types()};
    Engine::SceneLoader loader{assets};
    Engine::InjectionRoot injection{world};
};

TEST_F(InteractionSceneTest, ADrawerFromASceneFileIsSelectedAndInteractedAndItsReactionsRun) {
    Load("scenes/Drawer.scene.json");
    world.RunStarts();
    Engine::SceneObject* drawer = world.FindObjectByName("Drawer");
    ASSERT_NE(drawer, nullptr);
    auto* selectable = drawer->GetComponent<ISelectable>();
    ASSERT_NE(selectable, nullptr);
    ASSERT_NE(selectable->Interactable(), nullptr);
    EXPECT_EQ(selectable->ItemName(), "DRAWER");
    EXPECT_EQ(selectable->Collider().size(), 1u);

    selectable->Select();
    // Reading the result at once works because the tracing reaction finishes without waiting.
    ASSERT_TRUE(selectable->Interactable()->Interact({}).Result());
    ASSERT_TRUE(selectable->Interactable()->Interact({}).Result());
    // The first interaction leaves three lines and the second only two: "first" is missing the
    // second time, while "open" and "every" run again.
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"reaction:open", "reaction:first", "reaction:every",
                                                     "reaction:open", "reaction:every"}));

    // Turns the loaded condition's answer around at run time; the next Interact is then refused
    // and the condition's feedback is recorded last.
    world.FindObjectByName("Unlocked")->GetComponent<SwitchCondition>()->met = false;
    EXPECT_FALSE(selectable->Interactable()->Interact({}).Result());
    EXPECT_EQ(Reactions().back(), "refused:Unlocked");
}

TEST_F(InteractionSceneTest, AConditionReferenceToAMissingObjectIsRefusedNamingTheFileObjectAndField) {
    // A plain catch is used instead of an exception assertion because the fields of the error are
    // examined. The ADD_FAILURE line is reached only if the load goes through.
    try {
        Load("scenes/BadCondition.scene.json");
        ADD_FAILURE() << "the load should have been refused";
    } catch (const Engine::LoadError& e) {
        EXPECT_NE(e.file.find("BadCondition.scene.json"), std::string::npos);
        EXPECT_EQ(e.object, "Drawer");
        EXPECT_NE(e.field.find("conditionsToInteractObjects"), std::string::npos);
    }
    // A refused load must not leave the object behind in the world.
    EXPECT_EQ(world.FindObjectByName("Drawer"), nullptr);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
