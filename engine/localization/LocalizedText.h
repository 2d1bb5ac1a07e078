#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {

class Localization;

// Keeps the Text on its object showing the translation of `key` (fixed for display in right-to-left
// languages), now and after every language change.
class LocalizedText : public Component {
public:
    const std::string& key() const { return key_; }
    // Sets the key (the "term") and shows its text at once.
    void SetKey(std::string key);
    // Writes the current translation into the Text; a missing Text or localisation does nothing.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("key", &LocalizedText::key_);
    }

private:
    std::string key_;
    Localization* subscribed_ = nullptr;  // the localisation whose change event holds our handler
    EventHandle handle_;
};

class TypeRegistry;
// Registers LocalizedText and the LocalizationTable asset.
void RegisterLocalizationTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
