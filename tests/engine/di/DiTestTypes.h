#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/Contexts.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::DiTest {

inline std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/di";
}

// What happened, in order: "made X", "Awake X", "deleted X".
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual IClock* Clock() const = 0;
};
class IFlushable {
public:
    virtual ~IFlushable() = default;
};
class IAudio {
public:
    virtual ~IAudio() = default;
    virtual IClock* Clock() const = 0;
};
class IHints {
public:
    virtual ~IHints() = default;
};

class ManualClock final : public IClock {
public:
    ManualClock() { Events().push_back("made ManualClock"); }
    ~ManualClock() override { Events().push_back("deleted ManualClock"); }
    double Now() const override { return 0.0; }
};

class Logger final : public ILogger, public IFlushable {
public:
    Logger() { Events().push_back("made Logger"); }
    ~Logger() override { Events().push_back("deleted Logger"); }
    void Inject(IClock* clock) { clock_ = clock; }
    IClock* Clock() const override { return clock_; }

private:
    IClock* clock_ = nullptr;
};

class IA {
public:
    virtual ~IA() = default;
};
class IB {
public:
    virtual ~IB() = default;
};
class A final : public IA {
public:
    void Inject(IB*) {}
};
class B final : public IB {
public:
    void Inject(IA*) {}
};

// A service living on a template's object.
class AudioPlayer final : public Component, public IAudio {
public:
    void Inject(IClock* clock) { clock_ = clock; }
    void Awake() override {
        Events().push_back(std::string("Awake AudioPlayer") + (clock_ != nullptr ? " injected" : ""));
    }
    IClock* Clock() const override { return clock_; }

private:
    IClock* clock_ = nullptr;
};

// Uses both kinds of injection, and an optional one of each.
class Guard final : public Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Guard::logger);
        f.InjectOptional(&Guard::fieldHints);
    }
    void Inject(IClock* c, OptionalDependency<IHints> h) {
        clock = c;
        methodHints = h;
        Events().push_back("Inject Guard on " + gameObject().name);
    }
    void Awake() override {
        injectedAtAwake = clock != nullptr && logger != nullptr;
        Events().push_back("Awake Guard on " + gameObject().name);
    }

    ILogger* logger = nullptr;
    IHints* fieldHints = nullptr;
    IClock* clock = nullptr;
    IHints* methodHints = nullptr;
    bool injectedAtAwake = false;
};

// Needs only the clock.
class Watch final : public Component {
public:
    void Inject(IClock* c) { clock = c; }
    IClock* clock = nullptr;
};

// Two services on templates of their own that inject each other, as a game's controls and its cutscenes do.
class IControls {
public:
    virtual ~IControls() = default;
};
class ICutscenes {
public:
    virtual ~ICutscenes() = default;
};
class Controls final : public Component, public IControls {
public:
    void Inject(ICutscenes* c) { cutscenes = c; }
    void Awake() override { Events().push_back("Awake Controls"); }
    ICutscenes* cutscenes = nullptr;
};
class Cutscenes final : public Component, public ICutscenes {
public:
    void Inject(IControls* c) { controls = c; }
    void Awake() override { Events().push_back("Awake Cutscenes"); }
    IControls* controls = nullptr;
};

class GameInstaller final : public Installer {
public:
    AssetRef<Template> audio;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audio", &GameInstaller::audio);
    }
    void InstallBindings(Container& c) override {
        c.Bind<IClock>().To<ManualClock>().AsSingle();
        c.Bind<IAudio>().FromComponentInNewPrefab(audio).AsSingle();
    }
};

class LevelInstaller final : public Installer {
public:
    bool eager = false;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eager", &LevelInstaller::eager);
    }
    void InstallBindings(Container& c) override {
        auto binding = c.Bind<ILogger>().To<Logger>().AsSingle();
        if (eager) {
            binding.NonLazy();
        }
    }
};

inline void RegisterTestTypes(TypeRegistry& types) {
    RegisterDiTypes(types);
    RegisterInjectableComponent<AudioPlayer>(types, "AudioPlayer");
    RegisterInjectableComponent<Guard>(types, "Guard");
    RegisterInjectableComponent<Watch>(types, "Watch");
    RegisterInjectableComponent<Controls>(types, "Controls");
    RegisterInjectableComponent<Cutscenes>(types, "Cutscenes");
    RegisterInjectableComponent<GameInstaller>(types, "GameInstaller");
    RegisterInjectableComponent<LevelInstaller>(types, "LevelInstaller");
}

}  // namespace Zundrel::Engine::DiTest
