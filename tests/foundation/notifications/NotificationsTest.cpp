/*
 * Checks notifications that are subscribed to and raised by name through one provider, while saver
 * listeners keep a "can show" and a "watched" flag for each name in a persistent module. The
 * fixture builds its objects dormant, fills in names, parameters and module, and only then awakens
 * the root. Starting is a separate step, RunStarts, so a test can subscribe in between and catch
 * what fires at start. The storage outlives a restart, which is how a second run sees the flags of
 * the first. The last test repeats this with objects loaded from a scene file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Contexts.h"
#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "foundation/notifications/NotificationBehaviour.h"
#include "foundation/notifications/NotificationBehaviourSaverListener.h"
#include "foundation/notifications/NotificationIngameProvider.h"
#include "foundation/notifications/NotificationTypes.h"
#include "foundation/persistence/PersistenceTypes.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Game::Notifications {
namespace {

using Data::Persistence::PersistentDataModule;
using Data::Persistence::PersistentDataParameterBoolAsset;
using Data::Persistence::Testing::MemoryDataManager;
using Data::Persistence::Testing::PersistenceWorld;

// The stored flags are found again by parameter name alone, so both runs must use the same names:
// "Shop" gives "Shop_CanShow" and "Shop_IsWatched".
std::shared_ptr<const PersistentDataParameterBoolAsset> Parameter(std::string name) {
    auto asset = std::make_shared<PersistentDataParameterBoolAsset>();
    asset->parameterName = std::move(name);
    return asset;
}

// A provider object with one child per notification name, each with its saver listener, over one module.
class NotificationsTest : public ::testing::Test {
protected:
    // Awaken comes last because the components need their names, parameters and module by then.
    // RunStarts is left to the test, which may want to subscribe first.
    void Build(std::initializer_list<const char*> names) {
        module = &game.AddModule("Notifications", storage);
        Engine::SceneObject& root = game.world->CreateDormant("Badges", nullptr, *game.scene);
        provider = &root.AddComponent<NotificationIngameProvider>();
        for (const char* name : names) {
            Engine::SceneObject& child = game.world->CreateDormant(name, &root, *game.scene);
            child.AddComponent<NotificationBehaviour>().eventName = name;
            auto& listener = child.AddComponent<NotificationBehaviourSaverListener>();
            listener.canShow = Parameter(std::string(name) + "_CanShow");
            listener.isWatched = Parameter(std::string(name) + "_IsWatched");
            listener.Inject(module);
        }
        game.world->Awaken(root);
    }
    // Ends the run and starts the next one over the same storage.
    void Restart(std::initializer_list<const char*> names) {
        // The objects go before the module, since their listeners were given a pointer to it. The
        // storage is left alone and carries the flags into the next run.
        game.world->DestroyImmediate(provider->gameObject());
        game.Remove(*module);
        Build(names);
    }
    // Subscribes a counter through the provider, as a badge would.
    int& Count(const char* name) {
        // A std::map does not move its elements when others are added, so the reference held by
        // the handler stays valid while further names are counted. It ends with counts.clear().
        int& count = counts[name];
        provider->AddNotification(name, [&count] { ++count; });
        return count;
    }

    // Declared before the game so that it is destroyed after the modules that save into it.
    MemoryDataManager storage;
    PersistenceWorld game;
    PersistentDataModule* module = nullptr;
    NotificationIngameProvider* provider = nullptr;
    std::map<std::string, int> counts;
};

TEST_F(NotificationsTest, BecomingShowableFiresOnlyWhenUnwatchedAndAlwaysSaves) {
    struct Case {
        const char* name;
        bool watched;
        int fired;
    };
    for (const Case c : {Case{"unwatched", false, 1}, Case{"watched", true, 0}}) {
        SCOPED_TRACE(c.name);
        Build({"Hints"});
        game.world->RunStarts();
        if (c.watched) {
            provider->SetNotificationAsWatched("Hints");
        }
        int& fired = Count("Hints");
        // Read after the watched mark, so that a save made by that call is not counted below.
        const int saves = storage.saves;
        provider->SetNotificationCanShowState("Hints", true);
        EXPECT_EQ(fired, c.fired);
        // The save happens in both cases, even when the watched flag keeps the handlers silent.
        EXPECT_EQ(storage.saves, saves + 1);
        provider->DoNotification("Hints");
        EXPECT_EQ(fired, 2 * c.fired) << "DoNotification fires the same way";
        // Both cases share one fixture, so each is taken down here. The counters are cleared after
        // the provider is destroyed, because its handlers refer to them. Without clearing the
        // stored data, the second case would begin with "Hints" already showable.
        game.world->DestroyImmediate(provider->gameObject());
        game.Remove(*module);
        storage.stored.clear();
        counts.clear();
    }
}

TEST_F(NotificationsTest, AfterARestartAShowableUnwatchedNotificationFiresWhenTheProviderStarts) {
    Build({"Shop", "Map", "Quiet"});
    game.world->RunStarts();
    provider->SetNotificationCanShowState("Shop", true);
    provider->SetNotificationCanShowState("Map", true);
    // The first run ends with "Shop" showable and unwatched, "Map" showable and watched, and
    // "Quiet" with neither flag set.
    provider->SetNotificationAsWatched("Map");

    Restart({"Shop", "Map", "Quiet"});
    // Subscribing has to happen before RunStarts: the event is raised during the start, and a
    // later handler would miss it.
    int& shop = Count("Shop");
    int& map = Count("Map");
    int& quiet = Count("Quiet");
    game.world->RunStarts();
    EXPECT_EQ(shop, 1) << "showable and unwatched: fires at start for handlers subscribed by then";
    EXPECT_EQ(map, 0) << "watched stays silent";
    EXPECT_EQ(quiet, 0);
    provider->SetNotificationCanShowState("Map", true);
    EXPECT_EQ(map, 0) << "watching is never undone";
}

TEST_F(NotificationsTest, UnknownNamesAreIgnoredByEveryOperation) {
    Build({"Hints"});
    game.world->RunStarts();
    const int saves = storage.saves;
    provider->DoNotification("Nope");
    provider->SetNotificationAsWatched("Nope");
    provider->SetNotificationCanShowState("Nope", true);
    // For an unknown name the returned handle tests false, which is how a caller learns that
    // nothing was subscribed.
    EXPECT_FALSE(provider->AddNotification("Nope", [] {}));
    EXPECT_FALSE(provider->RemoveNotification("Nope", Engine::EventHandle{1}));
    EXPECT_EQ(storage.saves, saves);

    int& hints = Count("Hints");
    // Adds 10 rather than 1, so a handler that survived its removal would show up as 11 instead of
    // 1.
    const Engine::EventHandle handle = provider->AddNotification("Hints", [&hints] { hints += 10; });
    EXPECT_TRUE(provider->RemoveNotification("Hints", handle));
    provider->SetNotificationCanShowState("Hints", true);
    EXPECT_EQ(hints, 1);
}

TEST_F(NotificationsTest, ADuplicateNameKeepsTheFirstAndInactiveChildrenAreLeftOut) {
    // Built by hand because Build uses one string for both object and event; here two objects must
    // share an event name. No saver listeners are needed, as only the flags in memory are read.
    module = &game.AddModule("Notifications", storage);
    Engine::SceneObject& root = game.world->CreateDormant("Badges", nullptr, *game.scene);
    provider = &root.AddComponent<NotificationIngameProvider>();
    Engine::SceneObject& first = game.world->CreateDormant("First", &root, *game.scene);
    first.AddComponent<NotificationBehaviour>().eventName = "Same";
    Engine::SceneObject& second = game.world->CreateDormant("Second", &root, *game.scene);
    auto& duplicate = second.AddComponent<NotificationBehaviour>();
    duplicate.eventName = "Same";
    Engine::SceneObject& hidden = game.world->CreateDormant("Hidden", &root, *game.scene);
    auto& inactive = hidden.AddComponent<NotificationBehaviour>();
    inactive.eventName = "Hidden";
    // Must come before Awaken, which is when the provider gathers the names of its children.
    hidden.SetActive(false);
    const Engine::CaptureSink log;
    game.world->Awaken(root);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Same' on 'Second'"));

    provider->SetNotificationCanShowState("Same", true);
    EXPECT_TRUE(first.GetComponent<NotificationBehaviour>()->CanShow());
    EXPECT_FALSE(duplicate.CanShow());
    // The name of an inactive child acts like an unknown one: the call returns quietly and the
    // flag stays unset.
    provider->SetNotificationCanShowState("Hidden", true);
    EXPECT_FALSE(inactive.CanShow());
}

TEST(NotificationsSceneTest, ASceneFileWiresBadgesToTheModuleAndTheyPersist) {
    PersistenceWorld game;
    Engine::TypeRegistry types;
    Engine::RegisterDiTypes(types);
    Data::Persistence::RegisterFoundationPersistenceTypes(types);
    RegisterFoundationNotificationsTypes(types);
    Engine::AssetDatabase assets(Data::Persistence::Testing::TestData(""), types);
    game.world->Set<Engine::AssetDatabase>(&assets);
    Engine::InjectionRoot injection(*game.world);
    const Engine::SceneLoader loader(assets);
    const auto load = [&] {
        // The callback passes the loaded objects to the injection root, which does the wiring that
        // Build does by hand with Inject.
        return &loader.Load(*game.world, "scenes/Badges.scene.json", -1,
                            [&](Engine::Scene& s, const std::vector<Engine::SceneObject*>& objects) {
                                injection.PrepareObjects(s, objects);
                            });
    };

    Engine::Scene* scene = load();
    game.world->RunStarts();
    auto* provider = game.world->FindObjectOfType<NotificationIngameProvider>();
    ASSERT_NE(provider, nullptr);
    provider->SetNotificationCanShowState("NewHint", true);
    game.world->UnloadScene(*scene);

    scene = load();
    // The earlier pointer belonged to the unloaded scene, so the provider is looked up anew. The
    // new copy can know that "NewHint" is showable only from state that outlived the first copy's
    // objects.
    provider = game.world->FindObjectOfType<NotificationIngameProvider>();
    int fired = 0;
    provider->AddNotification("NewHint", [&fired] { ++fired; });
    game.world->RunStarts();
    EXPECT_EQ(fired, 1);
    game.world->UnloadScene(*scene);
}

}  // namespace
}  // namespace Zundrel::Game::Notifications
