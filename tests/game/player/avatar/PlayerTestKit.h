/*
 * Builds the small world in which the player's tests run, together with fakes for the services and
 * components around the player. PlayerWorld ties physics, tweens and the task scheduler to one
 * frame loop, and its container injects the services while levels load and templates are
 * instantiated. Time passes only when a test calls Frames or Seconds. The fakes finish their tasks
 * at once and keep counts or records in public fields, so a test can read a result straight after
 * the call that caused it.
 */
#pragma once

// Fakes of the player's neighbours and a small world with physics, tweens and waits, shared by the
// player's tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Contexts.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTypes.h"
#include "foundation/settings/Settings.h"
#include "foundation/time/MainCancellationTokenProvider.h"
#include "foundation/time/TimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/IBone.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/avatar/Player.h"
#include "game/player/avatar/PlayerTypes.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/world/interface/FollowTransformSmooth.h"
#include "game/world/interface/INoiseManager.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::Player::Testing {

using Engine::Vector3;

inline std::filesystem::path SourceDir() {
    return Zundrel::Testing::SourceDir();
}

// Every type the player's scenes and templates name.
inline Engine::TypeRegistry& Types() {
    // Filled on first use and then shared by both asset databases of every fixture in the process;
    // the lambda finishes the registrations before anyone can see the registry.
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterPhysicsTypes(t);
        Engine::RegisterAnimationTypes(t);
        Engine::RegisterUiTypes(t);
        Engine::RegisterNavigationTypes(t);
        RegisterGamePlayerTypes(t);
        return t;
    }();
    return types;
}

// An on-screen button that counts what it was asked and raises its action when forced.
class FakeInputView final : public Views::Input::IGameInputView {
public:
    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    // The overloads with a time or a window forward here, so a show counts once whichever form is
    // called.
    Engine::Task<> Show(Engine::CancellationToken) override {
        ++shows;
        return Engine::CompletedTask();
    }
    Engine::Task<> Show(float, Engine::CancellationToken) override { return Show({}); }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken) override { return Show({}); }
    // The timed overload forwards here too, so it also counts once.
    Engine::Task<> Hide(Engine::CancellationToken) override {
        ++hides;
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { return Hide({}); }
    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    // A reference cannot be null, so code that asks for the transform fails loudly instead of
    // working on a wrong object.
    Engine::Transform& Transform() const override { throw std::logic_error("no transform"); }
    bool Visible() const override { return true; }
    Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string&) override {}
    // Subscribers of OnActionBegin run inside this call, as they would for a press. The count is
    // raised first, so they already see it.
    void ForceAction() override {
        ++forced;
        onActionBegin_.Invoke();
    }
    void CanInteract(bool) override {}

    int forced = 0;
    int shows = 0;
    int hides = 0;

private:
    Engine::Event<> onShow_, onHide_, onActionBegin_;
};

// Offers three working buttons: stand up, bend down and pause. The other views are null and the
// view list is empty, so code under test has to manage without them.
class FakeInputController final : public Input::IGameInputController {
public:
    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return nullptr; }
    Views::Input::IGameLookInputView* LookInput() const override { return nullptr; }
    Views::Input::IGameInputView* InteractInputView() const override { return nullptr; }
    Views::Input::IGameInputView* DropItemInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HintInputView() const override { return nullptr; }
    Views::Input::IGameInputView* StandUpInputView() const override { return &standUp; }
    Views::Input::IGameInputView* BendDownInputView() const override { return &bendDown; }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return &pause; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return nullptr; }
    Views::Input::IGameInputView* TrapInputView() const override { return nullptr; }
    Views::Input::IGameInputView* CheaterInputView() const override { return nullptr; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return views_; }

    // Mutable because the getters are const and still hand out pointers through which the buttons
    // are changed.
    mutable FakeInputView standUp, bendDown, pause;

private:
    std::vector<Engine::Ref<Views::View>> views_;
};

// The shared controls manager, its scheme the fake controller.
class FakeInputManager final : public Input::Testing::FakeGameInputControllerManager {
public:
    FakeInputController controller;

    // The pointer belongs to the base class, so it is set in the constructor body, when the
    // controller member already exists.
    FakeInputManager() { currentController = &controller; }
};

// The shared audio fake; remembers the sound names asked for, in order ("2D:name" or "3D:name").
class FakeAudio final : public Audio::Testing::FakeAudioProvider {
public:
    std::vector<std::string> played;

    FakeAudio() {
        // The hook keeps a pointer to this object, so a copy of the fake would go on writing into
        // the list of the original.
        onCall = [this](const Audio::Testing::AudioCall& call) {
            // Calls that name no sound leave no entry, so the list can be compared as a whole.
            if (call.sound.empty()) {
                return;
            }
            // Tested before the prefixes, because "PlaySound" also starts with "Play" and would
            // otherwise be filed as 3D. PlaySound with CratePush gives "2D:CratePush"; another
            // method starting with "Play" gives "3D:CratePush".
            if (call.method == "PlaySound") {
                played.push_back("2D:" + call.sound);
            } else if (call.method.starts_with("Play") || call.method.starts_with("CheckSoundBarrier")) {
                played.push_back("3D:" + call.sound);
            }
        };
    }
};

class FakeNoise final : public Environment::Noise::INoiseManager {
public:
    bool SilentMode() const override { return false; }
    void SetSilentMode(bool) override {}
    // Forwards without the third argument, so both forms leave one entry in the same list.
    void AddNoise(Vector3 position, Environment::Noise::NoiseIntensity intensity, float) override {
        AddNoise(position, intensity);
    }
    // Keeps the intensity and drops the position. It does not raise onNoise; a test that wants
    // listeners to hear a noise has to invoke that event itself.
    void AddNoise(Vector3, Environment::Noise::NoiseIntensity intensity) override {
        added.push_back(intensity);
    }
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise;
    }
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise;
    std::vector<Environment::Noise::NoiseIntensity> added;
};

// A hand that holds one pretend item; drops count and end at once.
class FakeGrabber final : public Engine::Component, public IItemsGrabber {
public:
    Engine::Event<Interaction::IGrabbable*>& OnItemGrabbed() override { return grabbed_; }
    Engine::Event<>& OnItemDropped() override { return dropped_; }
    bool CarryingItem() const override { return carrying; }
    // Stays null even while carrying is true, because the pretend item is just a flag.
    Interaction::IGrabbable* CurrentItem() const override { return nullptr; }
    void SetCurrentItem(Interaction::IGrabbable*) override {}
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(Interaction::IGrabbable*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void FastGrabItem(Interaction::IGrabbable*, Engine::CancellationToken) override {}
    // Ignores the token and shares the other form's count and event.
    Engine::Task<> DropItem(Engine::CancellationToken) override { return DropItem(); }
    // Counts every request but raises the event only with an item in hand. Two drops that start
    // with carrying set give drops = 2 and one event.
    Engine::Task<> DropItem() override {
        ++drops;
        if (carrying) {
            // Raised before the flag is cleared, so a listener that asks CarryingItem during the
            // event still gets true.
            dropped_.Invoke();
        }
        carrying = false;
        return Engine::CompletedTask();
    }
    void OnConsumeItem() override {}

    bool carrying = false;
    int drops = 0;

private:
    Engine::Event<Interaction::IGrabbable*> grabbed_;
    Engine::Event<> dropped_;
};

// Counts how often selecting is begun and stopped. It holds no selection and raises neither of its
// events itself.
class FakeSelector final : public Engine::Component, public IItemsSelector {
public:
    Interaction::ISelectable* ItemSelected() const override { return nullptr; }
    const Engine::RaycastHit& LastHit() const override { return hit_; }
    Engine::Event<>& OnItemSelected() override { return selected_; }
    Engine::Event<>& OnItemUnselected() override { return unselected_; }
    void UnselectItem() override {}
    void Begin() override { ++begins; }
    void Stop() override { ++stops; }
    void SelectItem(Interaction::ISelectable*) override {}

    int begins = 0;
    int stops = 0;

private:
    Engine::RaycastHit hit_;
    Engine::Event<> selected_, unselected_;
};

// Remembers the visibility and nothing else. Alive and CanBeCatched answer true whatever state the
// player is in, so the player itself has to be asked for those.
class FakeTarget final : public Engine::Component, public IA::ITarget {
public:
    Engine::Event<>& OnBeCatched() override { return caught_; }
    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    bool Alive() const override { return true; }
    int MaskedToEnemiesWithLevel() const override { return 0; }
    void SetMaskedToEnemiesWithLevel(int) override {}
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        return true;
    }
    void OnCatch(Engine::Transform&) override {}
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return nullptr; }
    Engine::Transform* FeetPosition() const override { return nullptr; }
    Engine::Collider* Collider() const override { return nullptr; }

    bool visible = false;

private:
    Engine::Event<> caught_;
};

// A follower that jumps at once to what it is asked to follow and notes the calls.
class FakeFollowSmooth final : public Environment::FollowTransformSmooth {
public:
    // A single jump: the position is taken now, with the offset added along the world axes, and
    // the object does not follow afterwards. The rotation stays as it was.
    Engine::Task<> AttachToTransform(Engine::Transform& t, Vector3 offset, float time,
                                     Engine::CancellationToken) override {
        calls.push_back("Attach");
        transform().SetPosition(t.position() + offset);
        attachTime = time;
        attached = true;
        return Engine::CompletedTask();
    }
    // Differs from the plain attach in that the rotation is copied too, and it is noted under its
    // own name so that tests can tell the two apart.
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform& t, Vector3 offset, float time,
                                            Engine::CancellationToken) override {
        calls.push_back("AttachAndCopy");
        transform().SetPositionAndRotation(t.position() + offset, t.rotation());
        attachTime = time;
        attached = true;
        return Engine::CompletedTask();
    }
    // Noted only; position, time and the attached flag stay as they were.
    Engine::Task<> SetTransformToFollow(Engine::Transform&, Vector3, float,
                                        Engine::CancellationToken) override {
        calls.push_back("SetTransformToFollow");
        return Engine::CompletedTask();
    }
    void Disattach() override {
        calls.push_back("Disattach");
        attached = false;
    }
    void JumpToTarget() override {}
    // Left out of the call list, so a change of stance does not disturb tests that compare that
    // list exactly.
    void SetTransformToFollowPosition(Vector3 pos) override { eyePoint = pos; }

    std::vector<std::string> calls;
    Vector3 eyePoint{0.0f};
    float attachTime = 0.0f;
    bool attached = false;
};

// Counts the starts and moves nothing, so a death can be checked without a travelling camera.
class FakeFollowRagdoll final : public Environment::FollowRagdoll {
public:
    void StartCamera() override { ++starts; }
    int starts = 0;
};

// Keeps the last transform it was given; null means that it was given none, or null itself.
class FakeLookAt final : public Environment::LookAtTransform {
public:
    void SetTransformToFollow(Engine::Transform* t) override { target = t; }
    Engine::Transform* target = nullptr;
};

// A ragdoll bone that notes its switches and pushes.
class FakeBone final : public Engine::Component, public Character::IBone {
public:
    Engine::Transform& BoneTransform() const override { return transform(); }
    // Leaves the bone kinematic, as RestoreBone does. The field starts as false, so a true shows
    // that one of these calls or SetKinematic was made.
    void Initialize() override {
        ++initialized;
        kinematic = true;
    }
    void RestoreBone() override {
        ++restored;
        kinematic = true;
    }
    // Records the push without moving anything. All forces are kept, but only the mode of the
    // latest one.
    void PushForce(Vector3 force, Engine::ForceMode mode) override {
        pushes.push_back(force);
        lastMode = mode;
    }
    bool Kinematic() const override { return kinematic; }
    void SetKinematic(bool value) override { kinematic = value; }

    int initialized = 0;
    int restored = 0;
    bool kinematic = false;
    std::vector<Vector3> pushes;
    // Starts as a mode other than Impulse, so that an expected Impulse has to come from a push.
    Engine::ForceMode lastMode = Engine::ForceMode::Force;
};

// One world with the frame loop, physics, tweens and the task scheduler, and the services the player's
// components receive. Frames are 1/60 s unless told otherwise.
class PlayerWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The members below are complete by now, so their addresses can be bound. Derived fixtures run
    // their constructors after this one and can therefore load levels and spawn templates with the
    // services in place.
    PlayerWorld() {
        // A fixed starting mode; tests about the difficulty set their own before they spawn.
        settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Medium);
        physics.Install(loop);
        tweens.Install(world, loop);
        // Makes the game's data reachable through the world; the test levels are in a database of
        // their own that LoadLevel uses.
        world.Set<Engine::AssetDatabase>(&data);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&timeAdapter);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Zundrel::Data::ISettings>().FromInstance(&settings);
        container.Bind<Input::IGameInputControllerManager>().FromInstance(&input);
        container.Bind<Audio::IAudioProvider>().FromInstance(&audio);
        container.Bind<Environment::Noise::INoiseManager>().FromInstance(&noise);
    }
    // Unloads the scenes while the members are still alive, so that components can reach the
    // services, physics and tweens as they go.
    ~PlayerWorld() override {
        std::vector<Engine::Scene*> loaded;
        for (const auto& s : world.scenes()) {
            // Collected first, because unloading changes the list that this loop walks through.
            loaded.push_back(s.get());
        }
        for (Engine::Scene* s : loaded) {
            // The persistent scene stays until the world itself is destroyed; it holds the time
            // adapter.
            if (s != &world.persistentScene()) {
                world.UnloadScene(*s);
            }
        }
    }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            loop.Step(dt);
        }
    }
    // Rounds to the nearest whole frame. With the float frame length 0.15 s comes out just under 9
    // frames, and without the added 0.5 the cast would cut it to 8. Less than half a frame steps
    // nothing.
    void Seconds(double seconds, float dt = kFrame) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }

    // Injects the services into every component of the objects, as the container does before Awake.
    Engine::BeforeAwake Injection() {
        return [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
            container.InjectObjects(objects);
        };
    }
    // A level of the test data (tests/data/game/player/...).
    Engine::Scene& LoadLevel(const std::string& path) {
        return Engine::SceneLoader(levels).Load(world, path, -1, Injection());
    }
    // The player template of the game's data, placed in the scene.
    Player& SpawnTemplate(Engine::Scene& scene) {
        // Read from the game's real data, so the tests run on the template's own values and notice
        // when they change.
        auto playerTemplate = data.Load<Engine::Template>("player/Player.template.json");
        Engine::SceneObject& root = Engine::Instantiate(world, *playerTemplate, scene, Injection());
        // The Player component is expected on the template's root object, not on a child.
        Player* player = root.GetComponent<Player>();
        EXPECT_NE(player, nullptr);
        return *player;
    }

    // Order matters from here on: members are built from top to bottom and destroyed in reverse.
    // The log and the services come before the world, so they outlive the components that are
    // destroyed with it.
    Engine::CaptureSink log;
    Zundrel::Data::Settings settings;
    Utils::MainCancellationTokenProvider tokens;
    FakeInputManager input;
    FakeAudio audio;
    FakeNoise noise;
    // Stands before the container, the loop, the scheduler and physics, which are all built on it
    // and have to be gone before it is.
    Engine::World world;
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    // Links the scheduler to the loop, so that waiting tasks resume as frames are stepped; it
    // needs both and therefore follows them.
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::PhysicsWorld physics{world};
    Engine::TweenManager tweens;
    Engine::AssetDatabase data{SourceDir() / "data", Types()};
    Engine::AssetDatabase levels{SourceDir() / "tests" / "data" / "game" / "player", Types()};
    // A reference to a component owned by the world. It is created in the persistent scene, so
    // unloading the levels in the destructor does not take it away while other components may
    // still use it.
    Utils::TimeAdapter& timeAdapter = world.CreateObject("TimeAdapter", nullptr, &world.persistentScene())
                                          .AddComponent<Utils::TimeAdapter>();
};

}  // namespace Zundrel::Game::Player::Testing
