#pragma once

namespace Vorn::UI::Views {

// The extra lives one game may still grant through the extra-life offer.
class IExtraLifeSettings {
public:
    virtual ~IExtraLifeSettings() = default;

    virtual int RemainingExtraLives() const = 0;
    virtual int TotalExtraLives() const = 0;
    // Gives the current game one more life while extra lives remain; otherwise does nothing.
    virtual void SpendExtraLife() = 0;
    // Refills the extra lives for a new game.
    virtual void SetRemainingExtraLives() = 0;
};

}  // namespace Vorn::UI::Views
