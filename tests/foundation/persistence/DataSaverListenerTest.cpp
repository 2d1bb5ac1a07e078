/*
 * Drives a DataSaverListener through a small pair of components: Counter raises the initialize and
 * save events, and CounterListener answers by copying a number between the component and a bound
 * persistent value. The fixture puts both on a dormant object, so fields and service are in place
 * before awakening. The tests follow the number through a module into memory storage and back,
 * check that destruction drops the subscriptions, and read the log when a service, a fitting value
 * type or a persisted component is absent.
 */
#include "foundation/interface/DataSaverListener.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

using Testing::MemoryDataManager;
using Testing::PersistenceWorld;

// A persisted component with one number.
class Counter final : public Engine::Component, public IPersistentDataSaver {
public:
    Engine::Event<>& OnInitialize() override { return onInitialize; }
    Engine::Event<>& OnSave() override { return onSave; }
    Engine::Event<> onInitialize;
    Engine::Event<> onSave;
    int value = 0;
};

class CounterListener final : public DataSaverListener {
public:
    Engine::AssetRef<PersistentDataParameterIntAsset> parameter;
    PersistentData<int>* data = nullptr;
    int initialized = 0;
    int saved = 0;

protected:
    void Initialized() override {
        ++initialized;
        // The default 11 counts only while nothing is stored under the label: the first run shows
        // 11, the run after the save shows 30.
        data = BindParameter(parameter, 11, "parameter");
        if (data != nullptr) {
            GetComponent<Counter>()->value = data->Content();
        }
    }
    void Save() override {
        ++saved;
        // The pointer is null before initializing and after a refused bind, so such a save is
        // counted but writes nothing.
        if (data != nullptr) {
            data->SetValue(GetComponent<Counter>()->value);
        }
    }
};

template <class A>
std::shared_ptr<const A> Named(std::string name) {
    auto asset = std::make_shared<A>();
    // The two asset kinds name their field differently; the constexpr branch drops the assignment
    // that would not compile for the other kind.
    if constexpr (std::is_same_v<A, PersistentDataParameterParentAsset>) {
        asset->parentName = std::move(name);
    } else {
        asset->parameterName = std::move(name);
    }
    return asset;
}

class DataSaverListenerTest : public ::testing::Test {
protected:
    struct Saved {
        Counter* counter;
        CounterListener* listener;
    };
    // With a null parentName the listener keeps no parent, so its label is the top-level "Count"
    // instead of "Room_Count".
    Saved Make(const char* parentName, ISaveLoadPersistanceService* service) {
        Engine::SceneObject& object = game.world->CreateDormant("Counter", nullptr, *game.scene);
        auto& counter = object.AddComponent<Counter>();
        auto& listener = object.AddComponent<CounterListener>();
        listener.parameter = Named<PersistentDataParameterIntAsset>("Count");
        if (parentName != nullptr) {
            listener.parent = Named<PersistentDataParameterParentAsset>(parentName);
        }
        listener.Inject(service);
        game.world->Awaken(object);
        return {&counter, &listener};
    }

    MemoryDataManager storage;
    PersistenceWorld game;
};

TEST_F(DataSaverListenerTest, LoadsOnTheFirstInitializeOnlyAndSavesTheModuleOnEverySave) {
    PersistentDataModule& module = game.AddModule("Counters", storage);
    const Saved s = Make("Room", &module);
    EXPECT_EQ(s.listener->initialized, 0);
    s.counter->onInitialize.Invoke();
    // The second event must change nothing, or the component's current value would be replaced by
    // the stored one.
    s.counter->onInitialize.Invoke();
    EXPECT_EQ(s.listener->initialized, 1);
    EXPECT_EQ(s.counter->value, 11) << "the default of a new value";

    s.counter->value = 30;
    // Taken as a baseline because a module may already have saved while it was being added.
    const int before = storage.saves;
    s.counter->onSave.Invoke();
    EXPECT_EQ(s.listener->saved, 1);
    EXPECT_EQ(storage.saves, before + 1);
    EXPECT_NE(storage.stored["Counters"].find("\"m_fullLabel\": \"Room_Count\""), std::string::npos)
        << "the value went under the parent";

    // From here on s is left alone, since its listener was bound through the module being
    // destroyed.
    game.Remove(module);
    PersistentDataModule& again = game.AddModule("Counters", storage);
    const Saved t = Make("Room", &again);
    t.counter->onInitialize.Invoke();
    EXPECT_EQ(t.counter->value, 30);
}

TEST_F(DataSaverListenerTest, DestroyingTheListenerUnsubscribesIt) {
    PersistentDataModule& module = game.AddModule("Counters", storage);
    const Saved s = Make(nullptr, &module);
    EXPECT_EQ(s.counter->onSave.Count(), 1u);
    // Only the listener component goes; the Counter stays alive, so its event counts can still be
    // read.
    game.world->DestroyImmediate(*s.listener);
    EXPECT_EQ(s.counter->onSave.Count(), 0u);
    EXPECT_EQ(s.counter->onInitialize.Count(), 0u);
}

TEST_F(DataSaverListenerTest, MissingPiecesAreLoggedNamingTheObjectAndFieldNotCrashed) {
    const Engine::CaptureSink log;
    const Saved noModule = Make(nullptr, nullptr);
    noModule.counter->onInitialize.Invoke();
    noModule.counter->onSave.Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "on 'Counter': no persistent-data module"));

    PersistentDataModule& module = game.AddModule("Counters", storage);
    // Claims "Count" as a bool first, so the listener's int request for the same label is refused.
    module.GetData("Count", true, nullptr);
    const Saved wrongType = Make(nullptr, &module);
    wrongType.counter->onInitialize.Invoke();
    EXPECT_EQ(wrongType.listener->data, nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "field 'parameter': the label 'Count' holds another kind"));

    // This object is live from the start, so the error is logged while the component is being
    // added.
    Engine::SceneObject& lonely = game.world->CreateObject("Lonely");
    lonely.AddComponent<CounterListener>();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "on 'Lonely': no persisted component"));
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
