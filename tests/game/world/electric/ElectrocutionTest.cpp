/*
 * Tests props that can be shocked for good or for a time, together with the components that react
 * to it: flags, character death, and an effect made of particles and an extra material. The
 * electrocution and hit classes offer the same behaviour under different names, so one table of
 * timed steps runs over both through Shockable. Waits are counted in frames of 0.1 s, and the end
 * of a shock is checked a little before and a little after the expected moment, not exactly on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "game/enemy/ai/interface/CharacterDeathManager.h"
#include "game/world/electric/Electrocutables.h"
#include "game/world/electric/ElectrocutionReactions.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::Lines;

class ElectrocutionTest : public Testing::WorldFixture {
protected:
    // Adds the component and lends it the fixture's time and token services. On a dormant object
    // this happens before Awake; on a live one, before the first shock.
    template <class T>
    T& Holder(Engine::SceneObject& object) {
        T& holder = object.AddComponent<T>();
        holder.timeAdapter = &time;
        holder.cancellationTokenProvider = &tokens;
        return holder;
    }

    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
};

// One step of a sequence: wait, then shock for good ("for good") or for a time ("for N").
struct Step {
    // Seconds since the previous step. The first steps in the table use 0, so that shock comes
    // before the prop has had a frame.
    float waitBefore;
    float time;  // < 0: the permanent form
};

// The electrocution and the hit classes seen through one face, so one table covers both.
struct Shockable {
    // Both functions refer to the component without owning it, so they may be called only while
    // the prop exists.
    std::function<void(float)> shock;  // < 0: permanent
    std::function<bool()> state;
};

// Sends the three events into one list and wraps the two overloads: a negative time calls the form
// without an argument. Durations are cut to whole seconds in the text, so 3.0 becomes "for 3".
template <class T>
Shockable Electrocutable(T& e, Lines& lines) {
    e.OnElectrocuted().Add([&lines] { lines.push_back("shocked"); });
    e.OnTemporarilyElectrocuted().Add(
        [&lines](float t) { lines.push_back("for " + std::to_string(int(t))); });
    e.OnRestored().Add([&lines] { lines.push_back("restored"); });
    return {[&e](float t) { (t < 0 ? e.Electrocute() : e.Electrocute(t)).Forget(); },
            [&e] { return e.Electrocuted(); }};
}

// Writes the same words as the electrocution version, so one expected list serves both families.
template <class T>
Shockable Hittable(T& h, Lines& lines) {
    h.OnHit().Add([&lines] { lines.push_back("shocked"); });
    h.OnTemporarilyHit().Add([&lines](float t) { lines.push_back("for " + std::to_string(int(t))); });
    h.OnRestoreFromHit().Add([&lines] { lines.push_back("restored"); });
    return {[&h](float t) { (t < 0 ? h.Hit() : h.Hit(t)).Forget(); }, [&h] { return h.IsHit(); }};
}

TEST_F(ElectrocutionTest, ShocksAndRestoresFollowTheFormUsedAndRepeatsInsideTheWindowAreIgnored) {
    struct Case {
        const char* label;
        bool fixedTime;
        std::vector<Step> steps;
        float waitAfter;
        Lines expected;
        bool stillShocked;
    };
    // The waits are chosen to expose a restarted timer. Shocked for 3 s at 0 and again at 1, the
    // plain prop is read at 3.1 s; a restart would hold it until 4. The fixed-time prop, shocked
    // at 0 and 5, is read at 10.5 s; a restart would hold it until 15. Its permanent form raises
    // the shock event and then "for 10", its temporary form only the latter.
    const Case cases[] = {
        {"plain, for good: later calls of either form ignored",
         false,
         {{0, -1}, {1, 3}, {5, -1}},
         20,
         {"shocked"},
         true},
        {"plain, for 3 s: a second shock at 1 s neither extends nor restarts",
         false,
         {{0, 3}, {1, 3}},
         2.1f,
         {"for 3", "restored"},
         false},
        {"plain, for 3 s, then shocked again after the restore",
         false,
         {{0, 3}, {3.5f, 3}},
         3.5f,
         {"for 3", "restored", "for 3", "restored"},
         false},
        {"fixed time: twice within 10 s gives one shock and one restore",
         true,
         {{0, -1}, {5, -1}},
         5.5f,
         {"shocked", "for 10", "restored"},
         false},
        {"fixed time, still inside its window", true, {{0, -1}}, 9.5f, {"shocked", "for 10"}, true},
        {"fixed time, temporary form: no shock event of its own",
         true,
         {{0, 2}},
         3,
         {"for 2", "restored"},
         false},
    };
    for (const bool hit : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(hit ? "hit: " : "electrocution: ") + c.label);
            Lines seen;
            Engine::SceneObject& prop = Object("Prop");
            Shockable target;
            if (hit) {
                target = c.fixedTime ? Hittable(Holder<HittableByProjectilBasicTemp>(prop), seen)
                                     : Hittable(Holder<HittableByProjectilBasic>(prop), seen);
            } else {
                target = c.fixedTime ? Electrocutable(Holder<ElectrocutableBasicTemp>(prop), seen)
                                     : Electrocutable(Holder<ElectrocutableBasic>(prop), seen);
            }
            for (const Step& step : c.steps) {
                // Adding 0.5 rounds to the nearest frame; without it, a product just below a whole
                // number would lose one.
                Frames(static_cast<int>(step.waitBefore * 10.0f + 0.5f));
                target.shock(step.time);
            }
            Frames(static_cast<int>(c.waitAfter * 10.0f + 0.5f));
            EXPECT_EQ(seen, c.expected);
            EXPECT_EQ(target.state(), c.stillShocked);
            // The prop goes while seen is still in scope: its handlers write into that list by
            // reference, and the case read at 9.5 s still has a restore to come.
            world.Destroy(prop);
            Frames(1);
        }
    }
}

// The flag and the death state follow the shock at once, before another frame runs. After 99
// frames (9.9 s) both still hold; after 101 (10.1 s) the restore has failed the flag and brought
// the character back.
TEST_F(ElectrocutionTest, TheFixedTimeFormAchievesTheEventOnTheShockAndFailsItTenSecondsLater) {
    Engine::SceneObject& lamp = Dormant("Lamp");
    Holder<ElectrocutableBasicTemp>(lamp);
    auto& reaction = lamp.AddComponent<AchieveCheckableEventOnElectrocuted>();
    reaction.checkableEventName = "LampShocked";
    reaction.checkableEventsProvider = &events;
    auto& death = lamp.AddComponent<Character::CharacterDeathManager>();
    lamp.AddComponent<CharacterDeathOnElectrocutedAndRestored>().characterDeathManager = &death;
    Live(lamp);
    Frames(1);
    Watch("LampShocked");

    lamp.GetComponent<IElectrocutable>()->Electrocute().Forget();
    EXPECT_EQ(lines, Lines{"LampShocked achieved"});
    EXPECT_TRUE(death.Dead());
    Frames(99);
    EXPECT_EQ(lines, Lines{"LampShocked achieved"});
    Frames(2);
    EXPECT_EQ(lines, (Lines{"LampShocked achieved", "LampShocked failed"}));
    EXPECT_FALSE(death.Dead());
}

TEST_F(ElectrocutionTest, AFixedTimePropStayingInTheVolumeIsShockedAgainRightAfterEachRestore) {
    Engine::PhysicsWorld physics{world};
    physics.Install(loop);
    Engine::SceneObject& volume = Dormant("Puddle");
    auto& trigger = volume.AddComponent<Engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = Engine::Vector3(4.0f);
    volume.AddComponent<ElectrocuteOnTriggerStay>();
    Live(volume);

    Engine::SceneObject& prop = Dormant("Radio");
    prop.AddComponent<Engine::BoxCollider>().size = Engine::Vector3(0.5f);
    // Without gravity the body stays at the centre of the volume instead of falling out during the
    // ten seconds.
    prop.AddComponent<Engine::Rigidbody>().useGravity = false;
    Holder<ElectrocutableBasicTemp>(prop);  // 10 s
    auto& reaction = prop.AddComponent<AchieveCheckableEventOnElectrocuted>();
    reaction.checkableEventName = "RadioShocked";
    reaction.checkableEventsProvider = &events;
    // Watched before waking, so the first shock is noted in whichever frame it comes.
    Watch("RadioShocked");
    Live(prop);

    Frames(95);
    EXPECT_EQ(lines, Lines{"RadioShocked achieved"});
    Frames(10);
    EXPECT_EQ(lines, (Lines{"RadioShocked achieved", "RadioShocked failed", "RadioShocked achieved"}))
        << "a prop at rest inside still counts as staying";
}

// The effect lasts 500 ms, whatever the length of the shock. The second shock comes 0.2 s into the
// first effect: it achieves SparksOn again but adds no second material. At 0.6 s the first
// effect's time is up, though the second shock is only 0.4 s old, and everything is already
// cleaned up, with SparksOff achieved once.
TEST_F(ElectrocutionTest, TheEffectsPlayOnBothFormsForTheirOwnTimeAndNeverAddTheMaterialTwice) {
    auto spark = std::make_shared<Engine::Material>();
    auto paint = std::make_shared<Engine::Material>();
    Engine::SceneObject& machine = Dormant("Machine");
    auto& electrocutable = Holder<ElectrocutableBasic>(machine);
    auto& renderer = machine.AddComponent<Engine::MeshRenderer>();
    renderer.sharedMaterials = {paint};
    Engine::SceneObject& sparks = world.CreateObject("Sparks", &machine, &scene);
    auto& particles = sparks.AddComponent<Engine::ParticleEffect>();
    sparks.SetActive(false);
    auto& vfx = machine.AddComponent<Vorn::Code::VFX::ElectrocutedVFX>();
    vfx.electrocutedMaterial = spark;
    vfx.electrocutedParticles = &particles;
    vfx.renderer = &renderer;
    vfx.eventToAchieveWhenParticlesPlay = "SparksOn";
    vfx.eventToAchieveWhenParticlesStop = "SparksOff";
    vfx.waitingTimeInMilliseconds = 500;
    vfx.checkableEventsProvider = &events;
    vfx.timeAdapter = &time;
    Live(machine);
    Frames(1);
    Watch("SparksOn");
    Watch("SparksOff");

    electrocutable.Electrocute(3.0f).Forget();  // the temporary form
    EXPECT_EQ(renderer.sharedMaterials.size(), 2u);
    EXPECT_TRUE(sparks.activeSelf());
    Frames(2);
    // Cleared by hand, since a shock on a prop that is still electrocuted would be ignored.
    electrocutable.electrocuted = false;
    electrocutable.Electrocute().Forget();  // the permanent form, while the effect still runs
    EXPECT_EQ(renderer.sharedMaterials.size(), 2u);
    Frames(4);
    // Only the added material may go; the renderer's own one has to remain.
    EXPECT_EQ(renderer.sharedMaterials, std::vector<Engine::AssetRef<Engine::Material>>{paint});
    EXPECT_FALSE(sparks.activeSelf());
    EXPECT_EQ(lines, (Lines{"SparksOn achieved", "SparksOn achieved", "SparksOff achieved"}));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
