/*
 * Gives contextual buttons their common machinery: checking conditions, finding the current
 * scheme's control, and registering for its taps. A control belongs to the scheme and not to a
 * button, so each registration is mirrored by an entry in listened_, which lets a button withdraw
 * exactly its own. Derived buttons call ListenClicks when shown and StopListeningClicks when
 * hidden, and their OnDestroy sweeps up what is left. The player-following base also holds handles
 * on the grabber's events and forwards them to the virtual OnGrab and OnDrop.
 */
#include "game/interaction/reactions/buttons/ShowUIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

// An empty reference in the list is skipped and so counts as met: a list of one empty entry and
// one met condition gives true. missingListMet decides only when there is no list at all.
bool ShowUIButtonCore::ConditionsMet(bool missingListMet) const {
    if (!conditions.has_value()) {
        return missingListMet;
    }
    for (const Engine::Ref<Views::ShowViewCondition>& condition : *conditions) {
        if (condition && !condition->ConditionIsMet()) {
            return false;
        }
    }
    return true;
}

// The caller names the control by passing a pointer to the controller's getter, so one
// null-checked lookup serves every kind of control.
Views::Input::IGameInputView* ShowUIButtonCore::SchemeView(
    const Input::IGameInputControllerManager* gameInput, ViewOfScheme which) {
    if (gameInput == nullptr) {
        return nullptr;
    }
    const Input::IGameInputController* scheme = gameInput->GameInputController();
    return scheme != nullptr ? (scheme->*which)() : nullptr;
}

void ShowUIButtonCore::ListenClicks(Views::Input::IGameInputView& view) {
    view.OnActionBegin().Add(this, &ShowUIButtonCore::ClickView);
    listened_.emplace_back(&view);
}

bool ShowUIButtonCore::StopListeningClicks(Views::Input::IGameInputView& view) {
    // The event is the authority: when it held no registration of this button, listened_ stays
    // untouched.
    if (!view.OnActionBegin().Remove(this, &ShowUIButtonCore::ClickView)) {
        return false;
    }
    for (auto entry = listened_.rbegin(); entry != listened_.rend(); ++entry) {
        if (*entry == &view) {
            // A reverse iterator's base() points one element further on, so it is advanced first.
            // With three entries and a match on the last, next(entry).base() is index 2, the match
            // itself. Only one entry goes, matching the one registration removed.
            listened_.erase(std::next(entry).base());
            break;
        }
    }
    return true;
}

// Calls Remove directly, because StopListeningClicks would erase from listened_ while this loop
// walks it. A control registered twice has two entries and gets two removals.
void ShowUIButtonCore::StopListeningEverywhere() {
    for (const Engine::InterfaceRef<Views::Input::IGameInputView>& entry : listened_) {
        if (Views::Input::IGameInputView* view = entry.Get()) {
            view->OnActionBegin().Remove(this, &ShowUIButtonCore::ClickView);
        }
    }
    listened_.clear();
}

namespace {

void TraceControl(const char* what, Views::Input::IGameInputView& view, const std::string& objectName) {
    if (!Engine::Trace::IsEnabled()) {
        return;
    }
    const Engine::Component* control = Engine::ComponentOf(&view);
    Engine::Trace::Record("buttons", what,
                          {{"object", objectName}, {"control", control != nullptr ? control->gameObject().name : ""}});
}

}  // namespace

void ShowUIButtonCore::ShownOn(Views::Input::IGameInputView& view, const std::string& objectName) {
    onShowView_.Invoke();
    TraceControl("Shown", view, objectName);
}

void ShowUIButtonCore::HiddenFrom(Views::Input::IGameInputView& view, const std::string& objectName) {
    onHideView_.Invoke();
    TraceControl("Hidden", view, objectName);
}

std::string ShowUIButtonCore::Localized(Localization::ILocalizationService* localization,
                                        const std::string& key) {
    if (localization == nullptr) {
        return key;
    }
    return localization->GetLocalizedText(key);
}

void ShowUIButtonOnSelect::Inject(Input::IGameInputControllerManager* gameInputControllerManager,
                                  Localization::ILocalizationService* locService) {
    gameInput = gameInputControllerManager;
    localizationService = locService;
}

void ShowUIButtonOnSelect::ClickView() {
    // Raised before the unselect, so listeners hear of the tap while the object has yet to be told
    // to unselect.
    onClickView_.Invoke();
    if (!forceUnSelectAfterClickButton) {
        return;
    }
    if (auto* selectable = gameObject().GetComponent<ISelectable>()) {
        selectable->Unselect();
    }
}

void ShowUIButtonOnGrabDrop::Inject(Input::IGameInputControllerManager* gameInputControllerManager,
                                    Localization::ILocalizationService* locService) {
    gameInput = gameInputControllerManager;
    localizationService = locService;
}

void ShowUIButtonOnPlayerGrabDrop::Start() {
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    if (grabber == nullptr) {
        return;
    }
    // The grabber is remembered so that OnDestroy removes the handles from the same one, whatever
    // player points to by then. Both callbacks capture this and must not outlive the component.
    grabber_.Reset(grabber);
    grabbedHandle_ = grabber->OnItemGrabbed().Add([this](IGrabbable* grabbable) { OnGrab(grabbable); });
    droppedHandle_ = grabber->OnItemDropped().Add([this] { OnDrop(); });
}

void ShowUIButtonOnPlayerGrabDrop::OnDestroy() {
    if (Player::IItemsGrabber* grabber = grabber_.Get()) {
        grabber->OnItemGrabbed().Remove(grabbedHandle_);
        grabber->OnItemDropped().Remove(droppedHandle_);
    }
    StopListeningEverywhere();
}

void ShowUIButtonOnPlayerGrabDrop::OnGrab(IGrabbable* grabbable) {
    Engine::Log::Info("BASE Try Grab Hint item " + (grabbable != nullptr ? grabbable->ItemIdentifier() : ""));
}

void ShowUIButtonOnPlayerGrabDrop::OnDrop() {
    Engine::Log::Info("BASE UnSelect Hint item");
}

}  // namespace Zundrel::Game::Interaction
