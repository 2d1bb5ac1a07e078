/*
 * Checks reactions that switch or use other interactables, and reactions that pick one entry of a
 * list from a level code. The first test drives enable, disable and use directly through
 * DoOnInteract. The parameterized test feeds one code to two reactions with parallel lists, one of
 * scene objects and one of interactables, so both must agree on the index or both must fail. The
 * codes live in a map inside the password fake, which the reactions reach through a raw pointer.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/reactions/flow/InteractableReactions.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

class FakePasswords final : public IPasswordsProvider {
public:
    std::map<std::string, std::string> codes;
    bool CheckPassword(const std::string& passwordID, const std::string& value) const override {
        // An ID without a code yields an empty optional, which compares unequal to any string, so
        // even an empty value does not match it.
        return GetPassword(passwordID) == value;
    }
    void RegisterPassword(const std::string& passwordID, const std::string& value) override {
        codes[passwordID] = value;
    }
    std::optional<std::string> GetPassword(const std::string& passwordID) const override {
        const auto it = codes.find(passwordID);
        return it != codes.end() ? std::optional<std::string>(it->second) : std::nullopt;
    }
};

class InteractableReactionsTest : public ::testing::Test, protected InteractionWorld {
protected:
    Interactable& Door(const char* name, bool enabled) {
        auto& door = Object(name).AddComponent<Interactable>();
        door.SetEnabled(enabled);
        return door;
    }
    FakePasswords passwords;
};

TEST_F(InteractableReactionsTest, SwitchAndUseOtherInteractables) {
    Interactable& a = Door("A", false);
    Interactable& b = Door("B", false);
    // C starts enabled while A and B start disabled, so each later expectation sees a real change.
    Interactable& c = Door("C", true);
    auto& enable = Object("Enable").AddComponent<EnableMultipleInteractableOnInteract>();
    enable.interactables = {&a, &b};
    auto& disable = Object("Disable").AddComponent<DisableInteractableOnInteract>();
    disable.interactable = &c;
    enable.DoOnInteract({}).Forget();
    disable.DoOnInteract({}).Forget();
    EXPECT_TRUE(a.Enabled());
    EXPECT_TRUE(b.Enabled());
    EXPECT_FALSE(c.Enabled());

    // The other interactable's reactions run, and the reaction does not wait for them.
    Reaction(a.gameObject(), "A's reaction", 1.0);
    auto& use = Object("Use").AddComponent<InteractInteractableOnInteract>();
    use.interactable = &a;
    // A's reaction takes 1.0 s and no frame runs here, so a task that is already complete proves
    // nothing was awaited; only the start line may be logged.
    EXPECT_TRUE(use.DoOnInteract({}).IsCompleted());
    EXPECT_EQ(lines, (Lines{"A's reaction start"}));
}

struct CodeCase {
    const char* label;
    std::optional<std::string> code;
    int switchedOn;  // the record or interactable switched on; -1: none, the reaction fails
};

class PasswordReactionTest : public InteractableReactionsTest,
                             public ::testing::WithParamInterface<CodeCase> {};

TEST_P(PasswordReactionTest, TheLevelCodeChoosesByPositionAndABadCodeFailsAndChangesNothing) {
    const CodeCase& c = GetParam();
    // Without a code the ID stays unregistered, which is a different case from a registered empty
    // string.
    if (c.code.has_value()) {
        passwords.codes["Safe"] = *c.code;
    }
    auto& objects = Object("ByCode").AddComponent<ActiveGameObjectByPasswordOnInteract>();
    auto& doors = Object("DoorByCode").AddComponent<ActiveInteractableByPasswordOnInteract>();
    std::vector<Engine::SceneObject*> shown;
    std::vector<Interactable*> locks;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& object = Object("Choice");
        object.SetActive(false);
        shown.push_back(&object);
        objects.gameObjects.push_back({{&object}});
        locks.push_back(&Door("Lock", false));
        doors.interactables.push_back(locks.back());
    }
    objects.passwordID = doors.passwordID = "Safe";
    objects.passwordsProvider = doors.passwordsProvider = &passwords;

    Engine::Task<> objectsRun = objects.DoOnInteract({});
    Engine::Task<> doorsRun = doors.DoOnInteract({});
    // The failure is carried by the task, so it is read from IsFaulted and not caught as an
    // exception.
    EXPECT_EQ(objectsRun.IsFaulted(), c.switchedOn < 0);
    EXPECT_EQ(doorsRun.IsFaulted(), c.switchedOn < 0);
    // With switchedOn at -1 no index matches, so all three objects and locks must still be off
    // after a failure.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->activeSelf(), i == c.switchedOn) << i;
        EXPECT_EQ(locks[i]->Enabled(), i == c.switchedOn) << i;
    }
}

// Positions count from zero: "2" picks the third of three entries and "3" is already outside. "2a"
// has to fail as a whole and not be read as 2.
INSTANTIATE_TEST_SUITE_P(Codes, PasswordReactionTest,
                         ::testing::Values(CodeCase{"two_is_the_third", "2", 2}, CodeCase{"zero", "0", 0},
                                           CodeCase{"past_the_end", "3", -1}, CodeCase{"negative", "-1", -1},
                                           CodeCase{"not_a_number", "2a", -1}, CodeCase{"empty", "", -1},
                                           CodeCase{"no_code", std::nullopt, -1}),
                         [](const ::testing::TestParamInfo<CodeCase>& param) {
                             return std::string(param.param.label);
                         });

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
