#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/DifficultyMode.h"
#include "foundation/interface/ILocalizationService.h"
#include "ui/widgets/interface/IWidgetTools.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets::Tools {

// Runs every effect placed on its own object when a widget changed.
class WidgetUpdateCondition final : public Engine::Component, public IWidgetUpdateCondition {
public:
    void OnUpdate(Widgets::Widget& widget) override;
};

// Redraws something from its widget each time the widget announces a value. It listens from its
// creation and redraws once at once, so it shows the widget's state before the widget has loaded.
class OnUpdateWidget : public Engine::Component, public IOnUpdateWidget {
public:
    Engine::Ref<Widgets::Widget> widget;
    Engine::Ref<WidgetUpdateCondition> condition;  // may be empty

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("widget", &OnUpdateWidget::widget);
        f.Field("condition", &OnUpdateWidget::condition);
    }

    IWidget* Widget() const override { return widget.Get(); }
    IWidgetUpdateCondition* Condition() const override { return condition.Get(); }
    void OnUpdate() override;
    virtual void UpdateWidget() = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Widgets::Widget> subscribed_;
};

// Only the condition runs.
class UpdateWidgetBasic final : public OnUpdateWidget {
public:
    void UpdateWidget() override {}
};

// A picture for each state of a check box.
class WidgetUpdateSpriteOnCheckbox final : public OnUpdateWidget {
public:
    Engine::Ref<Engine::Image> image;
    Engine::AssetRef<Engine::Sprite> selectedSprite;
    Engine::AssetRef<Engine::Sprite> unselectedSprite;

    template <class F>
    static void DeclareFields(F& f) {
        OnUpdateWidget::DeclareFields(f);
        f.Field("image", &WidgetUpdateSpriteOnCheckbox::image);
        f.Field("selectedSprite", &WidgetUpdateSpriteOnCheckbox::selectedSprite);
        f.Field("unselectedSprite", &WidgetUpdateSpriteOnCheckbox::unselectedSprite);
    }
    void UpdateWidget() override;
};

// A label key for each state of a check box.
class WidgetUpdateTextOnCheckbox final : public OnUpdateWidget {
public:
    Engine::Ref<Engine::Text> textMesh;
    std::string enabledKey;
    std::string disabledKey;

    template <class F>
    static void DeclareFields(F& f) {
        OnUpdateWidget::DeclareFields(f);
        f.Field("textMesh", &WidgetUpdateTextOnCheckbox::textMesh);
        f.Field("enabledKey", &WidgetUpdateTextOnCheckbox::enabledKey);
        f.Field("disabledKey", &WidgetUpdateTextOnCheckbox::disabledKey);
    }
    void UpdateWidget() override;
};

// The rule lines of one difficulty, each a localisation key.
struct GameDifficultyRules {
    Data::DifficultyMode difficultyMode = Data::DifficultyMode::Ghost;
    std::vector<std::string> rules;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("difficultyMode", &GameDifficultyRules::difficultyMode);
        f.Field("rules", &GameDifficultyRules::rules);
    }
};

// Shows the rule lines of the difficulty its option widget holds, one per text, hiding the texts left
// over. There is an entry for every value the widget can hold.
class UpdateTextsOnUpdateWidget : public OnUpdateWidget {
public:
    std::vector<GameDifficultyRules> gameDifficulties;
    std::vector<Engine::Ref<Engine::Text>> texts;

    template <class F>
    static void DeclareFields(F& f) {
        OnUpdateWidget::DeclareFields(f);
        f.Field("gameDifficulties", &UpdateTextsOnUpdateWidget::gameDifficulties);
        f.Field("texts", &UpdateTextsOnUpdateWidget::texts);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&UpdateTextsOnUpdateWidget::localization);
    }
    void UpdateWidget() override;

    Game::Localization::ILocalizationService* localization = nullptr;  // injected
};

}  // namespace Zundrel::UI::Widgets::Tools

namespace Vorn::UI::Views {

// The difficulty rules whose last line names the chosen route's rule.
class VornUpdateTextsOnUpdateWidget final : public Zundrel::UI::Widgets::Tools::UpdateTextsOnUpdateWidget,
                                            public Zundrel::UI::Widgets::Tools::IUpdateTextsOnUpdateWidget {
public:
    void ModifyLastRule(const std::string& newRule) override;
};

}  // namespace Vorn::UI::Views
