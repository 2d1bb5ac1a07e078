/*
 * Spends extra lives and writes the flares switch; the spare lives are counted here, the current
 * lives in the injected settings.
 */
#include "foundation/settings/VornExtraExtraSettings.h"

#include "engine/log/Log.h"

namespace Vorn::Code {

void VornExtraExtraSettings::Inject(Zundrel::Data::ISettings* injected) {
    settings = injected;
}

void VornExtraExtraSettings::SpendExtraLife() {
    if (remainingExtraLives <= 0) {
        return;
    }
    if (settings == nullptr) {
        Zundrel::Engine::Log::Error("VornExtraExtraSettings.SpendExtraLife: no settings to add the life to");
        return;
    }
    // Both checks come first, so a refused call changes nothing; 2 spare and 3 current lives
    // become 1 and 4.
    --remainingExtraLives;
    settings->SetCurrentGameLifes(settings->CurrentGameLifes() + 1);
}

void VornExtraExtraSettings::SetAreFlaresAllowed(bool value) {
    areFlaresAllowed = value;
    // Raised after the store, so handlers read the new value, and on every write, even of an equal
    // value.
    onUpdateFlares.Invoke();
}

}  // namespace Vorn::Code
