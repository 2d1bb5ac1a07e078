/*
 * Ties a route's medal to another view: when that view shows, the images are prepared and the
 * medal is shown, and when it hides, the medal hides too.
 */
#include "ui/menus/selection/RouteMedalView.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void RouteMedalView::Awake() {
    View::Awake();
    if (View* followed = updateOnShowView.Get()) {
        followed->OnShow().Add(this, &RouteMedalView::OnFollowedShow);
        followed->OnHide().Add(this, &RouteMedalView::OnFollowedHide);
        // Remembered so that OnDestroy unsubscribes from this same view even if updateOnShowView
        // has changed since.
        followed_ = followed;
    }
}

void RouteMedalView::OnDestroy() {
    if (View* followed = followed_.Get()) {
        followed->OnShow().Remove(this, &RouteMedalView::OnFollowedShow);
        followed->OnHide().Remove(this, &RouteMedalView::OnFollowedHide);
    }
}

void RouteMedalView::OnFollowedShow() {
    if (routeConfiguration == nullptr) {
        Engine::Log::Error("RouteMedalView on '" + gameObject().name +
                           "': field 'routeConfiguration' is empty");
        return;
    }
    // A highest difficulty of 0 already counts as unlocked. A negative one, such as -1, disables
    // both images, though the view itself is still shown.
    PrepareIcon(routeManager->GetMaxDifficulty(*routeConfiguration) >= 0);
    Show(ctProvider->GetToken()).Forget();
}

void RouteMedalView::OnFollowedHide() {
    Hide(ctProvider->GetToken()).Forget();
}

void RouteMedalView::PrepareIcon(bool unlocked) {
    if (Engine::Image* icon = medalIcon.Get()) {
        icon->SetEnabled(unlocked);
        if (routeConfiguration != nullptr) {
            icon->SetSprite(spriterProvider->GetSprite(routeManager->GetMedalName(*routeConfiguration)));
        }
    }
    if (Engine::Image* mark = medalRoute.Get()) {
        mark->SetEnabled(unlocked);
    }
}

}  // namespace Zundrel::Views
