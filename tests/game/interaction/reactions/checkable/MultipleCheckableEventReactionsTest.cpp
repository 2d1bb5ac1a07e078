/*
 * Checks the components that count achieves and fails over a set of events and act when the count
 * reaches the size of the set. Most of the behaviour is a table: Build creates the counter a row
 * asks for, Run plays the row's steps with a frame after each, and the noted lines are compared
 * with the expected ones. Two separate tests cover an interactable that refuses and a counter that
 * has been destroyed.
 */
#include "game/interaction/reactions/checkable/MultipleCheckableEventReactions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/interaction/reactions/checkable/CheckableReactionsFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// Picks which component Build adds, and with it what `eachOrSubtract` means.
enum class Counter { InteractOnAchieve, InteractOnFail, AchieveOnAchieve };

struct CounterCase {
    const char* label;
    Counter counter;
    bool eachOrSubtract;  // interactFor-each flag, or subtractFailEvents
    const char* summary;  // the summary event's name; "" for none
    const char* steps;    // "+A" achieves A, "-A" fails it
    Lines expected;       // "interact" for each interaction, "Done achieved" for the summary
};

// Lets GoogleTest print a failing parameter by its label instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const CounterCase& c) {
    return out << c.label;
}

// A counter over the events A, B and C on an interactable whose interactions are noted.
class MultipleCheckableEventsTest : public ::testing::TestWithParam<CounterCase>,
                                    protected Testing::CheckableReactionsWorld {
protected:
    // All fields are set before the frame at the end runs. The three branches differ in field
    // names and in one dependency: the counter that only achieves an event takes no `ctProvider`,
    // since it never interacts.
    void Build(const CounterCase& c) {
        Engine::SceneObject& object = InteractableObject("Cupboard");
        const std::vector<std::string> names{"A", "B", "C"};
        switch (c.counter) {
            case Counter::InteractOnAchieve: {
                auto& counter = object.AddComponent<InteractOnAchieveMultipleCheckableEvents>();
                counter.eventsToCheckName = names;
                counter.interactForEachAchievedEvent = c.eachOrSubtract;
                counter.achieveEventNameOnAchievedAllEvents = c.summary;
                counter.checkableEventsProvider = &events;
                counter.ctProvider = &tokens;
                break;
            }
            case Counter::InteractOnFail: {
                auto& counter = object.AddComponent<InteractOnFailMultipleCheckableEvents>();
                counter.eventsToCheckName = names;
                counter.interactForEachFailedEvent = c.eachOrSubtract;
                counter.achieveEventNameOnFailedAllEvents = c.summary;
                counter.checkableEventsProvider = &events;
                counter.ctProvider = &tokens;
                break;
            }
            case Counter::AchieveOnAchieve: {
                auto& counter = object.AddComponent<AchieveEventOnAchieveMultipleCheckableEvents>();
                counter.eventsToCheckName = names;
                counter.subtractFailEvents = c.eachOrSubtract;
                counter.achieveEventNameOnAchievedAllEvents = c.summary;
                counter.checkableEventsProvider = &events;
                break;
            }
        }
        // Watched even in rows with an empty summary name, so an unexpected achieve of Done would
        // show up as an extra line.
        Watch("Done");
        Frames(1);
    }
    void Run(const std::string& steps) {
        std::istringstream in(steps);
        std::string step;
        // Steps are split at blanks and the first character chooses the call: "+A" runs
        // Achieve("A"), and any other sign runs Fail. The frame after a step lets an interaction
        // it started proceed before the next one arrives.
        while (in >> step) {
            (step[0] == '+' ? Achieve(step.substr(1)) : Fail(step.substr(1)));
            Frames(1);
        }
    }
};

TEST_P(MultipleCheckableEventsTest, CountsNotificationsAndCompletesWheneverTheCountReturnsToTheSetSize) {
    const CounterCase& c = GetParam();
    Build(c);
    Run(c.steps);
    // Interactions() keeps lines other than the interaction's own, so this compares the order too:
    // the summary is achieved before the final interaction starts.
    EXPECT_EQ(Interactions(), c.expected);
}

// The count follows notifications, not distinct events, and completion needs it to equal 3
// exactly. "+A +A +B" gives 1, 2, 3 and completes without C. "+A +B +C -A +A" gives 1, 2, 3, 2, 3
// and completes twice, while a fourth achieve gives 4 and does nothing. For AchieveOnAchieve, "+A
// -A +A +B" ends at 3 when fails are ignored and at 2 when they are subtracted. When interacting
// for each event, the last one causes a single interaction, not two.
const CounterCase kCounterCases[] = {
    {"all three achieved",
     Counter::InteractOnAchieve,
     false,
     "Done",
     "+A +B +C",
     {"Done achieved", "interact"}},
    {"an event achieved twice counts twice",
     Counter::InteractOnAchieve,
     false,
     "Done",
     "+A +A +B",
     {"Done achieved", "interact"}},
    {"a fail after completion and an achieve complete again",
     Counter::InteractOnAchieve,
     false,
     "Done",
     "+A +B +C -A +A",
     {"Done achieved", "interact", "Done achieved", "interact"}},
    {"interacting for each achieve",
     Counter::InteractOnAchieve,
     true,
     "Done",
     "+A +B +C",
     {"interact", "interact", "Done achieved", "interact"}},
    {"a fail takes one back", Counter::InteractOnAchieve, false, "Done", "+A -A +B +C", {}},
    {"no summary name achieves nothing", Counter::InteractOnAchieve, false, "", "+A +B +C", {"interact"}},
    {"going past the size does not complete",
     Counter::InteractOnAchieve,
     false,
     "Done",
     "+A +B +C +A",
     {"Done achieved", "interact"}},
    {"fails complete the mirror",
     Counter::InteractOnFail,
     false,
     "Done",
     "-A -B -C",
     {"Done achieved", "interact"}},
    {"an achieve takes a fail back", Counter::InteractOnFail, false, "Done", "-A +A -B -C", {}},
    {"interacting for each fail",
     Counter::InteractOnFail,
     true,
     "",
     "-A -B -C",
     {"interact", "interact", "interact"}},
    {"fails ignored without subtracting",
     Counter::AchieveOnAchieve,
     false,
     "Done",
     "+A -A +A +B",
     {"Done achieved"}},
    {"fails subtracted when asked", Counter::AchieveOnAchieve, true, "Done", "+A -A +A +B", {}},
    {"the summary alone, never an interaction",
     Counter::AchieveOnAchieve,
     false,
     "Done",
     "+A +B +C",
     {"Done achieved"}},
};

// "a fail takes one back" -> AFailTakesOneBack
std::string CaseName(const ::testing::TestParamInfo<CounterCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so other
    // characters are dropped and the next kept one is raised to mark the word boundary.
    std::string name;
    bool upper = true;
    for (const char* c = info.param.label; *c != '\0'; ++c) {
        // The cast matters because passing a negative char to the cctype functions is undefined.
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

// Every row becomes a test of its own. Names must be unique within the suite, so two labels that
// differ only in punctuation or spacing would clash.
INSTANTIATE_TEST_SUITE_P(Counters, MultipleCheckableEventsTest, ::testing::ValuesIn(kCounterCases), CaseName);

// A plain fixture, because these tests build their counter themselves and have no row to read.
class MultipleCheckableEventsRefusalTest : public ::testing::Test,
                                           protected Testing::CheckableReactionsWorld {};

TEST_F(MultipleCheckableEventsRefusalTest, ARefusedInteractionKeepsTheCountAndTheSummary) {
    Engine::SceneObject& object = InteractableObject("Cupboard");
    // Makes the interactable refuse, so the counter completes without an interaction taking place.
    interactable->enabledItem = false;
    auto& counter = object.AddComponent<InteractOnAchieveMultipleCheckableEvents>();
    counter.eventsToCheckName = {"A", "B"};
    counter.achieveEventNameOnAchievedAllEvents = "Done";
    counter.checkableEventsProvider = &events;
    counter.ctProvider = &tokens;
    Frames(1);

    Achieve("A");
    Achieve("B");
    Frames(1);

    EXPECT_TRUE(Achieved("Done"));
    // The refusal neither resets the count nor holds back the summary: two achieves leave 2, the
    // size of the set.
    EXPECT_EQ(counter.Count(), 2);
    EXPECT_EQ(Interactions(), Lines{});
}

TEST_F(MultipleCheckableEventsRefusalTest, ADestroyedCounterHearsNothingMore) {
    Engine::SceneObject& object = InteractableObject("Cupboard");
    auto& counter = object.AddComponent<InteractOnAchieveMultipleCheckableEvents>();
    // With a set of one, a single achieve would complete it, so one handler left after the
    // destruction is enough to fail the test.
    counter.eventsToCheckName = {"A"};
    counter.achieveEventNameOnAchievedAllEvents = "Done";
    counter.checkableEventsProvider = &events;
    counter.ctProvider = &tokens;
    Frames(1);
    world.DestroyImmediate(object);

    Achieve("A");
    Frames(1);

    EXPECT_FALSE(Achieved("Done"));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
