#pragma once

#include <string>

namespace Zundrel::Views {

// Picks the localisation key of the chosen route's title (the route-message selector component).
class IRouteMessageSelector {
public:
    virtual ~IRouteMessageSelector() = default;
    // Selects the key of the current route.
    virtual void SetSelectedRouteString() = 0;
    virtual const std::string& SelectedRouteString() const = 0;
};

}  // namespace Zundrel::Views
