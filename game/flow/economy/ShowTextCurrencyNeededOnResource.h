#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace Zundrel::Data::Economy {

class IPurchasable;

// Shows the price of the resource on its object, again after every purchase.
class ShowTextCurrencyNeededOnResource final : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("textToShow", &ShowTextCurrencyNeededOnResource::textToShow);
        f.Field("textMesh", &ShowTextCurrencyNeededOnResource::textMesh);
    }

    std::string textToShow;              // editor-set; not read
    Engine::Ref<Engine::Text> textMesh;  // editor-set

private:
    void ShowPrice();

    IPurchasable* purchasable_ = nullptr;  // found at start on this object
    Engine::Ref<Engine::Component> purchasableComponent_;
    Engine::EventHandle purchasedHandle_;
};

}  // namespace Zundrel::Data::Economy
