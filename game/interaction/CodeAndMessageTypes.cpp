/*
 * Enters the code-entry interactable and the text and message components into the type registry,
 * each under a string equal to its class name. The function keeps no state and returns nothing, so
 * its whole effect lands in the registry passed in, which RegisterGameInteractionTypes hands from
 * one area to the next. Every entry takes the injectable form, in contrast to the door, item and
 * composite registrars, which mix it with the plain one.
 */
#include "game/interaction/CodeAndMessageTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/interactables/codes/InteractableEnterCode.h"
#include "game/interaction/reactions/messages/TextMessages.h"

namespace Zundrel::Game::Interaction {

// The compiler does not tie the template argument to the string. A copied line with just one of
// the two changed still builds, but files a type under another type's name.
void RegisterCodeAndMessageTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<InteractableEnterCode>(registry, "InteractableEnterCode");
    Engine::RegisterInjectableComponent<ShowTextOnInteract>(registry, "ShowTextOnInteract");
    Engine::RegisterInjectableComponent<PlaySoundOnShowText>(registry, "PlaySoundOnShowText");
    Engine::RegisterInjectableComponent<ShowTextOnInteractWithFontSize>(registry,
                                                                        "ShowTextOnInteractWithFontSize");
    Engine::RegisterInjectableComponent<ShowTextOnInteractByItemCondition>(
        registry, "ShowTextOnInteractByItemCondition");
    Engine::RegisterInjectableComponent<ShowTextModifiableOnInteract>(registry,
                                                                      "ShowTextModifiableOnInteract");
    // This name and the two after it differ only in Count, CountAmount and RepeatedCount, so check
    // type and string together when editing one of them.
    Engine::RegisterInjectableComponent<ShowModifiableTextByCheckableEventCountOnInteract>(
        registry, "ShowModifiableTextByCheckableEventCountOnInteract");
    Engine::RegisterInjectableComponent<ShowModifiableTextByCheckableEventCountAmountOnInteract>(
        registry, "ShowModifiableTextByCheckableEventCountAmountOnInteract");
    Engine::RegisterInjectableComponent<ShowModifiableTextByCheckableEventRepeatedCountOnInteract>(
        registry, "ShowModifiableTextByCheckableEventRepeatedCountOnInteract");
    Engine::RegisterInjectableComponent<ShowTextOnSelect>(registry, "ShowTextOnSelect");
    Engine::RegisterInjectableComponent<ShowTextOnInteractionBegin>(registry, "ShowTextOnInteractionBegin");
    Engine::RegisterInjectableComponent<ShowTextOnCancelHoldInteraction>(registry,
                                                                         "ShowTextOnCancelHoldInteraction");
    Engine::RegisterInjectableComponent<ShowMessageOnGrab>(registry, "ShowMessageOnGrab");
    Engine::RegisterInjectableComponent<ShowDescriptionHintOnInteract>(registry,
                                                                       "ShowDescriptionHintOnInteract");
}

}  // namespace Zundrel::Game::Interaction
