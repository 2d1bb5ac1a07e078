#pragma once

namespace Zundrel::Game::Localization {

// Marks an object whose text is localised by the package's localised-text component.
class ILocalizeObject {
public:
    virtual ~ILocalizeObject() = default;
};

}  // namespace Zundrel::Game::Localization
