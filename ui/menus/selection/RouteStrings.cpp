/*
 * Picks the string that belongs to a route and delivers it to a title, to the difficulty rules or
 * to a caller that asks. The holder records the index raised by the cells; on enable a selector
 * reads that index, stores the matching string in selectedRouteString and then calls
 * SetStringAsRouteSelected, which uses it. RouteMessageSelector leaves that path empty and takes
 * the index from routeManager when called.
 */
#include "ui/menus/selection/RouteStrings.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "ui/widgets/interface/IWidgetTools.h"

namespace Zundrel::Views {

void RouteSelectionHolder::OnEnable() {
    for (const Engine::Ref<RouteCellView>& cell : routeCellViews) {
        if (RouteCellView* live = cell.Get()) {
            live->OnSelectRoute().Add(this, &RouteSelectionHolder::OnSelectRoute);
        }
    }
}

// The recorded index is kept, so a selector enabled later still reads the last pick.
void RouteSelectionHolder::OnDisable() {
    for (const Engine::Ref<RouteCellView>& cell : routeCellViews) {
        if (RouteCellView* live = cell.Get()) {
            live->OnSelectRoute().Remove(this, &RouteSelectionHolder::OnSelectRoute);
        }
    }
}

const std::string& RouteStringSelector::StringOfRoute(int index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    if (routeText.empty()) {
        Engine::Log::Error("RouteStringSelector on '" + gameObject().name + "': field 'routeText' is empty");
        return kNone;
    }
    // With three strings last is 2, so index 5 gives entry 2 and -1 gives entry 0; an empty list
    // has to be turned away first, as std::clamp needs a low bound that is not above the high one.
    const int last = static_cast<int>(routeText.size()) - 1;
    return routeText[static_cast<size_t>(std::clamp(index, 0, last))];
}

void RouteStringSelector::OnEnableSelector() {
    const RouteSelectionHolder* holder = routeSelectionHolder.Get();
    selectedRouteString = StringOfRoute(holder != nullptr ? holder->SelectedRouteIndex() : 0);
    SetStringAsRouteSelected();
}

void RouteTextSelector::SetStringAsRouteSelected() {
    if (Engine::Text* title = routeTitle.Get()) {
        title->text = localization->GetLocalizedText(selectedRouteString);
    }
}

void RouteRulesTextSelector::SetStringAsRouteSelected() {
    Engine::SceneObject* target = vornUpdateTextsOnUpdateWidget.Get();
    auto* rules =
        target != nullptr ? target->GetComponent<UI::Widgets::Tools::IUpdateTextsOnUpdateWidget>() : nullptr;
    if (rules == nullptr) {
        Engine::Log::Error("RouteRulesTextSelector on '" + gameObject().name +
                           "': field 'vornUpdateTextsOnUpdateWidget' holds no difficulty rules");
        return;
    }
    rules->ModifyLastRule(selectedRouteString);
}

// A game without a chosen route (-1) reads as the first route rather than outside the list.
void RouteMessageSelector::SetSelectedRouteString() {
    selectedRouteString = StringOfRoute(routeManager->CurrentRoute());
}

}  // namespace Zundrel::Views
