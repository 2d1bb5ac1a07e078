/*
 * Tests guns, projectiles, shot targets and an ammunition box, with fakes for the player, input,
 * ads and messages. GunWorld builds a sleeping gun with its two buttons, and Grab() wakes it, runs
 * a frame and reports the grab. A change of ammunition shows in several places at once: the count,
 * the button text, two checkable events, the reaction updates and the audio calls. Tests therefore
 * clear the recorded lines and calls just before the act they examine. A shot is fired only if the
 * aiming ray meets a wall that is in reach but not too close, and the shot interval has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/IZundrelFactory.h"
#include "foundation/settings/Settings.h"
#include "game/interaction/weapons/BulletsContainer.h"
#include "game/interaction/weapons/GunKinds.h"
#include "game/interaction/weapons/Projectiles.h"
#include "game/interaction/weapons/WeaponReactions.h"
#include "game/interaction/weapons/WeaponTypes.h"
#include "game/world/interface/IHittableByProjectil.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/services/FakeAdsService.h"
#include "ui/framework/interface/GameView.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction::Weapons {
namespace {

using Testing::Lines;

// AddGun() turns this into the mask 1 << 9 for the aiming check, and Wall() puts its objects on
// the layer. A target left on another layer would not let the gun fire.
constexpr int kWallLayer = 9;

// The HUD message line: notes "message <text>".
class FakeMessageView final : public Views::GameView, public virtual Views::IGameMessageView {
public:
    Lines* lines = nullptr;

    void SetMessage(const std::string&) override {}
    Engine::Event<>& OnShowMessage() override { return shown_; }
    Engine::Task<> ShowMessage(const std::string& m, float, int, Engine::CancellationToken,
                               Engine::Color) override {
        return Note(m);
    }
    Engine::Task<> ShowMessage(const std::string& m, float, Engine::CancellationToken,
                               Engine::Color) override {
        return Note(m);
    }
    Engine::Task<> ShowMessage(const std::string& m, Engine::CancellationToken, Engine::Color) override {
        return Note(m);
    }

private:
    // All three ShowMessage() overloads end here, so a test sees the same line whichever one the
    // gun calls, and the caller never waits for the message to run out.
    Engine::Task<> Note(const std::string& message) {
        lines->push_back("message " + message);
        return Engine::CompletedTask();
    }
    Engine::Event<> shown_;
};

// A grab-drop reaction that notes each update the gun asks of it.
class NotingGrabDrop final : public OnGrabDrop {
public:
    Lines* lines = nullptr;
    void DoOnDrop() override {}
    void DoOnGrab() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override { lines->push_back("update"); }
};

// Writes the intensity as its enum number, so a medium noise appears as "noise 2".
class NotingNoise final : public Environment::Noise::INoiseManager {
public:
    Lines* lines = nullptr;
    bool SilentMode() const override { return false; }
    void SetSilentMode(bool) override {}
    // Passes on to the shorter overload, so either call leaves exactly one line.
    void AddNoise(Engine::Vector3 position, Environment::Noise::NoiseIntensity intensity, float) override {
        AddNoise(position, intensity);
    }
    void AddNoise(Engine::Vector3, Environment::Noise::NoiseIntensity intensity) override {
        lines->push_back("noise " + std::to_string(static_cast<int>(intensity)));
    }
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise;
    }
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise;
};

// Creates instances in the test's own world, where they can be looked up by name. It keeps only a
// reference, so the world must outlive it.
class Factory final : public Utils::IZundrelFactory {
public:
    explicit Factory(Engine::World& world) : world_(world) {}
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        return Engine::Instantiate(world_, source);
    }

private:
    Engine::World& world_;
};

// Built once, on first use, and shared afterwards. Reading the bullet template needs both sets:
// the physics types for its collider and rigidbody, and the weapon types for Projectil.
Engine::TypeRegistry& Types() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterPhysicsTypes(t);
        RegisterWeaponTypes(t);
        return t;
    }();
    return types;
}

// A gun in the hand of a player whose eye stands at (0, 1, 0) looking along +z, with its action and
// rewarded-video buttons on the scheme's controls; walls are on their own layer.
template <class Kind>
class GunWorld : public Testing::InteractionWorld {
protected:
    GunWorld() {
        // One physics step is 0.02 s, so a second of game time holds 50 steps.
        world.clock.fixedDeltaTime = 0.02f;
        // Ties physics to the fixture's loop, so running frames or seconds also moves projectiles
        // and reports their contacts.
        physics.Install(loop);
        Engine::SceneObject& eye = Object("Eye");
        eye.transform().SetPosition({0.0f, 1.0f, 0.0f});
        player.camera = &eye.AddComponent<Zundrel::Testing::FakeCamera>();
        action = &View("Action");
        reward = &View("Reward");
        scheme.action = action;
        scheme.reward = reward;
        inputs.currentController = &scheme;
        auto& message = Object("Messages").template AddComponent<FakeMessageView>();
        message.lines = &lines;
        canvas.views.push_back(&message);
        // The shown text differs from its key, so a test that reads "Aqui no" also proves that the
        // gun looked the message up.
        localization.table = {{"CANT_SHOOT", "Aqui no"}};

        // Set up asleep: the gun follows its buttons from its Awake.
        Engine::SceneObject& item = Object("Gun");
        item.SetActive(false);
        grabbable = &item.AddComponent<Testing::FakeGrabbableComponent>();
        actionButton = &item.AddComponent<ShowActionButtonOnGrabDrop>();
        rewardButton = &item.AddComponent<ShowRewardedVideoButtonOnGrabDrop>();
        // Both buttons get the services they share through their common base; what is particular
        // to each follows after the loop.
        for (ShowUIButtonOnGrabDrop* button :
             std::initializer_list<ShowUIButtonOnGrabDrop*>{actionButton, rewardButton}) {
            button->Inject(&inputs, &localization);
            button->conditions.emplace();
        }
        actionButton->ctProvider = &tokens;
        rewardButton->ctProvider = &tokens;
        rewardButton->adsService = &ads;
        item.AddComponent<NotingGrabDrop>().lines = &lines;
        gun = &AddGun(item);
    }
    void Wake() { gun->gameObject().SetActive(true); }
    // Hands the two buttons to the gun, so they must exist before this is called; the constructor
    // therefore calls it last. The event and sound names set here are the ones the tests look for.
    Kind& AddGun(Engine::SceneObject& item) {
        auto& g = item.AddComponent<Kind>();
        g.rechargedEventName = "GunLoaded";
        g.canBeFilledEventName = "GunCanBeFilled";
        g.rechargedSoundName = "GunHum";
        g.shootAudioName = "GunShot";
        g.cantShootHereText = "CANT_SHOOT";
        g.layersToCheckCanShoot = 1u << kWallLayer;
        g.rewardedVideoEvent = rewardButton;
        g.actionEvent = actionButton;
        g.audioProvider = &audio;
        g.player = &player;
        g.localizationService = &localization;
        g.canvasRoot = &canvas;
        g.checkableEventsProvider = &events;
        return g;
    }
    Testing::FakeInputView& View(const char* name) {
        auto& view = Object(name).template AddComponent<Testing::FakeInputView>();
        view.calls = &lines;
        return view;
    }
    // The distance is measured to the near face. The box is 0.1 thick and centred 0.05 further
    // away, so Wall("Close", 0.3) has its face at z = 0.3. It is centred at y = 1, level with the
    // eye, so the aiming ray meets it squarely.
    Engine::SceneObject& Wall(const char* name, float distance) {
        Engine::SceneObject& wall = Object(name);
        wall.SetLayer(kWallLayer);
        wall.transform().SetPosition({0.0f, 1.0f, distance + 0.05f});
        wall.AddComponent<Engine::BoxCollider>().size = {4.0f, 4.0f, 0.1f};
        // Brings the new collider into the physics world at once, because tests shoot right after
        // placing a wall, without a physics step in between.
        physics.SyncTransforms();
        return wall;
    }
    bool Achieved(const std::string& name) { return events.GetCheckableEvent(name)->Achieved(); }
    // Starts the objects, then gives the gun to the hand.
    void Grab() {
        // Whatever the gun should start with, such as bulletStartAmount or its settings, has to be
        // set before this call, since the gun loads itself between waking and the end of the first
        // frame.
        Wake();
        Frames(1);
        grabbable->onGrab.Invoke();
        actionButton->DoOnGrab();
        rewardButton->DoOnGrab();
    }
    // Cuts each method name to four letters, so every method that begins with Play reads as
    // "Play", followed by the sound name. Reading also empties the record, so a second call
    // returns only what came later.
    Lines Played() {
        Lines played;
        for (const auto& call : audio.calls) {
            played.push_back(call.method.substr(0, 4) + " " + call.sound);
        }
        audio.calls.clear();
        return played;
    }

    Engine::PhysicsWorld physics{world};
    Zundrel::Testing::FakePlayer player;
    Input::Testing::FakeGameInputControllerManager inputs;
    Testing::FakeScheme scheme;
    Localization::Testing::FakeLocalizationService localization;
    Services::Testing::FakeAdsService ads;
    CheckableEvents::CheckableEventsProvider events;
    Testing::FakeInputView* action = nullptr;
    Testing::FakeInputView* reward = nullptr;
    Testing::FakeGrabbableComponent* grabbable = nullptr;
    ShowActionButtonOnGrabDrop* actionButton = nullptr;
    ShowRewardedVideoButtonOnGrabDrop* rewardButton = nullptr;
    Kind* gun = nullptr;
};

class GunTest : public ::testing::Test, protected GunWorld<ProjectilGun> {};

// One bullet is enough to count as loaded and yet few enough for the gun to accept more, so both
// events are achieved at the start. The shot then takes the loaded one away again.
TEST_F(GunTest, StartsLoadedWithOneBulletAndOneShotEmptiesItThroughTheActionButton) {
    Wall("Target", 5.0f);
    Grab();
    EXPECT_EQ(gun->Bullets(), 1);
    EXPECT_TRUE(Achieved("GunLoaded"));
    EXPECT_TRUE(Achieved("GunCanBeFilled")) << "fewer than 2 bullets";
    EXPECT_EQ(action->text, "1");
    // Drops what waking and grabbing recorded, so that only the traces of the shot are compared.
    lines.clear();
    audio.calls.clear();

    action->Tap();  // the shot is the action button's click
    EXPECT_EQ(gun->Bullets(), 0);
    EXPECT_EQ(action->text, "0");
    EXPECT_FALSE(Achieved("GunLoaded"));
    EXPECT_EQ(Played(), (Lines{"Play GunShot", "Stop GunHum", "Stop "}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "update"), 1) << "the grab-drop reactions re-evaluate";
}

TEST_F(GunTest, RechargesAndAddedAmmunitionFollowTheirRules) {
    struct Case {
        const char* name;
        int held;
        // Takes the base class Gun, so each case uses only what all kinds of gun share.
        std::function<void(Gun&)> act;
        int bullets;
        bool effects;  // recharged event, reaction update and sounds
    };
    // A full load is 3 here. AddAmmo(5) on 2 bullets gives 2 + 5 = 7, while on 3 it does nothing,
    // so fullness is checked before adding and the sum is not capped. Recharge(1) on 2 bullets
    // keeps the 2 but still runs the effects, whereas Recharge() on 1 bullet fills up to 3 without
    // them.
    const std::vector<Case> cases = {
        {"recharge an empty gun", 0, [](Gun& g) { g.Recharge(); }, 3, true},
        {"recharge 1 of 3: silently full", 1, [](Gun& g) { g.Recharge(); }, 3, false},
        {"recharge to fewer than held", 2, [](Gun& g) { g.Recharge(1); }, 2, true},
        {"add 5 to 2 of 3: no upper bound", 2, [](Gun& g) { g.AddAmmo(5); }, 7, true},
        {"add to a full gun", 3, [](Gun& g) { g.AddAmmo(5); }, 3, false},
        {"a rewarded video refills", 0, [this](Gun&) { reward->Tap(); }, 3, true},
    };
    Grab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gun->SetBullets(c.held);
        // Failed by hand after the count is set, so an achieved event afterwards can only come
        // from the act itself. The recorded lines and sounds are cleared at this point for the
        // same reason.
        events.GetCheckableEvent("GunLoaded")->Fail();
        lines.clear();
        audio.calls.clear();
        c.act(*gun);
        // Gives the rewarded video a frame to finish and refill the gun before the results are
        // read.
        Frames(1);
        EXPECT_EQ(gun->Bullets(), c.bullets);
        EXPECT_EQ(action->text, std::to_string(c.bullets));
        EXPECT_EQ(Achieved("GunLoaded"), c.effects);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "update"), c.effects ? 1 : 0);
        EXPECT_EQ(Played(), c.effects ? Lines{"Play GunHum"} : Lines{});
        // No case ends with fewer than 2 bullets, so this expects the event to be off in each of
        // them.
        EXPECT_EQ(Achieved("GunCanBeFilled"), c.bullets < 2);
    }
    Wall("Target", 5.0f);
    // Starts above a full load: 7 - 1 = 6 is cut to 3. Clamping before taking the bullet would
    // leave 2.
    gun->SetBullets(7);
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 3) << "a shot clamps to a full load";
}

// The shots are tried 0.5 s and 1.1 s after the first one, with an interval of 1 s. The last 0.6 s
// pass with the time scale at 0, so on game time only 0.5 s would have gone by and the count would
// stay at 4.
TEST_F(GunTest, ShotIntervalRunsOnTheClockSinceStartUpAlsoDuringAPause) {
    Wall("Target", 5.0f);
    gun->timeBetweenBullets = 1.0f;
    gun->bulletStartAmount = 5;
    gun->rechargeBulletAmount = 5;
    Grab();
    // Lets a full interval pass first, so the first shot cannot be held back by it.
    Seconds(1.0);
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 4);
    Seconds(0.5);
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 4) << "too soon: ignored, no bullet used";
    world.clock.timeScale = 0.0f;  // paused: game time stands still, the interval does not
    Seconds(0.6);
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 3);
}

// Neither case costs a bullet, but they differ in what the player sees. With nothing in reach the
// shot is dropped silently; with a wall 0.3 in front of the eye the gun refuses and says so.
TEST_F(GunTest, WallInFrontShowsTheMessageAndANearMissDoesNothing) {
    Grab();
    gun->SetBullets(2);
    lines.clear();
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 2) << "nothing within the aiming ray's reach";
    EXPECT_TRUE(lines.empty());

    Wall("Close", 0.3f);
    gun->Shoot();
    EXPECT_EQ(gun->Bullets(), 2);
    EXPECT_EQ(lines, (Lines{"message Aqui no"}));
}

// Runs the whole path from trigger to target: the gun makes a bullet from the template, physics
// carries it from the muzzle at z = 0.3 to the wall at z = 3, and the contact sets off the
// reactions on the target.
TEST_F(GunTest, ProjectileFliesToTheTargetAndItsShotReactionsRun) {
    const auto bullet = Engine::Template::FromText(R"({"objects": [{"id": 1, "name": "Bullet", "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.05}},
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "Projectil"}]}]})",
                                                   "Bullet.template.json", Types());
    Factory factory{world};
    gun->bulletPrefab = bullet;
    gun->factory = &factory;
    Engine::SceneObject& muzzle = Object("Muzzle");
    muzzle.transform().SetPosition({0.0f, 1.0f, 0.3f});
    gun->shootPoint = &muzzle;

    Engine::SceneObject& target = Wall("Target", 3.0f);
    // The reactions added below sit on the same object as this target and answer when it is shot.
    target.AddComponent<WeaponTarget>();
    Engine::SceneObject& lit = Object("Lit");
    auto& lights = target.AddComponent<ActiveObjectOnGetShot>();
    lights.objectsToActive = {&lit};
    // Switched off first, so finding it active later proves that the bullet arrived.
    lit.SetActive(false);
    NotingNoise noise;
    noise.lines = &lines;
    auto& sound = target.AddComponent<PlaySoundOnGetShot>();
    sound.audioProvider = &audio;
    sound.noiseManager = &noise;
    sound.audioName = "Ding";
    // Two bullets hit the target, but with this set only the first may make a sound and a noise.
    sound.playOnce = true;
    sound.noiseIntensity = Environment::Noise::NoiseIntensity::Medium;

    Grab();
    // The gun starts with 1 bullet and this brings it to 2, so two shots must leave exactly 0.
    gun->Recharge(2);
    audio.calls.clear();
    lines.clear();
    for (int shot = 0; shot < 2; ++shot) {
        gun->Shoot();
        // Leaves time for the bullet to cover the distance and for the shot interval to pass
        // before the next shot.
        Seconds(1.0);
    }
    EXPECT_EQ(gun->Bullets(), 0);
    EXPECT_TRUE(lit.activeSelf()) << "the target was hit";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "noise 2"), 1) << "the sound reaction plays once only";
    EXPECT_EQ(world.FindObjectByName("Bullet"), nullptr) << "a projectile that hit its target is gone";
}

// A contact record for the projectile behaviours: the struck collider and the impulse.
Engine::Collision Contact(Engine::Collider& struck, float impulse = 0.0f) {
    // The impulse lies wholly along z, so its size equals the number passed in. Everything else
    // keeps its default value.
    Engine::Collision collision;
    collision.collider = &struck;
    collision.impulse = {0.0f, 0.0f, impulse};
    return collision;
}

class CountingHittable final : public Engine::Component, public IA::Enemy::HitEnemy::IHittableByProjectil {
public:
    int hits = 0;
    bool IsHit() const override { return hits > 0; }
    Engine::Event<float>& OnTemporarilyHit() override { return temporarily_; }
    Engine::Event<>& OnRestoreFromHit() override { return none_; }
    Engine::Event<>& OnHit() override { return none_; }
    // The timed version passes on to the plain one, so a hit is counted once whichever of the two
    // is called.
    Engine::Task<> Hit(float) override { return Hit(); }
    Engine::Task<> Hit() override {
        ++hits;
        return Engine::CompletedTask();
    }

private:
    Engine::Event<float> temporarily_;
    Engine::Event<> none_;
};

class ProjectilTest : public ::testing::Test, protected Testing::InteractionWorld {};

// Handlers are called directly with made-up contacts, so neither flight nor real bouncing affects
// the result. A bullet that has bounced off something else counts on the target only if
// activeInRebound is set; a direct hit counts even without it.
TEST_F(ProjectilTest, ReboundsAndWeakImpactsDoNotCount) {
    struct Case {
        bool activeInRebound;
        bool bouncesFirst;
        bool targetShot;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::string("active in rebound ") + (c.activeInRebound ? "on" : "off") +
                     (c.bouncesFirst ? ", bounces first" : ""));
        Engine::SceneObject& wall = Object("Wall");
        auto& wallCollider = wall.AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& board = Object("Board");
        board.AddComponent<WeaponTarget>();
        int shots = 0;
        board.GetComponent<WeaponTarget>()->OnGetShot().Add([&] { ++shots; });
        Engine::SceneObject& face = Object("Face", &board);  // the struck collider sits below the target
        auto& faceCollider = face.AddComponent<Engine::BoxCollider>();
        auto& projectil = Object("Bullet").AddComponent<Projectil>();
        projectil.activeInRebound = c.activeInRebound;
        // Runs a frame so the new components are started before they receive a collision.
        Frames(1);
        if (c.bouncesFirst) {
            // This wall has no WeaponTarget, so touching it is a bounce and nothing more.
            projectil.OnCollisionEnter(Contact(wallCollider));
        }
        projectil.OnCollisionEnter(Contact(faceCollider));
        EXPECT_EQ(shots, c.targetShot ? 1 : 0);
    }

    Engine::SceneObject& enemy = Object("Enemy");
    auto& hittable = enemy.AddComponent<CountingHittable>();
    // The struck collider is a child of the enemy, so the dart has to look up the hierarchy to
    // find what can be hit.
    auto& body = Object("Body", &enemy).AddComponent<Engine::BoxCollider>();
    auto& dart = Object("Dart").AddComponent<HitEnemyProjectil>();
    Frames(1);
    dart.OnCollisionEnter(Contact(body, 2.0f));
    EXPECT_EQ(hittable.hits, 0) << "an impulse of exactly 2 is not enough";
    // The same dart is used again: the weak impact did not use it up, and 2.5 is above the limit
    // that 2 only reached.
    dart.OnCollisionEnter(Contact(body, 2.5f));
    EXPECT_EQ(hittable.hits, 1);
}

class DifficultyGunTest : public ::testing::Test, protected GunWorld<DifficultyModeAmmoGun> {};

// The settings are attached before the grab, because the starting load already depends on the
// difficulty. Emptying the gun in between makes the recharge restore all fifteen from nothing.
TEST_F(DifficultyGunTest, HardDifficultyStartsAndRefillsWithFifteen) {
    Zundrel::Data::Settings settings;
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    gun->settings = &settings;
    Grab();
    EXPECT_EQ(gun->Bullets(), 15);
    gun->Empty();
    gun->Recharge();
    EXPECT_EQ(gun->Bullets(), 15);
}

class ShortRangeGunTest : public ::testing::Test, protected GunWorld<ShortRangeGun> {};

// This gun opens a trigger collider for a while instead of relying on a bullet. With an interval
// of 0.5 s, the trigger must still be open 0.3 s after the shot and closed again at 0.7 s.
TEST_F(ShortRangeGunTest, TheHitTriggerIsOpenForTheShotIntervalOnly) {
    Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject& blade = Object("Blade");
    auto& trigger = blade.AddComponent<Engine::BoxCollider>();
    trigger.isTrigger = true;
    gun->shootRangeTrigger = &trigger;
    gun->timeAdapter = &time;
    // Serves as the time between shots and also as the time the trigger stays open.
    gun->timeBetweenBullets = 0.5f;
    gun->bulletStartAmount = 3;
    Wall("Target", 1.0f);
    Grab();
    EXPECT_FALSE(trigger.enabled()) << "closed until a shot";
    Seconds(1.0);
    gun->Shoot();
    EXPECT_TRUE(trigger.enabled());
    // The test gives the blade no layer, so this one was put there by the gun.
    EXPECT_EQ(blade.layer(), 18);
    Seconds(0.3);
    EXPECT_TRUE(gun->Shooting());
    Seconds(0.4);
    EXPECT_FALSE(trigger.enabled());
    EXPECT_FALSE(gun->Shooting());
}

class BulletsContainerTest : public ::testing::Test, protected Testing::InteractionWorld {};

TEST_F(BulletsContainerTest, DepositReplacesAndWithdrawTakesEverythingWithOneGraphicPerBullet) {
    Engine::SceneObject& box = Object("AmmoBox");
    // Kept off while the graphics and the starting amount are filled in, because the container
    // uses them when it wakes. Switching it on below must show 2 of the 5 graphics.
    box.SetActive(false);
    auto& container = box.AddComponent<BulletsContainer>();
    for (const char* name : {"B0", "B1", "B2", "B3", "B4"}) {
        container.bulletGraphics.push_back(&Object(name, &box));
    }
    container.startBulletsAmount = 2;
    box.SetActive(true);
    // Counts the graphics whose own switch is on, whatever the state of the box above them.
    auto shown = [&] {
        int count = 0;
        for (const auto& graphic : container.bulletGraphics) {
            count += graphic->activeSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown(), 2);
    // Goes from 2 to 4; adding would give 6, more than the five graphics could show.
    container.Deposit(4);
    EXPECT_EQ(container.BulletAmount(), 4) << "a deposit replaces, it does not add";
    EXPECT_EQ(shown(), 4);
    // Withdrawing takes no amount: it returns all 4 bullets and leaves the box empty, with its
    // graphics hidden.
    EXPECT_EQ(container.Withdraw(), 4);
    EXPECT_EQ(container.BulletAmount(), 0);
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Weapons
