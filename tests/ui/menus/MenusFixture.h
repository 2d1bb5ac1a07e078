#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interface/ISpriteProvider.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/VornExtraExtraSettings.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Testing {

// The routes the selection offers: their best difficulties, the current route and its medals.
class FakeRouteManager final : public Game::IRouteManager {
public:
    int currentRoute = -7;  // never written
    std::vector<int> best = {-1, -1, -1};

    int CurrentRoute() const override { return currentRoute; }
    void CurrentRoute(int value) override { currentRoute = value; }
    void SetMaxDifficultyAchieved(int index, int difficulty) override { best.at(index) = difficulty; }
    void SetMaxDifficultyAchieved(const Vorn::Game::Configuration::IRouteConfiguration& route,
                                  int difficulty) override {
        SetMaxDifficultyAchieved(route.RouteIndex(), difficulty);
    }
    int GetMaxDifficulty(int index) const override { return best.at(index); }
    int GetMaxDifficulty(const Vorn::Game::Configuration::IRouteConfiguration& route) const override {
        return GetMaxDifficulty(route.RouteIndex());
    }
    std::string GetMedalName(int index) const override {
        static const char* const kMedals[] = {"GhostMedal", "BronzeMedal", "SilverMedal", "GoldMedal"};
        const int difficulty = best.at(index);
        return difficulty >= 0 && difficulty <= 3 ? kMedals[difficulty] : "GoldMedal";
    }
    std::string GetMedalName(const Vorn::Game::Configuration::IRouteConfiguration& route) const override {
        return GetMedalName(route.RouteIndex());
    }
    bool IsThisCurrentRoute(const Vorn::Game::Configuration::IRouteConfiguration& route) const override {
        return route.RouteIndex() == currentRoute;
    }
    const Vorn::Game::Configuration::RouteConfiguration* GetCurrentRouteSC() const override {
        return nullptr;
    }
};

// One sprite per name, made on first request.
class FakeSpriteProvider final : public Game::Data::Sprites::ISpriteProvider {
public:
    Engine::AssetRef<Engine::Sprite> GetSprite(std::string_view name) const override {
        auto& sprite = sprites[std::string(name)];
        if (sprite == nullptr) {
            sprite = std::make_shared<Engine::Sprite>();
        }
        return sprite;
    }
    mutable std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites;
};

// The widget fixture with what the menus are injected with: the real settings, the app-wide token,
// game-time waits, routes and sprites.
class MenusFixture : public UI::Widgets::Testing::WidgetsFixture {
public:
    MenusFixture() {
        tokens.renewWhenCancelled = true;
        extraSettings.Inject(&settings);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<Vorn::Code::Interfaces::IVornExtraSettings>().FromInstance(&extraSettings);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Game::IRouteManager>().FromInstance(&routes);
        container.Bind<Game::Data::Sprites::ISpriteProvider>().FromInstance(&sprites);
        pause.tracksPause = false;
    }

    // A full-screen view with its canvas group.
    template <class T>
    T& MakeView(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Make(name, parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        object.AddComponent<Engine::CanvasGroup>();
        return Add<T>(object);
    }
    // Enough frames for the fades of a step to end.
    void Settle() { Frames(12); }

    Data::VornSettings settings;
    Vorn::Code::VornExtraExtraSettings extraSettings;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Utils::Testing::FakeTimeAdapter time;
    FakeRouteManager routes;
    FakeSpriteProvider sprites;
};

}  // namespace Zundrel::Views::Testing
