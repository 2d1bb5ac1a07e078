/*
 * Tests the drugged state: its opening actions, its six-second length and the ways it can be cut
 * short. Facade, behaviour and audio events all land in one time-stamped list, so a test can check
 * their order across the three. A begin starts a countdown, and either its end or an interruption
 * stops the voice; the end event follows only in some cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/enemy/ai/behaviours/drugged/EnemyInDrugsBehaviour.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/behaviours/StateBehaviourKit.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Testing::Lines;

class DruggedTest : public ::testing::Test, protected Testing::StateBehaviourWorld {
protected:
    DruggedTest() {
        drugs = &guard->AddComponent<EnemyInDrugsBehaviour>();
        drugs->inDrugsVoice = "DruggedVoice";
        drugs->inDrugsClips = {std::make_shared<Engine::AnimationClip>()};
        drugs->player = player;
        drugs->timeAdapter = &time;
        drugs->gameRestarter = &restarter;
        drugs->audioService = &audio;
        // Sound calls join the same list as the other events, which lets the tests place the voice
        // among them.
        audio.onCall = [this](const Audio::Testing::AudioCall& call) {
            Note(call.method + " " + call.sound);
        };
        Listen(*drugs);
        world.RunStarts();
    }

    EnemyInDrugsBehaviour* drugs = nullptr;
    Audio::Testing::FakeAudioProvider audio;
};

TEST_F(DruggedTest, TheDruggedTimeEndsWithTheReportUnlessSomethingCutsItShort) {
    struct Case {
        const char* name;
        std::function<void(Engine::CancellationTokenSource&)> at3s;
        bool cutAt3s;
        bool reported;
    };
    // Only running out and a cancelled token raise the end event. The other four stop the voice
    // without it.
    const Case cases[] = {
        {"nothing", [](Engine::CancellationTokenSource&) {}, false, true},
        {"player caught", [this](Engine::CancellationTokenSource&) { player->onCatched.Invoke(); }, true,
         false},
        {"accidental death", [this](Engine::CancellationTokenSource&) { player->onDeadByAccident.Invoke(); },
         true, false},
        {"game end", [this](Engine::CancellationTokenSource&) { restarter.EndGame(); }, true, false},
        {"left", [this](Engine::CancellationTokenSource&) { drugs->SetBehaviourFinished(); }, true, false},
        {"token cancelled", [](Engine::CancellationTokenSource& cts) { cts.Cancel(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // The cases share one world and take 7 s each, so times are relative: the second case
        // starts at 7.0 and is cut at 10.0.
        const double start = world.clock.time;
        Engine::CancellationTokenSource cts;
        Begin(*drugs, cts.Token());
        EXPECT_TRUE(drugs->InDrugs());
        Seconds(3.0);
        c.at3s(cts);
        // Seven seconds in all pass the full six, so an interrupted countdown that still fired
        // would leave an extra line.
        Seconds(4.0);
        const std::string t0 = At(start);
        // The min keeps the range valid when fewer than four lines came; the comparison then fails
        // instead of reading past the end.
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::min<size_t>(4, lines.size())),
                  (Lines{t0 + "StopWalking", t0 + "PlayCustomAnimation 1 walk 6", t0 + "close eyes",
                         t0 + "Play3DSoundAtTransform DruggedVoice"}));
        const std::string cut = At(start + (c.cutAt3s ? 3.0 : 6.0));
        Lines end = {cut + "Stop3DSoundOfTransform DruggedVoice"};
        if (c.reported) {
            end.push_back(cut + "end");
        }
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), end);
    }
}

TEST_F(DruggedTest, ACountdownLeftBehindDoesNotEndTheNextDruggedTime) {
    Begin(*drugs);
    Seconds(3.0);
    drugs->SetBehaviourFinished();
    Seconds(1.0);
    lines.clear();
    // This begin comes at 4.0 s, so its end is due at 10.0. The first countdown would have run out
    // at 6.0.
    Begin(*drugs);
    Seconds(5.0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "10.0 end"), 0);
    Seconds(1.5);
    EXPECT_EQ(lines.back(), "10.0 end") << "six seconds after the second begin, not after the first";
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
