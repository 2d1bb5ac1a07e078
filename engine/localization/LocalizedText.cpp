/*
 * Ties a Text component to a translation key. Enabling subscribes to the language change event and
 * refreshes, a change refreshes again, and disabling unsubscribes. Refresh looks up the
 * localization in the world on each call, while the subscription remembers the instance it was
 * made on.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace Zundrel::Engine {

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    Localization* localization = Localization::Of(world());
    Text* text = GetComponent<Text>();
    // With an empty key the Text keeps whatever it already shows.
    if (localization == nullptr || text == nullptr || key_.empty()) {
        return;
    }
    text->text = localization->GetForDisplay(key_);
}

void LocalizedText::OnEnable() {
    if (Localization* localization = Localization::Of(world())) {
        subscribed_ = localization;
        // The listener captures this, so OnDisable has to remove it before the component is
        // destroyed.
        handle_ = localization->onLanguageChanged.AddListener([this] { Refresh(); });
    }
    Refresh();
}

void LocalizedText::OnDisable() {
    if (subscribed_ != nullptr) {
        // Uses the remembered instance, since the handle belongs to its event even if the world
        // holds another one by now.
        subscribed_->onLanguageChanged.RemoveListener(handle_);
        subscribed_ = nullptr;
    }
}

void RegisterLocalizationTypes(TypeRegistry& registry) {
    registry.RegisterComponent<LocalizedText>("LocalizedText");
    registry.RegisterAsset<LocalizationTable>("LocalizationTable");
}

}  // namespace Zundrel::Engine
