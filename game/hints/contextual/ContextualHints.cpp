/*
 * Picks an object's first eligible hint, shows it through a text source and records it for the
 * diary. InteractableHint::UpdateHint makes the selection that ShowHint displays, so it has to run
 * first. A first showing reaches HintsManager either through the hint's event, for plain text, or
 * through a direct OnShowRecipe call. The manager gathers the lines, and OpenHintsMenu hands them
 * to the diary view, which spreads them over its text slots. Game start resets the collected
 * lines; game end drops the hint subscriptions and locks the recipe tab.
 */
#include "game/hints/contextual/ContextualHints.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/hud/interface/IRecipeMessage.h"
#include "ui/widgets/interface/IOptionSelection.h"

namespace Vorn::Game::Hints {

using Zundrel::UI::Utilities::ViewExtensions;

namespace {
Zundrel::UI::Widgets::IOptionSelection* Tabs(const Engine::Ref<Zundrel::UI::Widgets::Widget>& widget) {
    return dynamic_cast<Zundrel::UI::Widgets::IOptionSelection*>(widget.Get());
}
}  // namespace

// Falls back to the key itself when there is no localization service. ShowText reaches this
// through a virtual call, so a derived source changes the displayed text by overriding this method
// alone.
std::string ShowTextSource::GetFinalText(const std::string& key) {
    return localizationService != nullptr ? localizationService->GetLocalizedText(key) : key;
}

Engine::Task<> ShowTextSource::ShowText(const std::string& key, Engine::CancellationToken token,
                                        Engine::Color color) {
    auto* view =
        canvasRoot != nullptr
            ? ViewExtensions::GetFirstViewOfType<Zundrel::Views::IGameMessageView>(canvasRoot->GameViews())
            : nullptr;
    // Without a canvas or a message view the task completes at once, and the caller cannot tell
    // that nothing was shown.
    if (view == nullptr) {
        co_return;
    }
    co_await view->ShowMessage(GetFinalText(key), token, color);
}

// Localises first and substitutes afterwards, so the placeholder is searched for in the translated
// text. With the code 4711, "Code: {0}!" becomes "Code: 4711!".
std::string ShowTextCodeSource::GetFinalText(const std::string& key) {
    std::string text = ShowTextSource::GetFinalText(key);
    std::optional<std::string> code =
        passwordsProvider != nullptr ? passwordsProvider->GetPassword(password) : std::nullopt;
    // A null provider and an unknown identifier are treated alike: the placeholder is replaced by
    // nothing and the rest of the text is still shown.
    if (!code) {
        Engine::Log::Warning("ShowTextCodeSource on '" + gameObject().name + "': no code registered under '" +
                             password + "'");
        code = "";
    }
    // The search resumes behind the inserted code, so a code that itself contains "{0}" is not
    // expanded again. For "{0}-{0}" and the code 12, the first pass gives "12-{0}", the search
    // goes on from position 2 and finds the second placeholder at 3.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + code->size())) {
        text.replace(at, 3, *code);
    }
    return text;
}

// The key and colour are ignored because the message component brings its own content. The task
// spans showing, waiting and hiding, so awaiting it covers the whole display.
Engine::Task<> ShowRecipeTextSource::ShowText(const std::string&, Engine::CancellationToken token,
                                              Engine::Color) {
    auto* message = dynamic_cast<Zundrel::Views::IRecipeMessage*>(recipeMessage.Get());
    if (message == nullptr) {
        Engine::Log::Warning("ShowRecipeTextSource on '" + gameObject().name + "': no recipe message set");
        co_return;
    }
    co_await message->Show(token);
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kShowMilliseconds, token);
    }
    // Resolved again because the component may have been destroyed while this coroutine was
    // suspended, which would leave the earlier pointer dangling.
    if (auto* live = dynamic_cast<Zundrel::Views::IRecipeMessage*>(recipeMessage.Get())) {
        co_await live->Hide(token);
    }
}

// Like the two getters below, this reads the message at the moment of the call and gives an empty
// result when none is set, so ShowHint can pass the values on unchecked.
std::string ShowRecipeTextSource::RecipeId() const {
    auto* message = dynamic_cast<Zundrel::Views::IRecipeMessage*>(recipeMessage.Get());
    return message != nullptr ? message->PasswordID() : "";
}
std::string ShowRecipeTextSource::RecipeTitle() const {
    auto* message = dynamic_cast<Zundrel::Views::IRecipeMessage*>(recipeMessage.Get());
    return message != nullptr ? message->Title() : "";
}
std::vector<std::string> ShowRecipeTextSource::RecipeLines() const {
    auto* message = dynamic_cast<Zundrel::Views::IRecipeMessage*>(recipeMessage.Get());
    return message != nullptr ? message->GetFinalTexts() : std::vector<std::string>{};
}

void InteractableHint::Start() {
    if (hintsManager != nullptr) {
        hintsManager->AddInteractableHint(this);
    }
}

// The range test covers -1, meaning no selection, as well as an index left over from a longer
// list. The pointer aims into the hints vector and does not survive a reallocation of it.
const HintInfo* InteractableHint::LastHint() const {
    return lastHint_ >= 0 && lastHint_ < static_cast<int>(hints.size())
               ? &hints[static_cast<std::size_t>(lastHint_)]
               : nullptr;
}

// A mandatory condition holds once its event is achieved, a non-mandatory one as long as it is
// not. Without a provider nothing counts as achieved, so mandatory conditions fail and the others
// hold.
bool InteractableHint::Holds(const HintCondition& condition) const {
    const bool achieved = checkableEventsProvider != nullptr &&
                          checkableEventsProvider->GetCheckableEvent(condition.conditionName)->Achieved();
    return achieved == condition.isMandatory;
}

// Stops at the first entry that qualifies. If entry 0 is a one-time hint already shown, entry 1
// has an unmet condition and entry 2 has no conditions, lastHint_ becomes 2. When nothing
// qualifies it stays at -1.
bool InteractableHint::UpdateHint() {
    lastHint_ = -1;
    hintAvailable_ = false;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const HintInfo& hint = hints[i];
        // A repeatable hint stays eligible after being shown, so it keeps the entries behind it
        // from being chosen for as long as its conditions hold.
        if (!hint.canBeRepeated && hint.hasBeenShown) {
            continue;
        }
        bool holds = true;
        for (const HintCondition& condition : hint.conditions) {
            if (!Holds(condition)) {
                holds = false;
                break;
            }
        }
        if (holds) {
            lastHint_ = static_cast<int>(i);
            hintAvailable_ = true;
            break;
        }
    }
    return hintAvailable_;
}

Engine::Task<> InteractableHint::ShowHint(Engine::CancellationToken cancellationToken) {
    // A selected entry with an empty key ends here too, without being marked as shown.
    if (lastHint_ < 0 || lastHint_ >= static_cast<int>(hints.size()) ||
        hints[static_cast<std::size_t>(lastHint_)].hint.empty()) {
        co_return;
    }
    // Index and key are copied because the UpdateHint call below can move lastHint_ to another
    // entry, while this call must finish with the one it began.
    const std::size_t index = static_cast<std::size_t>(lastHint_);
    const std::string key = hints[index].hint;
    auto* source = dynamic_cast<IShowTextSource*>(hints[index].textSource.Get());
    if (source == nullptr) {
        Engine::Log::Error("InteractableHint on '" + gameObject().name + "': hint '" + key +
                           "' has no text source (field textSource); not shown");
        co_return;
    }
    const Engine::Color color = hintsManager != nullptr ? hintsManager->HintMessageColor() : Engine::Color{};
    // The task is awaited only at the end, so the diary gets its entry without waiting for the
    // display to finish. ShowText takes the key by reference, so the local copy has to live until
    // then.
    Engine::Task<> showing = source->ShowText(key, cancellationToken, color);
    // Repeats skip this block, which keeps a hint from being recorded in the diary or in analytics
    // twice.
    if (!hints[index].hasBeenShown) {
        hints[index].hasBeenShown = true;
        // Has to follow the flag: a one-time hint is now passed over, and the next eligible entry
        // becomes the selection for a later ShowHint.
        UpdateHint();
        // A recipe goes straight to the manager and does not raise onShowHint_, so listeners to
        // that event hear of plain text hints only.
        if (auto* recipe = dynamic_cast<ShowRecipeTextSource*>(source)) {
            if (hintsManager != nullptr) {
                hintsManager->OnShowRecipe(recipe->RecipeId(), recipe->RecipeTitle(), recipe->RecipeLines());
            }
        } else {
            onShowHint_.Invoke(key, source->GetFinalText(key));
        }
    }
    co_await showing;
}

void HintsManager::Start() {
    if (gameRestarter == nullptr) {
        return;
    }
    startHandle_ = gameRestarter->OnStartGame().Add(this, &HintsManager::StartGame);
    endHandle_ = gameRestarter->OnEndGame().Add(this, &HintsManager::EndGame);
}

// The handlers are bound to this object, so they must be removed before it goes, or a later event
// would call into a destroyed component.
void HintsManager::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(startHandle_);
        gameRestarter->OnEndGame().Remove(endHandle_);
    }
    DropHintSubscriptions();
}

void HintsManager::StartGame() {
    hints_.clear();
    currentHints.clear();
    if (!tips_info.empty()) {
        currentHints.push_back(
            localizationService != nullptr ? localizationService->GetLocalizedText(tips_info) : tips_info);
    }
    currentRecipe.clear();
    currentRecipeData.clear();
}

void HintsManager::EndGame() {
    DropHintSubscriptions();
}

// A hint may be destroyed before the manager, so each reference is resolved before its event is
// touched. Clearing the list makes a second call do nothing, as when OnDestroy follows EndGame.
void HintsManager::DropHintSubscriptions() {
    for (auto& [hint, handle] : subscriptions_) {
        if (IInteractableHint* live = hint.Get()) {
            live->OnShowHint().Remove(handle);
        }
    }
    subscriptions_.clear();
}

// Expects each hint once: there is no duplicate check, and a second subscription would record
// every line twice.
void HintsManager::AddInteractableHint(IInteractableHint* hint) {
    if (hint == nullptr) {
        return;
    }
    hints_.push_back(hint);
    subscriptions_.emplace_back(
        hint, hint->OnShowHint().Add(
                  [this](const std::string& key, const std::string& text) { OnShowHint(key, text); }));
}

void HintsManager::OnShowHint(const std::string& hintKey, const std::string& hintMessage) {
    if (hintKey.empty()) {
        return;
    }
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent("HintUnlocked", {{"HintName", hintKey}});
    }
    Engine::Trace::Record("hints", "HintUnlocked", {{"hint", hintKey}});
    // The line is stored before the event is raised, so a listener that reads currentHints already
    // finds it.
    currentHints.push_back(hintMessage);
    onAddHint_.Invoke();
}

// Replaces the previous recipe instead of adding to it. The title goes to index 0 and the items
// follow, so a title with two items gives three entries; the diary relies on this order when it
// localises the first line.
void HintsManager::OnShowRecipe(const std::string& recipePwd, const std::string& recipeTitle,
                                const std::vector<std::string>& recipeItems) {
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent("RecipeHintUnlocked", {{"Recipe", recipePwd}});
    }
    currentRecipe = recipePwd;
    currentRecipeData.clear();
    currentRecipeData.push_back(recipeTitle);
    currentRecipeData.insert(currentRecipeData.end(), recipeItems.begin(), recipeItems.end());
    onAddHint_.Invoke();
}

Engine::Task<> HintsManager::OpenHintsMenu(Engine::CancellationToken cancellationToken) {
    auto* diary = canvasRoot != nullptr
                      ? ViewExtensions::GetFirstViewOfType<IDiaryUIView>(canvasRoot->GameViews())
                      : nullptr;
    if (diary == nullptr) {
        co_return;
    }
    // Showing can suspend for a while, so the view is held by a checked reference and looked up
    // again before it is filled. The lists are read after that wait and include hints added
    // meanwhile.
    Engine::InterfaceRef<IDiaryUIView> live(diary);
    co_await diary->Show(cancellationToken);
    if (IDiaryUIView* view = live.Get()) {
        view->UpdateContent(currentHints, currentRecipeData);
    }
}

void DiaryUIView::Awake() {
    View::Awake();
    for (DiaryOption& option : diaryOptions) {
        option.texts.clear();
        if (Engine::SceneObject* parent = option.textsParent.Get()) {
            std::vector<Engine::Text*> texts = parent->GetComponentsInChildren<Engine::Text>(true);
            for (Engine::Text* text : texts) {
                // A text on the parent itself is no slot: its holder would be the object above the
                // parent, and hiding that would take the whole list with it.
                if (&text->gameObject() != parent) {
                    option.texts.push_back(text);
                    text->transform().parent()->Owner().SetActive(false);
                }
            }
        }
        if (Engine::SceneObject* notification = option.notification.Get()) {
            notification->SetActive(false);
        }
    }
    Hook();
}

void DiaryUIView::Start() {
    View::Start();
    Hook();
}

// Called from Awake and again from Start because gameRestarter may still be null the first time.
// Once it has succeeded, hooked_ turns further calls into no-ops and prevents double listeners.
void DiaryUIView::Hook() {
    if (hooked_ || gameRestarter == nullptr) {
        return;
    }
    hooked_ = true;
    if (closeButton) {
        closeButton->onClick.AddListener(this, &DiaryUIView::Close);
    }
    if (auto* tabs = Tabs(optionsWidget)) {
        tabHandle_ = tabs->OnSelectionChanged().Add(this, &DiaryUIView::OnTabChanged);
    }
    endHandle_ = gameRestarter->OnEndGame().Add(this, &DiaryUIView::OnEndGame);
}

// hooked_ is set only when gameRestarter was present, which is why it is used below without a null
// test.
void DiaryUIView::OnDestroy() {
    if (!hooked_) {
        return;
    }
    if (closeButton) {
        closeButton->onClick.RemoveListener(this, &DiaryUIView::Close);
    }
    if (auto* tabs = Tabs(optionsWidget)) {
        tabs->OnSelectionChanged().Remove(tabHandle_);
    }
    gameRestarter->OnEndGame().Remove(endHandle_);
}

DiaryOption* DiaryUIView::OptionOf(int id) {
    for (DiaryOption& option : diaryOptions) {
        if (option.optionID == id) {
            return &option;
        }
    }
    return nullptr;
}

void DiaryUIView::OnTabChanged() {
    auto* tabs = Tabs(optionsWidget);
    if (tabs == nullptr) {
        return;
    }
    // The contents are hidden before the result is tested, so a selected id without a matching
    // option leaves no page visible.
    DiaryOption* found = OptionOf(tabs->SelectedOption());
    for (DiaryOption& option : diaryOptions) {
        if (Engine::SceneObject* content = option.content.Get()) {
            content->SetActive(false);
        }
    }
    if (found == nullptr) {
        return;
    }
    if (Engine::SceneObject* content = found->content.Get()) {
        content->SetActive(true);
    }
    if (Engine::SceneObject* notification = found->notification.Get(); notification != nullptr) {
        notification->SetActive(false);
    }
}

// With three slots and two lines, slots 0 and 1 are filled and the holder of slot 2 is hidden,
// which also removes text left from a longer earlier fill.
void DiaryUIView::Fill(DiaryOption& option, const std::vector<std::string>& lines, bool localizeFirst) {
    for (std::size_t i = 0; i < option.texts.size(); ++i) {
        Engine::Text* text = option.texts[i];
        Engine::SceneObject& holder = text->transform().parent()->Owner();
        if (i >= lines.size()) {
            holder.SetActive(false);
            continue;
        }
        holder.SetActive(true);
        // Recipe titles arrive here unlocalised, while hint lines were localised before they were
        // stored and are passed with localizeFirst false.
        text->text = (i == 0 && localizeFirst && localizationService != nullptr)
                         ? localizationService->GetLocalizedText(lines[i])
                         : lines[i];
    }
    if (lines.size() > option.texts.size()) {
        Engine::Log::Warning("DiaryUIView on '" + gameObject().name + "': option " +
                             std::to_string(option.optionID) + " has " + std::to_string(option.texts.size()) +
                             " text slots for " + std::to_string(lines.size()) +
                             " lines; the rest are not shown");
    }
}

void DiaryUIView::UpdateContent(const std::vector<std::string>& hints,
                                const std::vector<std::string>& recipeData) {
    if (DiaryOption* hintsOption = OptionOf(0)) {
        Fill(*hintsOption, hints, false);
    }
    auto* tabs = Tabs(optionsWidget);
    DiaryOption* recipeOption = OptionOf(1);
    if (recipeData.empty()) {
        if (tabs != nullptr) {
            tabs->SetOptionInteractable(1, false);
        }
        return;
    }
    if (tabs != nullptr) {
        tabs->SetOptionInteractable(1, true);
    }
    // The marker is raised for the first recipe after a game end only; later updates do not light
    // it again once the player has opened the tab.
    if (!recipeUnlocked && recipeOption != nullptr) {
        if (Engine::SceneObject* notification = recipeOption->notification.Get()) {
            notification->SetActive(true);
        }
        recipeUnlocked = true;
    }
    if (recipeOption != nullptr) {
        Fill(*recipeOption, recipeData, true);
    }
}

// Locks the recipe tab and then selects entry 0, so the diary does not stay on a tab that can no
// longer be used. Resetting recipeUnlocked lets the next game's first recipe raise the marker
// again.
void DiaryUIView::OnEndGame() {
    if (auto* tabs = Tabs(optionsWidget)) {
        tabs->SetOptionInteractable(1, false);
        tabs->SelectOptionAt(0);
    }
    if (DiaryOption* recipeOption = OptionOf(1)) {
        if (Engine::SceneObject* notification = recipeOption->notification.Get()) {
            notification->SetActive(false);
        }
    }
    recipeUnlocked = false;
}

// Listeners are told before hiding starts. A click handler cannot await, so the hide task is left
// to run by itself.
void DiaryUIView::Close() {
    onClose_.Invoke();
    Hide(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken()).Forget();
}

void ShowViewNoHintsAvailableCondition::Start() {
    interactableHint_.Reset(gameObject().GetComponent<IInteractableHint>());
}

// Judges the selection made by the last UpdateHint and does not refresh it. An available hint not
// yet shown gives false; one already shown and repeatable gives true, as does an object without a
// hint component.
bool ShowViewNoHintsAvailableCondition::ConditionIsMet() {
    IInteractableHint* hint = interactableHint_.Get();
    if (hint == nullptr || !hint->HintAvailable()) {
        return true;
    }
    const HintInfo* last = hint->LastHint();
    return last != nullptr && last->hasBeenShown && last->canBeRepeated;
}

}  // namespace Vorn::Game::Hints
