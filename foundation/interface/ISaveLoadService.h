#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Data {

// Reads the game's small named values from the preference store. Every name is stored under the
// service's prefix, glued on without a separator. A missing number reads 0, a missing string "", and a
// bool is true only when its entry holds the int 1.
class ILoadService {
public:
    virtual ~ILoadService() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int LoadIntProperty(std::string_view propertyName) const = 0;
    virtual std::string LoadStringProperty(std::string_view propertyName) const = 0;
    virtual bool LoadBoolProperty(std::string_view propertyName) const = 0;
    virtual float LoadFloatProperty(std::string_view propertyName) const = 0;
    // Removes the entry whatever its kind; nothing happens when it is absent.
    virtual void DeleteKey(std::string_view key) = 0;
};

// Writes the game's small named values under the same prefix. A write replaces whatever the entry held;
// a bool is stored as the int 1 or 0, so a bool and an int of one name share an entry.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    virtual void SaveStringProperty(std::string_view propertyName, std::string_view saveString) = 0;
    virtual void SaveIntProperty(std::string_view propertyName, int saveInt) = 0;
    virtual void SaveBoolProperty(std::string_view propertyName, bool saveBool) = 0;
    virtual void SaveFloatProperty(std::string_view propertyName, float v) = 0;
};

// The one door to the preference store for settings, unlock flags, route medals and the hint record.
// Both accessors return the same objects for the whole run.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    virtual ILoadService& LoadService() = 0;
    virtual ISaveService& SaveService() = 0;
};

}  // namespace Zundrel::Data
