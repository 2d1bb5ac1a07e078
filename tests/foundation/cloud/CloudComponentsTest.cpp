/*
 * Checks the pieces around a cloud backend without having one. The two listener components take
 * events from a cloud service and pass them to a companion on the same object, which is tested
 * with a fake service and a counting view. The storage, authenticator and cloud base classes are
 * tested through small subclasses that leave the backend calls empty, so the tests raise outcomes
 * by hand and watch which events follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "foundation/cloud/CloudImplementation.h"
#include "foundation/cloud/CloudListeners.h"
#include "foundation/cloud/ServerAuthenticatorService.h"
#include "foundation/cloud/ServerStorageService.h"

namespace Zundrel::Data::Persistence {
namespace {

// The three events are public members, so a test can raise them directly and count their
// subscribers. The other answers are inert: null, zero, false or empty.
class FakeCloudService final : public ICloudService {
public:
    IServerAuthenticatorService* Auth() override { return nullptr; }
    IServerStorageService* Storage() override { return nullptr; }
    Engine::Event<>& OnReadyToUseEvent() override { return ready; }
    Engine::Event<>& OnMerge() override { return merge; }
    Engine::Event<>& OnRegisterEvent() override { return registered; }
    int SaveVersion() const override { return 0; }
    bool ReadyToUse() const override { return false; }
    bool Enabled() const override { return false; }
    std::string ID() const override { return {}; }
    void Check() override {}
    void LoadData() override {}
    void SaveData() override {}
    void SaveData(const CloudDictionary&) override {}
    const CloudData& ReceiveData() const override { return received; }

    Engine::Event<> ready, merge, registered;
    CloudData received;
};

// Stands for a currency display whose values come from persistent values.
class WalletView final : public Engine::Component, public ICloudMergeListener, public ICloudRegisterListener {
public:
    void Refresh() override { ++refreshed; }
    void OnRegister() override { ++registrations; }
    int refreshed = 0;
    int registrations = 0;
};

class CloudComponentsTest : public ::testing::Test {
protected:
    // An object with the given components, injected before it awakes as a scene load does.
    template <class... T>
    Engine::SceneObject& Spawn(Engine::Container& with) {
        // The fold below adds and injects the components in the order of the template arguments.
        // All of them are in place before the object awakes, so a listener can find its companion
        // whatever the order.
        Engine::SceneObject& object = world.CreateDormant("Wallet", nullptr, level);
        (with.Inject(object.AddComponent<T>()), ...);
        world.Awaken(object);
        return object;
    }

    // Declared before the world so that it is destroyed after it, and listeners still alive then
    // can unsubscribe from events that exist.
    FakeCloudService service;
    Engine::World world;
    Engine::Scene& level = world.CreateScene("Level");
    // Two containers over one world: a test binds the cloud service in the first and leaves the
    // second without it, to compare both set-ups.
    Engine::Container bound{world};
    Engine::Container dormant{world};
};

TEST_F(CloudComponentsTest, TheListenersPassMergeAndRegistrationToTheirCompanionUntilDestroyed) {
    bound.Bind<ICloudService>().FromInstance(&service);
    Engine::SceneObject& object = Spawn<WalletView, CloudMergerListener, CloudRegisterListener>(bound);
    auto* view = object.GetComponent<WalletView>();
    // The listener has found the view by itself; the test never assigns the field.
    EXPECT_EQ(object.GetComponent<CloudMergerListener>()->cloudMergeListener, view);

    service.merge.Invoke();
    service.registered.Invoke();
    EXPECT_EQ(view->refreshed, 1);
    EXPECT_EQ(view->registrations, 1);

    // The service outlives the object here, so a handler left behind would later call into a
    // destroyed component. Counts of zero show that both were removed.
    world.DestroyImmediate(object);
    EXPECT_EQ(service.merge.Count(), 0u);
    EXPECT_EQ(service.registered.Count(), 0u);
}

TEST_F(CloudComponentsTest, WithoutACompanionOrWithoutACloudServiceNothingIsSubscribed) {
    bound.Bind<ICloudService>().FromInstance(&service);
    // The service is bound, so the absent view is the sole reason for staying unsubscribed.
    Engine::SceneObject& lonely = Spawn<CloudMergerListener, CloudRegisterListener>(bound);
    EXPECT_EQ(service.merge.Count(), 0u);
    EXPECT_EQ(service.registered.Count(), 0u);
    world.DestroyImmediate(lonely);

    // As the game ships: no cloud service is bound at all.
    Engine::SceneObject& unbound = Spawn<WalletView, CloudMergerListener, CloudRegisterListener>(dormant);
    // An unbound service leaves the field null and injection does not throw, so the dependency is
    // optional. Destroying the object must then work without a service to unsubscribe from.
    EXPECT_EQ(unbound.GetComponent<CloudMergerListener>()->cloudService, nullptr);
    world.DestroyImmediate(unbound);
}

// The data calls do nothing, because the test drives the outcome methods of the base class
// directly.
class TestStorage final : public ServerStorageService {
public:
    void SaveData(const CloudDictionary&, const std::string&) override {}
    std::string LoadData(const std::string&) override { return {}; }
    void EraseData(const std::string&) override {}
};

TEST_F(CloudComponentsTest, EachStorageOutcomeRaisesItsOwnEvent) {
    TestStorage storage;
    // Plain function pointers rather than member pointers: GCC's bounds sanitizer misreads a table of
    // pointers to member functions.
    using Raise = void (*)(ServerStorageService&);
    using Listen = Engine::Event<>& (*)(ServerStorageService&);
// The lambdas capture nothing, which is what lets them convert to the plain function pointers
// above. The macro pastes in the method names, so a row holds a label, the method that raises and
// the event expected to follow.
#define ZUNDREL_CASE(text, raise, event)                                          \
    {                                                                             \
        text, [](ServerStorageService& s) { s.raise(); },                         \
            [](ServerStorageService& s) -> Engine::Event<>& { return s.event(); } \
    }
    const struct {
        const char* name;
        Raise raise;
        Listen event;
    } cases[] = {
        ZUNDREL_CASE("read canceled", OnReadCanceled, OnReadCanceledEvent),
        ZUNDREL_CASE("read faulted", OnReadFaulted, OnReadFaultedEvent),
        ZUNDREL_CASE("read completed", OnReadCompleted, OnReadSuccessEvent),
        ZUNDREL_CASE("retrieve data", OnRetrieveData, OnRetrieveDataEvent),
        ZUNDREL_CASE("retrieve null", OnRetrieveNull, OnRetrieveNullEvent),
        ZUNDREL_CASE("save canceled", OnSaveCanceled, OnSaveCanceledEvent),
        ZUNDREL_CASE("save faulted", OnSaveFaulted, OnSaveFaultedEvent),
        ZUNDREL_CASE("save completed", OnSaveCompleted, OnSaveSuccessEvent),
    };
#undef ZUNDREL_CASE
    // One counter per row, in the order of the table.
    std::vector<int> heard(std::size(cases), 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The index is captured by value because the loop changes it. All listeners are attached
        // before anything is raised, so an outcome that raises a wrong event is noticed.
        cases[i].event(storage).Add([&heard, i] { ++heard[i]; });
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].raise(storage);
        for (size_t j = 0; j < std::size(cases); ++j) {
            // Outcomes are raised one after another and the counters are not cleared. After the
            // row with index 2 they must read 1, 1, 1, 0, 0, 0, 0, 0; a wrong or doubled event
            // breaks that staircase.
            EXPECT_EQ(heard[j], j <= i ? 1 : 0) << cases[i].name << " -> " << cases[j].name;
        }
    }
}

class TestAuthenticator final : public ServerAuthenticatorService {
public:
    std::string ID() const override { return "player"; }
    void Authenticate() override {}
};

// Adds nothing, so the test sees the behaviour of CloudImplementation itself.
class TestCloud final : public CloudImplementation {};

TEST_F(CloudComponentsTest, SignInOutcomesRaiseTheirEventsAndTheDormantCloudReportsItselfOff) {
    TestAuthenticator auth;
    auth.OnSignInSuccesfull();  // no listener: nothing happens
    int canceled = 0, faulted = 0, success = 0;
    auth.OnSignInCanceledEvent().Add([&] { ++canceled; });
    auth.OnSignInFaultedEvent().Add([&] { ++faulted; });
    auth.OnSignInSuccessEvent().Add([&] { ++success; });
    auth.OnSignInCanceled();
    auth.OnSignInFault();
    // The second fault is deliberate: the distinct counts 1, 2 and 1 would expose events that were
    // swapped or raised just once.
    auth.OnSignInFault();
    auth.OnSignInSuccesfull();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(faulted, 2);
    EXPECT_EQ(success, 1);

    TestCloud cloud;
    // Even after the full sequence of calls the cloud stays uninitialized and logged out, while
    // CheckRegistration still answers true so that callers are not held up by it.
    cloud.Initialize();
    cloud.Login();
    cloud.Synchronize();
    EXPECT_FALSE(cloud.Enabled());
    EXPECT_TRUE(cloud.CheckRegistration());
    EXPECT_FALSE(cloud.Initialized());
    EXPECT_FALSE(cloud.Logged());
    EXPECT_FALSE(cloud.Logging());
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
