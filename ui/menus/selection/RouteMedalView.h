#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ISpriteProvider.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// A route's medal: shown with the view it follows, the icon of the best difficulty reached on the
// route, and nothing while the route was never finished.
class RouteMedalView final : public View {
public:
    Engine::AssetRef<Vorn::Game::Configuration::RouteConfiguration> routeConfiguration;
    Engine::Ref<Engine::Image> medalIcon;
    Engine::Ref<Engine::Image> medalRoute;
    Engine::Ref<View> updateOnShowView;  // may be empty

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("routeConfiguration", &RouteMedalView::routeConfiguration);
        f.Field("medalIcon", &RouteMedalView::medalIcon);
        f.Field("medalRoute", &RouteMedalView::medalRoute);
        f.Field("updateOnShowView", &RouteMedalView::updateOnShowView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&RouteMedalView::spriterProvider);
        f.Inject(&RouteMedalView::routeManager);
        f.Inject(&RouteMedalView::ctProvider);
    }

    void PrepareIcon(bool unlocked);

    void Awake() override;
    void OnDestroy() override;

    Game::Data::Sprites::ISpriteProvider* spriterProvider = nullptr;  // injected
    Game::IRouteManager* routeManager = nullptr;                      // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;          // injected

private:
    void OnFollowedShow();
    void OnFollowedHide();

    Engine::Ref<View> followed_;
};

}  // namespace Zundrel::Views
