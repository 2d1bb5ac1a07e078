/*
 * Turns stored codes into visible clues: digit meshes on a wall, decals on a keypad, or one sprite
 * picked by number. The three code readers get their text from Interaction::ReadCode and leave
 * their clue unfilled when it returns nothing. The wall and the sprite are set up in Start, while
 * the keypad waits for an event. The fingerprint at the end is independent of codes and only fades
 * a material's alpha through a tween.
 */
#include "game/puzzles/codes/CodeConfigurators.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/puzzles/codes/CodeText.h"
#include "game/puzzles/codes/PasswordShowers.h"

namespace Zundrel::Game::Puzzles {

void MuseumNumbersConfigurator::Start() {
    Configure(passwordID);
}

void MuseumNumbersConfigurator::Test() {
    Configure(testCode);
}

// Removes the random gaps first, then writes digit i of the code into remaining slot i. With seven
// slots, three go and four are left, enough for a four-digit code. The gaps are made even when no
// code can be read.
void MuseumNumbersConfigurator::Configure(const std::string& id) {
    for (int gap = 0; gap < kGaps && !meshFilters.empty(); ++gap) {
        const auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(meshFilters.size())));
        if (Engine::MeshFilter* slot = meshFilters[at].Get()) {
            slot->gameObject().SetActive(false);
        }
        // Erasing keeps the order of the other slots, so the digits still read in sequence. An
        // unset entry that is drawn counts as a gap too.
        meshFilters.erase(meshFilters.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::optional<std::string> code =
        Interaction::ReadCode(*this, "MuseumNumbersConfigurator", passwordsProvider, id);
    if (!code.has_value()) {
        return;
    }
    for (size_t i = 0; i < code->size(); ++i) {
        Engine::MeshFilter* slot = i < meshFilters.size() ? meshFilters[i].Get() : nullptr;
        const std::optional<int> digit =
            Interaction::CodeDigit(*this, "MuseumNumbersConfigurator", (*code)[i]);
        // The digit is tested for presence before it is used as an index. A bad position is
        // skipped alone, and the later digits keep their own slots.
        if (slot == nullptr || !digit.has_value() || static_cast<size_t>(*digit) >= numberMeshes.size()) {
            Engine::Log::Warning(Interaction::Where(*this, "MuseumNumbersConfigurator") + ": position " +
                                 std::to_string(i) + " of the code of '" + id +
                                 "' has no slot or mesh; skipped");
            continue;
        }
        slot->sharedMesh = numberMeshes[static_cast<size_t>(*digit)];
    }
}

void OfficesCodePanelConfigurator::Start() {
    if (checkableEventsProvider != nullptr) {
        event_ = checkableEventsProvider->GetCheckableEvent(eventToCheck);
        event_->OnAchieve().Add(this, &OfficesCodePanelConfigurator::PrepareNumbers);
    }
    // Decals start hidden whether or not there is an event to wait for.
    for (const Engine::Ref<Engine::SceneObject>& each : numberButtonDecal) {
        if (Engine::SceneObject* decal = each.Get()) {
            decal->SetActive(false);
        }
    }
}

// The event outlives the scene; the panel stops listening when it goes.
void OfficesCodePanelConfigurator::OnDestroy() {
    // Stays null when no events provider was injected, as Start then subscribes to nothing.
    if (event_ != nullptr) {
        event_->OnAchieve().Remove(this, &OfficesCodePanelConfigurator::PrepareNumbers);
    }
}

// Reads the code when the event is achieved, not at Start. The decals show which keys are used,
// not their order or count: 4474 lights only 4 and 7.
void OfficesCodePanelConfigurator::PrepareNumbers() {
    const std::optional<std::string> code =
        Interaction::ReadCode(*this, "OfficesCodePanelConfigurator", passwordsProvider, passwordID);
    if (!code.has_value()) {
        return;
    }
    Engine::Log::Info("pass: " + *code);
    for (const char character : *code) {
        const std::optional<int> digit =
            Interaction::CodeDigit(*this, "OfficesCodePanelConfigurator", character);
        if (!digit.has_value() || static_cast<size_t>(*digit) >= numberButtonDecal.size()) {
            continue;
        }
        if (Engine::SceneObject* decal = numberButtonDecal[static_cast<size_t>(*digit)].Get()) {
            decal->SetActive(true);
        }
    }
}

void UpdateSpriteFromPassword::Start() {
    const std::optional<std::string> code =
        Interaction::ReadCode(*this, "UpdateSpriteFromPassword", passwordProvider, passwordID);
    Engine::Image* renderer = spriteRenderer.Get();
    if (!code.has_value() || renderer == nullptr) {
        return;
    }
    size_t index = 0;
    const char* end = code->data() + code->size();
    const auto [rest, error] = std::from_chars(code->data(), end, index);
    // The whole text must be one number within the list. With 12 sprites, "07" gives 7 and "11"
    // the last sprite, while "12", "3a", "-1" and an empty code are refused.
    if (code->empty() || error != std::errc() || rest != end || index >= sprites.size()) {
        Engine::Log::Warning(Interaction::Where(*this, "UpdateSpriteFromPassword") + ": the code '" + *code +
                             "' of '" + passwordID + "' names no sprite of " +
                             std::to_string(sprites.size()));
        return;
    }
    renderer->SetSprite(sprites[index]);
}

}  // namespace Zundrel::Game::Puzzles

namespace Zundrel {

void Fingerprint::UpdateAlpha(float endValue) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        return;
    }
    // Stops the running fade so that two tweens never write the same alpha.
    fade_.Kill();
    // Shared by the tween's getter and setter, which go on running after this method returns. For
    // Show it starts at 0, for Hide at 1.
    auto alpha = std::make_shared<float>(1.0f - endValue);
    Engine::Ref<Engine::MeshRenderer> renderer = fingerprintRender;
    const auto write = [alpha, renderer](float value) {
        *alpha = value;
        // The reference is resolved on every write, so a renderer that is gone is skipped.
        if (Engine::MeshRenderer* target = renderer.Get()) {
            target->material().color.a = value;
        }
    };
    // Applies the starting alpha at once instead of waiting for the tween's first step.
    write(*alpha);
    fade_ = tweens->To([alpha] { return *alpha; }, write, endValue, 1.0f).SetEase(Engine::Ease::OutSine);
}

}  // namespace Zundrel
