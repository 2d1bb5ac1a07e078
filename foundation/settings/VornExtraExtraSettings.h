/*
 * Keeps the state behind three narrow interfaces in a single object and hands itself out as each
 * of them. Callers that hold different views therefore share the same counters, switch and events.
 */
#pragma once

#include "engine/events/Event.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/IVornExtraSettings.h"

namespace Vorn::Code {

// Extra lives, the flares switch and the quality announcement, bound app-wide as one plain object.
class VornExtraExtraSettings final : public Interfaces::IVornExtraSettings {
public:
    void Inject(Zundrel::Data::ISettings* settings);

    // These three return the object itself, so the references are valid only as long as it lives.
    UI::Views::IExtraLifeSettings& ExtraLifeSettings() override { return *this; }
    Interfaces::IFlaresSettings& FlaresSettings() override { return *this; }
    Interfaces::IQualityServiceUpdater& QualityServiceUpdater() override { return *this; }

    int RemainingExtraLives() const override { return remainingExtraLives; }
    int TotalExtraLives() const override { return totalExtraLives; }
    void SpendExtraLife() override;
    void SetRemainingExtraLives() override { remainingExtraLives = totalExtraLives; }

    bool AreFlaresAllowed() const override { return areFlaresAllowed; }
    void SetAreFlaresAllowed(bool value) override;
    Zundrel::Engine::Event<>& OnUpdateFlares() override { return onUpdateFlares; }

    Zundrel::Engine::Event<>& OnQualityUpdated() override { return onQualityUpdated; }
    // Stores nothing: a handler added after the call does not learn of that update.
    void QualityUpdated() override { onQualityUpdated.Invoke(); }

private:
    Zundrel::Engine::Event<> onUpdateFlares;
    Zundrel::Engine::Event<> onQualityUpdated;
    // Not owned; while it is null, SpendExtraLife logs an error and spends nothing.
    Zundrel::Data::ISettings* settings = nullptr;  // injected
    int totalExtraLives = 2;                       // extra lives one game may grant
    // Starts at 0, so no life can be spent until SetRemainingExtraLives copies the total here.
    int remainingExtraLives = 0;                   // still available in this game
    bool areFlaresAllowed = false;
};

}  // namespace Vorn::Code
