#pragma once

#include <string>
#include <utility>

namespace Zundrel::Services {

// What an advert event tells its listeners: the advert counter as text and the placement.
class AdEvent {
public:
    AdEvent(std::string id, std::string placementName)
        : id_(std::move(id)), placementName_(std::move(placementName)) {}

    const std::string& Id() const { return id_; }
    const std::string& PlacementName() const { return placementName_; }

private:
    std::string id_;             // the service's advert counter when the event was raised
    std::string placementName_;  // prefixed placement of the last request, or "Missing"
};

}  // namespace Zundrel::Services
