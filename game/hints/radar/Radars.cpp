/*
 * Guides the player to a requested element by feeding a radar view, and in the advanced variants a
 * drawn path, on each frame. Start-up subscribes to the player's death and the stop events; the
 * start of a level then looks up the view and the request listener. A request sets the element and
 * the active flag, Update calls the variant's DoRadar while both hold, and StopRadar clears the
 * flag and turns the variant's setting off. The route variants bring their own listener and view
 * through overridden getters and also stop on route hints.
 */
#include "game/hints/radar/Radars.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/trace/Trace.h"
#include "game/hints/cheat/CheaterManager.h"
#include "game/hints/interface/IRouteHintsWidgetView.h"
#include "game/hints/radar/DrawNavmeshPath.h"
#include "game/hints/radar/RadarPosition.h"
#include "game/hints/radar/RadarZones.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerMovement.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Data::Progression::Cheat {

using UI::Utilities::ViewExtensions;
using Vorn::Game::Hints::IRadarListener;

Engine::Vector3 PlayerPosition(const Game::Player::IPlayer* player) {
    const Game::Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    const Engine::CharacterController* controller =
        movement != nullptr ? movement->CharacterController() : nullptr;
    return controller != nullptr ? controller->transform().position() : Engine::Vector3{0.0f};
}

void BasicRadarManager::Start() {
    StartUp();
}

void BasicRadarManager::OnDestroy() {
    TearDown();
}

void BasicRadarManager::StartUp() {
    if (player != nullptr) {
        killedHandle_ = player->OnKilledByEnemy().Add([this] { StopRadar(); });
    }
    if (checkableEventsProvider != nullptr) {
        for (const std::string& name : eventsToStopRadar) {
            auto event = checkableEventsProvider->GetCheckableEvent(name);
            // The event is kept beside its handle so that TearDown can unsubscribe from the same
            // object without asking the provider for the name again; the shared pointer keeps it
            // alive until then.
            stops_.emplace_back(event, event->OnAchieve().Add([this] { StopRadar(); }));
        }
    }
}

void BasicRadarManager::TearDown() {
    // Only the flag is cleared here. StopRadar is not called, so the view and the setting stay as
    // they are.
    radarActive = false;
    if (player != nullptr) {
        player->OnKilledByEnemy().Remove(killedHandle_);
    }
    for (auto& [event, handle] : stops_) {
        event->OnAchieve().Remove(handle);
    }
    stops_.clear();
    // A null listener just unsubscribes; the flag is handed back unchanged because no new event
    // has to be chosen.
    Listen(nullptr, listensAdvanced_);
}

void BasicRadarManager::Update() {
    // Both tests are needed: OnResumeRadar can raise the flag before any request has set an
    // element. Stopping leaves the element in place, so a resume carries on with the same one.
    if (radarActive && elementOnRadar) {
        DoRadar(*elementOnRadar.Get());
    }
}

IRadarListener* BasicRadarManager::GetRadarListener() {
    return canvasRoot != nullptr ? ViewExtensions::GetFirstViewOfType<IRadarListener>(canvasRoot->GameViews())
                                 : nullptr;
}

Views::IRadarView* BasicRadarManager::GetRadarView() {
    return canvasRoot != nullptr
               ? ViewExtensions::GetFirstViewOfType<Views::IRadarView>(canvasRoot->GameViews())
               : nullptr;
}

// The old subscription goes first, while listensAdvanced_ still tells which of the two events gave
// requestHandle_. If the flag were overwritten earlier, the handle would be removed from the wrong
// event and the old callback would stay.
void BasicRadarManager::Listen(IRadarListener* listener, bool advanced) {
    if (listener_) {
        (listensAdvanced_ ? listener_->OnAdvancedRadar() : listener_->OnRadar()).Remove(requestHandle_);
    }
    listener_.Reset(listener);
    listensAdvanced_ = advanced;
    if (listener != nullptr) {
        requestHandle_ =
            (advanced ? listener->OnAdvancedRadar() : listener->OnRadar())
                .Add([this](const std::string& name, bool enable) { RadarRequested(name, enable); });
    }
}

void BasicRadarManager::RadarRequested(const std::string& elementName, bool enable) {
    if (!enable) {
        StopRadar();
        return;
    }
    ICheatElement* element = cheaterManager ? cheaterManager->GetCheatElement(elementName) : nullptr;
    if (element == nullptr) {
        // Logged by the cheater manager; a radar on nothing would show an empty panel.
        if (!cheaterManager) {
            Engine::Log::Error("Radar '" + gameObject().name + "': field 'cheaterManager' is not set");
        }
        return;
    }
    if (Views::IRadarView* view = GetRadarView()) {
        view->Show({}).Forget();
    }
    radarActive = true;
    elementOnRadar.Reset(element);
    // No whole distance equals -1, so the first traced frame of a new request is recorded even at
    // 0 metres.
    tracedMeters_ = -1;
    Engine::Trace::Record("radar", "RadarOn", {{"radar", gameObject().name}, {"element", elementName}});
}

void BasicRadarManager::TraceDistance(float meters) {
    // The fraction is cut off: 7.9 and 7.2 both give 7 and make one trace line, and 6.8 then makes
    // the next.
    const int whole = static_cast<int>(meters);
    if (whole == tracedMeters_ || !Engine::Trace::IsEnabled()) {
        return;
    }
    tracedMeters_ = whole;
    Engine::Trace::Record("radar", "RadarDistance", {{"radar", gameObject().name}, {"meters", whole}});
}

void RadarManager::StartUp() {
    BasicRadarManager::StartUp();
    if (gameRestarter != nullptr) {
        // The listener and the view are looked up at each level start and not here, so no request
        // event is subscribed before the first one.
        startLevelHandle_ = gameRestarter->OnStartLevel().Add([this] { InitRadar(); });
        endGameHandle_ = gameRestarter->OnEndGame().Add([this] { StopRadar(); });
    }
    if (cutscenesManager != nullptr) {
        cutsceneBeginHandle_ = cutscenesManager->OnCutsceneBegin().Add([this] { OnPauseRadar(); });
        cutsceneEndHandle_ = cutscenesManager->OnCutsceneEnd().Add([this] { OnResumeRadar(); });
    }
}

void RadarManager::TearDown() {
    BasicRadarManager::TearDown();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(startLevelHandle_);
        gameRestarter->OnEndGame().Remove(endGameHandle_);
    }
    if (cutscenesManager != nullptr) {
        cutscenesManager->OnCutsceneBegin().Remove(cutsceneBeginHandle_);
        cutscenesManager->OnCutsceneEnd().Remove(cutsceneEndHandle_);
    }
}

void RadarManager::InitRadar() {
    Listen(GetRadarListener(), false);
    radarView.Reset(GetRadarView());
}

void RadarManager::DoRadar(ICheatElement& element) {
    const Engine::Vector3 p = PlayerPosition(player);
    const Engine::Vector3 e = element.ElementPosition();
    // The element is moved to the player's height, which leaves the horizontal distance. With the
    // player at (0, 0, 0) and the element at (3, 5, 4) this is 5, where the straight distance
    // would be about 7.07.
    const float d = glm::distance(p, Engine::Vector3{e.x, p.y, e.z});
    if (d < kArrivalDistance) {
        Engine::Trace::Record("radar", "RadarArrived",
                              {{"radar", gameObject().name}, {"element", element.Name()}});
        StopRadar();
        return;
    }
    TraceDistance(d);
    Views::IRadarView* view = radarView.Get();
    if (view == nullptr) {
        return;
    }
    // The two limits differ. With the defaults, an element 3 above the player shows no icon (3 is
    // not over 3.5), while one 3 below shows the down icon (3 is over 2).
    if (e.y - p.y > highDifferenceToSetUpstairs) {
        view->SetUpIcon();
    } else if (p.y - e.y > highDifferenceToSetDownstairs) {
        view->SetDownIcon();
    } else {
        view->HideHighIcon();
    }
    view->SetDistance(d);
    view->SetElementName(element.Name());
}

void RadarManager::StopRadar() {
    radarActive = false;
    if (Views::IRadarView* view = radarView.Get()) {
        view->Hide({}).Forget();
    }
    // OnResumeRadar reads this setting, so a radar stopped this way during a cutscene stays off
    // when the cutscene ends.
    if (settings != nullptr) {
        settings->SetRadarEnable(false);
    }
}

// Leaves the setting on, since that is what OnResumeRadar tests to tell a paused radar from a
// stopped one.
void RadarManager::OnPauseRadar() {
    if (settings != nullptr && settings->RadarEnable()) {
        radarActive = false;
        if (Views::IRadarView* view = radarView.Get()) {
            view->Hide({}).Forget();
        }
    }
}

void RadarManager::OnResumeRadar() {
    if (settings != nullptr && settings->RadarEnable()) {
        radarActive = true;
        if (Views::IRadarView* view = radarView.Get()) {
            view->Show({}).Forget();
        }
    }
}

void AdvancedRadarManager::StartUp() {
    BasicRadarManager::StartUp();
    if (gameRestarter != nullptr) {
        startLevelHandle_ = gameRestarter->OnStartLevel().Add([this] { InitRadar(); });
    }
}

void AdvancedRadarManager::TearDown() {
    BasicRadarManager::TearDown();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(startLevelHandle_);
    }
}

void AdvancedRadarManager::InitRadar() {
    // Without a listener the earlier subscription is kept, whereas the basic radar passes the null
    // on and so drops it.
    if (IRadarListener* listener = GetRadarListener()) {
        Listen(listener, true);
    }
    radarView.Reset(GetRadarView());
}

void AdvancedRadarManager::DoRadar(ICheatElement& element) {
    const Engine::Vector3 e = element.ElementPosition();
    const float d = glm::distance(PlayerPosition(player), e);
    TraceDistance(d);
    // Only the path may lead to a passage first; the distance shown and traced stays the one to
    // the element itself. Without a zones manager the path goes to the element directly.
    const Engine::Vector3 target = zonesManager ? zonesManager->GetRadarDestination(element) : e;
    if (drawNavmeshPath) {
        drawNavmeshPath->ShowPath(target);
    }
    if (Views::IRadarView* view = radarView.Get()) {
        view->SetElementName(element.Name());
        view->SetDistance(d);
    }
}

void AdvancedRadarManager::StopRadar() {
    radarActive = false;
    if (Views::IRadarView* view = radarView.Get()) {
        view->Hide({}).Forget();
    }
    if (drawNavmeshPath) {
        drawNavmeshPath->HidePath();
    }
    if (settings != nullptr) {
        settings->SetAdvancedRadarEnable(false);
    }
}

IRadarListener* RouteRadarLink::RouteListener() const {
    // The route hints manager serves as listener only if its object also implements
    // IRadarListener; otherwise, or when it is null, the result is null.
    return dynamic_cast<IRadarListener*>(routeHintsManager);
}

// Walks from the current input controller to its hints button, then to the button's first child,
// which should carry the widget. A missing controller, button, child or widget gives null, so
// callers must expect no view.
Views::IRadarView* RouteRadarLink::WidgetRadarView() const {
    Game::Input::IGameInputController* scheme =
        inputControllerManager != nullptr ? inputControllerManager->GameInputController() : nullptr;
    Views::Input::IGameInputView* button = scheme != nullptr ? scheme->OpenHintsInputButton() : nullptr;
    if (button == nullptr || button->Transform().childCount() == 0) {
        return nullptr;
    }
    auto* widget = button->Transform()
                       .GetChild(0)
                       ->Owner()
                       .GetComponent<Vorn::Game::Hints::Routes::IRouteHintsWidgetView>();
    return widget != nullptr ? widget->RadarView() : nullptr;
}

// The callbacks hold the radar by reference, so it must outlive the subscription; the route radars
// pair this with StopListeningStops in OnEnable and OnDisable. The listening_ flag prevents a
// second subscription, which would overwrite the handles and leave the first pair impossible to
// remove.
void RouteRadarLink::ListenStops(BasicRadarManager& radar) {
    if (routeHintsManager == nullptr || listening_) {
        return;
    }
    hintHandle_ = routeHintsManager->OnHint().Add([&radar] { radar.StopRadar(); });
    stopHandle_ = routeHintsManager->OnStopRadar().Add([&radar] { radar.StopRadar(); });
    listening_ = true;
}

void RouteRadarLink::StopListeningStops() {
    if (routeHintsManager == nullptr || !listening_) {
        return;
    }
    routeHintsManager->OnHint().Remove(hintHandle_);
    routeHintsManager->OnStopRadar().Remove(stopHandle_);
    listening_ = false;
}

// Replaces the basic version whole: there is no arrival test, so coming within half a metre does
// not stop this radar.
void RouteRadarManager::DoRadar(ICheatElement& element) {
    if (Views::IRadarView* view = radarView.Get()) {
        view->SetDistance(glm::distance(PlayerPosition(player), element.ElementPosition()));
    }
}

void RouteRadarManager::StopRadar() {
    // Route hints arrive whether or not this radar runs; without this test each of them would turn
    // the setting off.
    if (!radarActive) {
        return;
    }
    radarActive = false;
    if (Views::IRadarView* view = radarView.Get()) {
        view->HideDistance();
    }
    if (settings != nullptr) {
        settings->SetRadarEnable(false);
    }
}

// Leaves the view alone, unlike the plain advanced radar: only the path and the setting are
// switched off.
void RouteAdvancedRadarManager::StopRadar() {
    if (!radarActive) {
        return;
    }
    radarActive = false;
    if (drawNavmeshPath) {
        drawNavmeshPath->HidePath();
    }
    if (settings != nullptr) {
        settings->SetAdvancedRadarEnable(false);
    }
}

}  // namespace Zundrel::Data::Progression::Cheat
