#pragma once

// What hits and disables switch off for a while (the enemy animator facade).
class IDeactivatable {
public:
    virtual ~IDeactivatable() = default;
    virtual bool Disabled() const = 0;
    virtual void SetDisabled(bool value) = 0;
};
