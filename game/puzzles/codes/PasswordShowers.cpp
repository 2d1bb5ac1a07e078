/*
 * Shows level codes to the player as meshes, activated objects, text labels or HUD messages. The
 * two IPasswordShower displays draw either a whole code or one matching digit at a time;
 * ShowPasswordOnStart and ShowPasswordOnGenerate find such a display on their own object and hand
 * it the code. The interaction components skip the display and write to labels or a HUD view
 * themselves. Codes come from the provider through ReadCode, except after generation, when the
 * event carries them. A missing code, holder or view is mostly logged and skipped, so a badly set
 * up clue does not stop the level.
 */
#include "game/puzzles/codes/PasswordShowers.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/TextReplace.h"
#include "game/puzzles/codes/CodeText.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/hud/interface/IMultipleLinesGameMessageView.h"

namespace Zundrel::Game::Interaction {

namespace {

using UI::Utilities::ViewExtensions;

constexpr Engine::Color kDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

// Treats a missing provider like an unknown passwordID: one warning and an empty optional. Callers
// can therefore just stop on an empty result without logging again.
std::optional<std::string> ReadCode(const Engine::Component& display, const char* type,
                                    const IPasswordsProvider* passwordsProvider,
                                    const std::string& passwordID) {
    std::optional<std::string> code =
        passwordsProvider != nullptr ? passwordsProvider->GetPassword(passwordID) : std::nullopt;
    if (!code.has_value()) {
        Engine::Log::Warning(Where(display, type) + ": no level code '" + passwordID + "'; nothing shown");
    }
    return code;
}

// Expects a digit from CodeDigit, so 0 to 9, and uses it as the index into meshes, while position
// picks the holder. A digit without a mesh is refused silently; a missing holder is logged.
bool MeshesPasswordShower::ShowAt(size_t position, int digit) {
    if (static_cast<size_t>(digit) >= meshes.size()) {
        return false;
    }
    Engine::MeshFilter* holder = position < meshFilters.size() ? meshFilters[position].Get() : nullptr;
    if (holder == nullptr) {
        Engine::Log::Warning(Where(*this, "MeshesPasswordShower") + ": no mesh holder at position " +
                             std::to_string(position) + "; skipped");
        return false;
    }
    holder->sharedMesh = meshes[static_cast<size_t>(digit)];
    return true;
}

void MeshesPasswordShower::Reset() {
    for (const Engine::Ref<Engine::MeshFilter>& each : meshFilters) {
        if (Engine::MeshFilter* holder = each.Get()) {
            holder->sharedMesh = nullptr;
        }
    }
}

void MeshesPasswordShower::ShowPassword(const std::string& code) {
    // Clears first, so that after a longer code the holders past the end of a shorter one do not
    // keep their old meshes.
    Reset();
    for (size_t i = 0; i < code.size(); ++i) {
        // For "25", holder 0 gets meshes[2] and holder 1 gets meshes[5]. A character that is no
        // digit leaves its holder empty, and the later ones keep their positions.
        if (const std::optional<int> digit = CodeDigit(*this, "MeshesPasswordShower", code[i])) {
            ShowAt(i, *digit);
        }
    }
}

// The result says whether the digit is right, not whether it could be drawn: a match without a
// mesh still returns true, so the entry can go on. A position outside the code counts as no match,
// which also covers an empty code.
bool MeshesPasswordShower::ShowDigitIfMatch(const std::string& code, char digit, int nDigit) {
    if (nDigit < 0 || static_cast<size_t>(nDigit) >= code.size() ||
        code[static_cast<size_t>(nDigit)] != digit) {
        return false;
    }
    const std::optional<int> value = CodeDigit(*this, "MeshesPasswordShower", digit);
    if (!value.has_value() || static_cast<size_t>(*value) >= meshes.size()) {
        return true;
    }
    // Raised before the mesh changes, and also when the holder turns out to be missing.
    onShowingDigit_.Invoke(*value, nDigit);
    ShowAt(static_cast<size_t>(nDigit), *value);
    return true;
}

// Switches off every candidate at every position, since any of them may be active from an earlier
// code.
void SceneObjectsPasswordShower::Reset() {
    for (const ListOfObjects& position : objectsToShow) {
        for (const Engine::Ref<Engine::SceneObject>& each : position.Objects) {
            if (Engine::SceneObject* object = each.Get()) {
                object->SetActive(false);
            }
        }
    }
}

void SceneObjectsPasswordShower::ShowPassword(const std::string& code) {
    Reset();
    // Walks the positions and not the code: characters beyond the last position are ignored
    // without a warning, while a code that is too short is logged once, at the first position it
    // lacks.
    for (size_t i = 0; i < objectsToShow.size(); ++i) {
        if (i >= code.size()) {
            Engine::Log::Warning(Where(*this, "SceneObjectsPasswordShower") + ": the code '" + code +
                                 "' has no position " + std::to_string(i) + "; skipped");
            break;
        }
        const std::optional<int> digit = CodeDigit(*this, "SceneObjectsPasswordShower", code[i]);
        const auto& objects = objectsToShow[i].Objects;
        if (digit.has_value() && static_cast<size_t>(*digit) < objects.size()) {
            // The digit is the index within the position's list: for "30", object 3 of position 0
            // and object 0 of position 1 become active.
            if (Engine::SceneObject* object = objects[static_cast<size_t>(*digit)].Get()) {
                object->SetActive(true);
            }
        }
    }
}

// Same contract as the mesh display: true means the digit matches, even if no object stands for
// it. Nothing is reset here, so digits found earlier stay visible until Reset.
bool SceneObjectsPasswordShower::ShowDigitIfMatch(const std::string& code, char digit, int nDigit) {
    if (nDigit < 0 || static_cast<size_t>(nDigit) >= code.size() ||
        code[static_cast<size_t>(nDigit)] != digit) {
        return false;
    }
    const std::optional<int> value = CodeDigit(*this, "SceneObjectsPasswordShower", digit);
    if (!value.has_value() || static_cast<size_t>(nDigit) >= objectsToShow.size() ||
        static_cast<size_t>(*value) >= objectsToShow[static_cast<size_t>(nDigit)].Objects.size()) {
        return true;
    }
    onShowingDigit_.Invoke(*value, nDigit);
    if (Engine::SceneObject* object =
            objectsToShow[static_cast<size_t>(nDigit)].Objects[static_cast<size_t>(*value)].Get()) {
        object->SetActive(true);
    }
    return true;
}

void ShowPasswordOnStart::Start() {
    // The display is looked up before the code, so an object without one ends here with no warning
    // about the code.
    IPasswordShower* shower = gameObject().GetComponent<IPasswordShower>();
    if (shower == nullptr) {
        return;
    }
    if (const std::optional<std::string> code =
            ReadCode(*this, "ShowPasswordOnStart", passwordsProvider, passwordID)) {
        shower->ShowPassword(*code);
    }
}

void ShowPasswordOnGenerate::Start() {
    if (CodePasswordGeneratorBasic* generator = codePasswordGenerator.Get()) {
        // The handle is kept because a lambda cannot be named again for removal; OnDestroy needs
        // it to end a subscription that captures this.
        handle_ = generator->OnPasswordGenerated().Add(
            [this](const std::string& id, const std::string& code) { OnPasswordGenerated(id, code); });
    }
}

void ShowPasswordOnGenerate::OnDestroy() {
    if (CodePasswordGeneratorBasic* generator = codePasswordGenerator.Get()) {
        generator->OnPasswordGenerated().Remove(handle_);
    }
}

// The id is ignored: whatever code the referenced generator announces is shown. The display is
// looked up anew each time, so it need not exist yet at Start.
void ShowPasswordOnGenerate::OnPasswordGenerated(const std::string&, const std::string& code) {
    if (IPasswordShower* shower = gameObject().GetComponent<IPasswordShower>()) {
        shower->ShowPassword(code);
    }
}

Engine::Task<> ShowPasswordOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    const std::optional<std::string> code =
        ReadCode(*this, "ShowPasswordOnInteract", passwordsProvider, passwordID);
    auto* view = canvasRoot != nullptr
                     ? ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews())
                     : nullptr;
    // Both lookups are done before this test, so a missing code and a missing view are each
    // reported. Only the view is logged here, as ReadCode has already logged the code.
    if (!code.has_value() || view == nullptr) {
        if (view == nullptr) {
            Engine::Log::Warning(Where(*this, "ShowPasswordOnInteract") + ": the HUD has no message view");
        }
        co_return;
    }
    // The code is a local of the coroutine, so the text stays alive while the message is awaited.
    co_await view->ShowMessage(*code, cancellationToken, kDefaultColor);
}

// Label i takes character i as it is, with no digit check, so codes with letters work too. With
// "A7" and three labels, the first two show A and 7, and the third keeps its text and is logged.
Engine::Task<> ShowPasswordByTextMeshesOnInteract::DoOnInteract(Engine::CancellationToken) {
    const std::optional<std::string> code =
        ReadCode(*this, "ShowPasswordByTextMeshesOnInteract", passwordsProvider, passwordID);
    if (!code.has_value()) {
        return Engine::CompletedTask();
    }
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (size_t i = 0; i < textMeshes.size(); ++i) {
        Engine::Text* label = textMeshes[i].Get();
        if (label == nullptr) {
            continue;
        }
        if (i >= code->size()) {
            Engine::Log::Warning(Where(*this, "ShowPasswordByTextMeshesOnInteract") + ": the code of '" +
                                 passwordID + "' has no position " + std::to_string(i) +
                                 "; label left as it is");
            continue;
        }
        label->text = std::string(1, (*code)[i]);
        // Only labels that were really changed are collected, so the trace record can be shorter
        // than textMeshes.
        shown.push_back(label->text);
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("codes", "LabelsShown", {{"object", gameObject().name}, {"labels", shown}});
    }
    return Engine::CompletedTask();
}

// Builds one line per code character: texts[i] is localized and its "{0}" replaced by character i.
// With "407", a text reading "First: {0}" at index 0 becomes "First: 4". Without a code or the
// localization service the list is empty.
std::vector<std::string> ShowTextPasswordOnInteract::GetFinalTexts() {
    std::vector<std::string> lines;
    const std::optional<std::string> code =
        ReadCode(*this, "ShowTextPasswordOnInteract", passwordsProvider, passwordID);
    if (!code.has_value() || localizationService == nullptr) {
        return lines;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // Logged once with the number of lines dropped: five texts and a three-character code stop
        // at i = 3 and leave out 5 - 3 = 2.
        if (i >= code->size()) {
            Engine::Log::Warning(Where(*this, "ShowTextPasswordOnInteract") + ": " +
                                 std::to_string(texts.size() - i) + " line(s) past the end of the code of '" +
                                 passwordID + "' left out");
            break;
        }
        lines.push_back(Utils::ReplaceAll(localizationService->GetLocalizedText(texts[i]), "{0}",
                                          std::string_view(code->data() + i, 1)));
    }
    return lines;
}

Engine::Task<> ShowTextPasswordOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    auto* view = canvasRoot != nullptr
                     ? ViewExtensions::GetFirstViewOfType<Views::IMultipleLinesGameMessageView>(
                           canvasRoot->GameViews())
                     : nullptr;
    // Tested before the texts are built, so without a view there are no further warnings about the
    // code.
    if (view == nullptr) {
        Engine::Log::Warning(Where(*this, "ShowTextPasswordOnInteract") +
                             ": the HUD has no multiple-lines view");
        co_return;
    }
    const std::vector<std::string> lines = GetFinalTexts();
    co_await view->ShowMessage("", lines, 10.0f, cancellationToken);
}

}  // namespace Zundrel::Game::Interaction
