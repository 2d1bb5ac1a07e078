/*
 * Keeps pictures, labels and rule lines in step with a widget's value. Awake subscribes to the
 * widget and draws once; after that each OnUpdateValue runs OnUpdate, which redraws through the
 * subclass's UpdateWidget and then hands the widget to the optional condition. The drawing code
 * reads the value by casting to IBoolWidget or IIntWidget, so a widget of another kind counts as
 * off or leaves the rule lines untouched.
 */
#include "ui/widgets/tools/OnUpdateWidgets.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizedText.h"
#include "engine/log/Log.h"

namespace Zundrel::UI::Widgets::Tools {

namespace {

bool IsOn(const Engine::Ref<Widgets::Widget>& widget) {
    const auto* box = dynamic_cast<const IBoolWidget*>(widget.Get());
    return box != nullptr && box->GetBool();
}

}  // namespace

void WidgetUpdateCondition::OnUpdate(Widgets::Widget& widget) {
    for (IWidgetUpdateConditionEffect* effect : gameObject().GetComponents<IWidgetUpdateConditionEffect>()) {
        effect->OnUpdateEffect(widget);
    }
}

void OnUpdateWidget::Awake() {
    Widgets::Widget* target = widget.Get();
    if (target == nullptr) {
        Engine::Log::Error("OnUpdateWidget on '" + gameObject().name + "': field 'widget' is empty");
        return;
    }
    target->OnUpdateValue().Add(this, &OnUpdateWidget::OnUpdate);
    // Remembers the widget actually listened to, so OnDestroy unsubscribes from that one even if
    // the public field changes later. It stays empty when Awake returns early.
    subscribed_ = target;
    OnUpdate();
}

void OnUpdateWidget::OnDestroy() {
    if (Widgets::Widget* target = subscribed_.Get()) {
        target->OnUpdateValue().Remove(this, &OnUpdateWidget::OnUpdate);
    }
}

void OnUpdateWidget::OnUpdate() {
    UpdateWidget();
    Widgets::Widget* target = widget.Get();
    // Effects run after the redraw, so they see the new picture or text already in place.
    if (WidgetUpdateCondition* check = condition.Get(); check != nullptr && target != nullptr) {
        check->OnUpdate(*target);
    }
}

void WidgetUpdateSpriteOnCheckbox::UpdateWidget() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(IsOn(widget) ? selectedSprite : unselectedSprite);
    }
}

void WidgetUpdateTextOnCheckbox::UpdateWidget() {
    Engine::Text* label = textMesh.Get();
    if (label == nullptr) {
        return;
    }
    if (auto* localized = label->GetComponent<Engine::LocalizedText>()) {
        localized->SetKey(IsOn(widget) ? enabledKey : disabledKey);
    }
}

void UpdateTextsOnUpdateWidget::UpdateWidget() {
    const auto* options = dynamic_cast<const IIntWidget*>(widget.Get());
    if (options == nullptr) {
        return;
    }
    const GameDifficultyRules* shown = nullptr;
    for (const GameDifficultyRules& entry : gameDifficulties) {
        // Matches by the enum's number, not by list position; the first of duplicate entries wins.
        if (static_cast<int>(entry.difficultyMode) == options->GetInt()) {
            shown = &entry;
            break;
        }
    }
    if (shown == nullptr) {
        Engine::Log::Error("UpdateTextsOnUpdateWidget on '" + gameObject().name +
                           "': no rules for the value " + std::to_string(options->GetInt()));
        return;
    }
    // Both loops share this index: with 3 rules and 5 texts, the first fills 0 to 2 and the second
    // hides 3 and 4.
    size_t line = 0;
    for (; line < shown->rules.size() && line < texts.size(); ++line) {
        Engine::Text* text = texts[line].Get();
        if (text == nullptr) {
            continue;
        }
        const std::string& key = shown->rules[line];
        // The parent is what gets hidden below, so a line dropped by a shorter difficulty must be
        // switched on again here.
        if (Engine::SceneObject* parent = text->gameObject().ParentObject()) {
            parent->SetActive(true);
        }
        text->text = localization != nullptr ? localization->GetLocalizedText(key) : key;
        if (auto* localized = text->GetComponent<Engine::LocalizedText>()) {
            localized->SetKey(key);
        }
    }
    for (; line < texts.size(); ++line) {
        if (Engine::Text* text = texts[line].Get()) {
            if (Engine::SceneObject* parent = text->gameObject().ParentObject()) {
                parent->SetActive(false);
            }
        }
    }
}

}  // namespace Zundrel::UI::Widgets::Tools

namespace Vorn::UI::Views {

void VornUpdateTextsOnUpdateWidget::ModifyLastRule(const std::string& newRule) {
    for (Zundrel::UI::Widgets::Tools::GameDifficultyRules& entry : gameDifficulties) {
        if (!entry.rules.empty()) {
            entry.rules.back() = newRule;
        }
    }
    // Redraws directly rather than through OnUpdate, so the condition's effects do not run.
    // Repeated calls replace the last key and never lengthen the list.
    UpdateWidget();
}

}  // namespace Vorn::UI::Views
