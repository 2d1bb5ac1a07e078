/*
 * Supplies the common ground for tests of an enemy's state behaviours: a guard with a walker and
 * an animator facade that notes its calls, plus fakes for the zone and location it is in. A test
 * derives from the world, attaches Listen to a behaviour, begins it and feeds it noises or
 * arrivals. Facade calls, events and answers all go through Note, which stamps them with the
 * world's clock and adds them to the shared lines, so one comparison covers both order and timing.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "tests/game/enemy/FakeEnemyAnimator.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

// Fakes and a world for the behaviours that an enemy checks, searches, rests and is drugged in: every call
// and event is noted with its game time ("0.0 StopWalking", "2.0 answer Patrol").
namespace Zundrel::Game::IA::Enemy::Behaviour::Testing {

using Enemy::Testing::Lines;

// The animator facade noting the calls the behaviours make; the get-up clip lasts getUpSeconds.
class NotingAnimator final : public IA::Testing::FakeEnemyAnimator {
public:
    // Has to be set before the first call on the facade, as calling an empty std::function throws;
    // the world's constructor does so.
    std::function<void(const std::string&)> note;
    float getUpSeconds = 1.0f;
    IEnemyWalker* walker = nullptr;

    using IA::Testing::FakeEnemyAnimator::PlayCustomAnimation;

    IEnemyWalker* EnemyWalker() const override { return walker; }
    void StopWalking() override { note("StopWalking"); }
    // A walk asked for with run = false reads the same as the overload without an argument, so a
    // test cannot tell which one was called.
    void StartWalking(bool run) override { note(run ? "StartRunning" : "StartWalking"); }
    void StartWalking() override { note("StartWalking"); }
    void Sleep() override { note("Sleep"); }
    // Two lines mark the beginning and the end of the clip, one second apart by default. The token
    // is not passed to the delay, so cancelling does not shorten the get-up.
    Engine::Task<> GetUp(Engine::CancellationToken) override {
        note("GetUp");
        co_await Engine::Delay(Engine::Seconds(getUpSeconds));
        note("stood up");
    }
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk,
                                           float time) override {
        // Two clips played on the spot for 3.7 s read "PlayCustomAnimation 2 stay 3": the number
        // of clips is noted, not which ones, and the time is cut to whole seconds. The animation
        // counts as played through at once.
        note("PlayCustomAnimation " + std::to_string(clips.size()) + (walk ? " walk " : " stay ") +
             std::to_string(static_cast<int>(time)));
        return Engine::FromResult(true);
    }
};

// The zone the enemy stands in, by location.
class FakeZoneDetector final : public Engine::Component, public IZoneDetector {
public:
    Scene::ZoneTrigger* zone = nullptr;
    Scene::ZoneTrigger* PreviousZone() const override { return zone; }
    Scene::ZoneTrigger* CurrentZone() override { return zone; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter_;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio_;
    }
    void ForceZone(Scene::ZoneTrigger* z) override { zone = z; }
    IAIZoneLimits* ZoneLimits() const override { return nullptr; }

private:
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> enter_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio_;
};

// Reports whatever location a test puts in `where`. Leaving and forcing a location do nothing, so
// the enemy stays put unless SetLocation, SetLocationToInitial or ChangeLocation moves it.
class FakeLocationChanger final : public Engine::Component, public ILocationChanger {
public:
    Scene::Location where = Scene::Location::Initial;
    Engine::Event<Scene::Location> onStart;

    Engine::Event<Scene::Location>& OnStartInNewLocation() override { return onStart; }
    Scene::Location Location() const override { return where; }
    void SetLocation(Scene::Location value) override { where = value; }
    Engine::Task<> LeaveLocation(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void SetLocationToInitial() override { where = Scene::Location::Initial; }
    void ChangeLocation(Scene::Location newLocation) override { where = newLocation; }
    void ForceNextLocation(Scene::Location) override {}
};

// The fakes for the location changer start in this location, so a noise in kHome is near the enemy
// and one in kElsewhere is not, unless a test moves it.
inline const Scene::Location kHome = Scene::Location::Initial;
inline const Scene::Location kElsewhere = static_cast<Scene::Location>(3);

// A guard object with the noting facade and a walker whose destination is at x = 7.
class StateBehaviourWorld : public Enemy::Testing::EnemyBodyWorld {
protected:
    StateBehaviourWorld() {
        guard = &Object("Guard");
        walker = &guard->AddComponent<IA::Testing::FakeEnemyWalker>();
        walker->destination = {7.0f, 0.0f, 0.0f};
        animator = &guard->AddComponent<NotingAnimator>();
        animator->walker = walker;
        // The function refers to this world, which therefore has to outlive every call made on the
        // facade.
        animator->note = [this](const std::string& what) { Note(what); };
    }

    // "2.0 ": the prefix of a line noted at that game time.
    static std::string At(double seconds) {
        // Rounded to the nearest tenth and not cut, so a clock that frame steps have left at
        // 0.9999 still reads "1.0 " and not "0.9 ". From 10 s on the stamp is one character
        // longer.
        const long tenths = std::lround(seconds * 10.0);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ";
    }
    void Note(const std::string& what) { lines.push_back(At(world.clock.time) + what); }
    // Notes the behaviour's events: "go 9", "open eyes", "close eyes", "end".
    void Listen(EnemyBehaviour& behaviour) {
        behaviour.OnTargetNewPositionFound().Add(
            [this](Engine::Vector3 at) { Note("go " + std::to_string(static_cast<int>(at.x))); });
        behaviour.OnOpenEyes().Add([this] { Note("open eyes"); });
        behaviour.OnCloseEyes().Add([this] { Note("close eyes"); });
        behaviour.OnEndBehaviour().Add([this] { Note("end"); });
    }
    // The zone detector on the guard, standing in a zone of the location.
    FakeZoneDetector& StandIn(Scene::Location location) {
        auto& zone = Object("Zone").AddComponent<Scene::ZoneTrigger>();
        zone.location = location;
        auto& detector = guard->AddComponent<FakeZoneDetector>();
        detector.zone = &zone;
        return detector;
    }
    // The begin runs as a forgotten task up to its first wait, so lines it notes before that are
    // there when this returns.
    void Begin(EnemyBehaviour& behaviour, Engine::CancellationToken ct = Engine::CancellationToken::None()) {
        behaviour.BeginBehaviour(animator, std::move(ct)).Forget();
    }
    // Runs a handler and notes its answer when it comes: "answer Rest".
    void Answer(Engine::Task<State> handler) {
        // The task is moved into the coroutine's parameter, so it lives in the coroutine frame. A
        // captured task would die with the lambda at the end of this statement, while the handler
        // might still be waiting.
        [](Engine::Task<State> task, StateBehaviourWorld& w) -> Engine::Task<> {
            const State answer = co_await task;
            w.Note("answer " + std::string(StateName(answer)));
        }(std::move(handler), *this)
                                                                    .Forget();
    }
    void Hear(EnemyBehaviour& behaviour, float x, Scene::Location location) {
        Answer(behaviour.DoOnHearNoise({x, 0.0f, 0.0f}, location, Engine::CancellationToken::None()));
    }
    void Arrive(EnemyBehaviour& behaviour) {
        Answer(behaviour.DoOnTargetReached(Engine::CancellationToken::None()));
    }

    Engine::SceneObject* guard = nullptr;
    IA::Testing::FakeEnemyWalker* walker = nullptr;
    NotingAnimator* animator = nullptr;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour::Testing
